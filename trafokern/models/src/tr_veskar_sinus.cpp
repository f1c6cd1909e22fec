// The spherical sinusoidal projection of the rover transformation.
#include <cmath>

#include "trafokern/tr_veskar.h"

namespace {

constexpr double kRadius = 6378137.0;  // metres
constexpr double kDegreesPerRadian = 57.29577951308232;
// Below this |cos latitude| the point is a pole, where every longitude meets.
constexpr double kPoleCosine = 1e-15;

}  // namespace

void CXTrVeskar::tr_llh2cp(double* a, double* b, double*, double x0, double lon0) {
    const double phi = *a;
    const double lambda = *b;
    *a = kRadius * std::cos(phi) * (lambda - lon0 / kDegreesPerRadian) + x0;
    *b = kRadius * phi;
}

void CXTrVeskar::tr_cp2llh(double* a, double* b, double*, double x0, double lon0) {
    const double x = *a;
    const double phi = *b / kRadius;
    const double cosPhi = std::cos(phi);
    const double lambda0 = lon0 / kDegreesPerRadian;
    *a = phi;
    *b = std::fabs(cosPhi) < kPoleCosine ? lambda0 : (x - x0) / (kRadius * cosPhi) + lambda0;
}
