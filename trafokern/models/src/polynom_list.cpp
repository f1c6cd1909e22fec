// What the polynomial list owns, and the shift of points by its polygons.
#include "trafokern/polynom_list.h"

#include <wx/log.h>

#include "c_format.h"
#include "plane_console.h"
#include "trafokern/kv_exception.h"

// Shifts points by polynomials that each apply within one polygon. A polygon carries its three
// polynomials as an untyped user-data pointer owned by this list, so polygons must be removed
// through ClearPolygons, which deletes that data first. Where polygons overlap, the single-point
// TrPoint applies each one that contains the point, the array version only the first.
CXPolynomList::CXPolynomList() = default;

CXPolynomList::~CXPolynomList() {
    ClearPolygons();
    delete m_art;
}

void CXPolynomList::ClearPolygons() {
    for (const auto& polygon : m_polygons) delete static_cast<PolynomXYZ*>(polygon->GetUserData());
    m_polygons.clear();
}

void CXPolynomList::Shift(CXPolygon& polygon, CXKvPoint& p) {
    const auto* polynoms = static_cast<PolynomXYZ*>(polygon.GetUserData());
    if (!polynoms) {
        throw new CXKvException(trafokern::CFormat("no polynom given for polygon %s",
                                                   trafokern::Utf8(p.GetName()).c_str()),
                                1);
    }
    // All three at the same position.
    const double x = p.x();
    const double y = p.y();
    const double dx = polynoms->xyz[0]->GetPolynomValue(x, y);
    const double dy = polynoms->xyz[1]->GetPolynomValue(x, y);
    const double dz = polynoms->xyz[2]->GetPolynomValue(x, y);
    p.x() += dx;
    p.y() += dy;
    p.z() += dz;
}

void CXPolynomList::TrPoint(CXKvPoint& p) {
    bool inside = false;
    for (const auto& polygon : m_polygons) {
        // Tests the position as already shifted by earlier polygons, so their order can matter.
        if (!polygon->IsInside(&p)) continue;
        Shift(*polygon, p);
        inside = true;
    }
    if (!inside && m_verbose) wxLogWarning("warning no polynom defined for point %s", p.GetName());
}

void CXPolynomList::TrPoint(CXKvPoint* points, long count) {
    for (const auto& polygon : m_polygons) {
        for (long i = 0; i < count; ++i) {
            CXKvPoint& p = points[i];
            // The flag stays set after the call, so passing the same points again leaves them
            // alone until it is reset.
            if (p.GetChanged() || !polygon->IsInside(&p)) continue;
            Shift(*polygon, p);
            p.SetChanged(true);
        }
    }
}
