// Principal radii of curvature of the GRS80 ellipsoid, which turn the GCG
// grids' derivatives by angle into slopes.
#pragma once

#include <cmath>

namespace kvgeoidlib {

inline constexpr double kDegreesPerRadian = 57.29577951308232;

// Meridian radius M(φ) [m] at latitude phi (radians).
inline double Grs80MeridianRadius(double phi) {
    const double s = std::sin(phi);
    const double w = std::sqrt(1.0 - 0.006694380022900787 * s * s) / 0.9966471893188177;
    return 6399593.625864023 / (w * w * w);
}

// Radius of the prime vertical N(φ) [m] at latitude phi (radians).
inline double Grs80NormalRadius(double phi) {
    const double s = std::sin(phi);
    return 6378137.0 / std::sqrt(1.0 - 0.006694380022900787 * s * s);
}

}  // namespace kvgeoidlib
