// The conversion entry: one or two mapping steps chosen by mode.
#include <array>

#include "gauss_common.h"

namespace {

// The records of the six ellipsoids, built once: the reader converts every
// point and the record depends on the ellipsoid alone.
const TEllipsoidParams& Ellipsoid(int id) {
    static const std::array<TEllipsoidParams, 6> records = [] {
        std::array<TEllipsoidParams, 6> r;
        for (int i = 0; i < 6; ++i) r[i] = FillEllipsoidParams(i + 1);
        return r;
    }();
    return records[id - 1];
}

struct ModeSteps {
    int inverseKind;  // 0: geographic input
    int forwardKind;  // 0: geographic output
};

// Indexed by mode - 1.
constexpr ModeSteps kModes[10] = {
    {kGaussKrueger3, kGaussKrueger3},
    {kGaussKrueger3, kGaussKrueger6},
    {kGaussKrueger3, 0},
    {kGaussKrueger6, kGaussKrueger3},
    {kGaussKrueger6, kGaussKrueger6},
    {kGaussKrueger6, 0},
    {0, kGaussKrueger3},
    {0, kGaussKrueger6},
    {0, kUtm},
    {kUtm, 0},
};

// Zone 900: the neighbour of the input easting's zone on the point's side.
bool AdjacentZone(double easting, int* zone) {
    int z = 0;
    if (!ZoneNumber(std::trunc(easting / 1000000.0), &z)) return false;
    *zone = easting - z * 1000000.0 > 500000.0 ? z + 1 : z - 1;
    return true;
}

}  // namespace

void ConvertGauss(double x1, double x2, double* out1, double* out2, int mode, int zone,
                  int ellipsoid, int convergenceFlag, double* convergence, int* status) {
    if (mode < 1 || mode > 10 || ellipsoid < 1 || ellipsoid > 6) {
        if (status) *status = kConvertBadArgument;
        return;
    }
    const TEllipsoidParams& p = Ellipsoid(ellipsoid);
    const ModeSteps steps = kModes[mode - 1];
    const bool adjacentApplies = mode == 1 || mode == 2 || mode == 4 || mode == 5;
    if (zone == kAdjacentZone && adjacentApplies && !AdjacentZone(x1, &zone)) {
        if (status) *status = kGaussOutOfDomain;
        return;
    }

    double a = x1, b = x2, gamma = 0.0;
    int code = kGaussOk;
    if (steps.inverseKind) {
        code = GaussToGeo(p, x1, x2, &a, &b, steps.inverseKind, zone, convergenceFlag, &gamma);
    }
    if (code == kGaussOk && steps.forwardKind) {
        const double lat = a, lon = b;
        code = GeoToGauss(p, lat, lon, &a, &b, steps.forwardKind, zone, convergenceFlag, &gamma);
    }
    if (status) *status = code;
    if (code != kGaussOk) return;
    if (out1) *out1 = a;
    if (out2) *out2 = b;
    if (convergence) *convergence = gamma;
}
