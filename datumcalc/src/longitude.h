// Longitude differences for the projection formulas, which hold only within
// half a turn of their central meridian.
#pragma once

#include <cmath>

#include "constants.h"

namespace datumcalc {

// L - lambda0 (radians) brought into (-pi, pi], so that a longitude given in
// [180, 360) degrees or across the antimeridian lands on its own side of the
// central meridian.
inline double longitude_offset(double L, double lambda0) {
    const double pi = kConstants.pi, two_pi = kConstants.two_pi;
    const double d = L - lambda0;
    if (d > -pi && d <= pi) return d;
    const double r = std::remainder(d, two_pi);
    return r <= -pi ? r + two_pi : r;
}

}  // namespace datumcalc
