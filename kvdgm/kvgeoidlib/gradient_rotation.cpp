/*
 * Turns geoid slopes into a tilt about a horizontal axis: the slopes are reduced to the height,
 * then split into a direction (u, v) and an angle t with tan t = s, from which the matrix is
 * filled.
 */
#include "gradient_rotation.h"

#include <cmath>
#include <utility>

#include "grs80_radii.h"

namespace kvgeoidlib {

int GcgGradient2Rot(double lat, double h, double gradNorth, double gradEast, int flags,
                    double R[9]) {
    if (R == nullptr) return -1;
    const double phi = lat / kDegreesPerRadian;
    // Distances along the surface grow by 1 + h/N with height, so the same rise gives a smaller
    // slope.
    const double a = -gradEast / (1.0 + h / Grs80NormalRadius(phi));
    const double b = -gradNorth / (1.0 + h / Grs80MeridianRadius(phi));
    const double s = std::sqrt(a * a + b * b);
    if (s == 0.0) {
        // No tilt: the axis is undefined, the rotation is its limit, the identity.
        const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        std::copy(identity, identity + 9, R);
        return 0;
    }
    const double u = -a / s, v = -b / s;
    const double sin_t = s / std::sqrt(s * s + 1.0);
    const double cos_t = std::cos(std::asin(sin_t));
    R[0] = cos_t * u * u + v * v;
    R[1] = cos_t * u * v - u * v;
    R[2] = sin_t * u;
    R[3] = R[1];
    R[4] = cos_t * v * v + u * u;
    R[5] = sin_t * v;
    R[6] = -sin_t * u;
    R[7] = -sin_t * v;
    R[8] = cos_t;
    // R is orthonormal, so its transpose is also the inverse rotation.
    if (flags & 1) {
        std::swap(R[1], R[3]);
        std::swap(R[2], R[6]);
        std::swap(R[5], R[7]);
    }
    return 0;
}

}  // namespace kvgeoidlib
