// How far from the central meridian of a Gauss-Krueger strip or UTM zone the
// datum library's projection series carry a point, and the check of a point
// against it. A strip or zone forced by the set-up, or named by an input
// easting, can lie anywhere; beyond this reach the series give numbers that
// are no coordinates.
#pragma once

#include <cmath>

#include "datumcalc.h"

namespace veskar {

// 6.5 degrees of longitude (radians). Over 47 to 55.5 degrees north the
// series depart from the exact transverse Mercator by more than 1 mm from
// 6.7 degrees on (the inverse; the forward from 8.8), on Bessel and GRS80
// alike; within 6.5 degrees an easting also stays inside its strip's
// million at every German latitude, so that it reads back through the same
// strip. strip_reach_test measures all three.
constexpr double kStripReach = 6.5 * 3.141592653589793 / 180;

// The result of a point that a strip or zone cannot carry: the range code.
constexpr int kBeyondStripReach = 105;

// True when the longitude L (radians) lies within the reach of strip or zone
// `number` of the system's projection, or when that is neither Gauss-Krueger
// (id 1) nor UTM (id 2). The difference is taken within half a turn, as the
// series take it; NaN is beyond reach.
inline bool WithinStripReach(const LUSK_SYS_DTM& sys, double number, double L) {
    constexpr double kDegree = 3.141592653589793 / 180;
    double lambda0;
    switch (sys.pjc.pjc_id) {
        case 1:
            lambda0 = 3 * number * kDegree;
            break;
        case 2:
            lambda0 = ((number - 30) * 6 - 3) * kDegree;
            break;
        default:
            return true;
    }
    const double d = L - lambda0;
    if (std::fabs(d) <= kStripReach) return true;
    return std::fabs(std::remainder(d, 2 * 3.141592653589793)) <= kStripReach;
}

// The strip or zone number an easting (metres) carries in its millions.
inline double StripOfEasting(double easting) {
    return std::trunc(easting / 1000000);
}

}  // namespace veskar
