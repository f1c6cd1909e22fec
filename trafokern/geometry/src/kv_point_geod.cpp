/*
 * Computes directions and polar offsets in the x-y plane, with angles in radians counted from the
 * x towards the y axis, so GetAzimut's result can be passed to PolarAnh2D.
 */
#include "trafokern/kv_point_geod.h"

#include <cmath>
#include <utility>

CXKvPointGeod::CXKvPointGeod(wxString name, double x, double y, double z, double sx, double sy,
                             double sz, double rxy, double rxz, double ryz)
    : CXKvPoint(std::move(name), x, y, z, sx, sy, sz, rxy, rxz, ryz) {}

CXKvPointGeod::~CXKvPointGeod() = default;

// The result lies between -pi and pi.
double CXKvPointGeod::GetAzimut(const CXKvPointGeod* other) const {
    return std::atan2(other->y() - y(), other->x() - x());
}

void CXKvPointGeod::PolarAnh2D(double angle, double distance) {
    x() += distance * std::cos(angle);
    y() += distance * std::sin(angle);
}
