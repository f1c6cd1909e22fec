/*
 * Applies the transformation (1 + s) R x + t and folds the corrections of each estimation pass
 * into it. The state kept is the shift, s and three angles; the matrix is rebuilt from them when
 * needed, and a corrected matrix is decomposed back into angles.
 */
#include "helmert_transform.h"

#include <cmath>

#include "array_routines.h"
#include "rotation.h"

namespace datumcalc {

namespace {

// Exact rotation of the angles in the order X, Y, Z.
void exact_rotation(const double angles[3], double m[9]) {
    build_rotation(angles[0], angles[1], angles[2], m, 1, 'X', 'Y', 'Z');
}

}  // namespace

// s is a plain ratio, not ppm: 2 ppm is held as 2e-6 and scales by 1.000002.
void scaled_rotation(const HelmertTransform& transform, double m[9]) {
    double r[9];
    exact_rotation(transform.r, r);
    mat_scale(3, 3, 1.0 + transform.s, r, m);
}

void apply_transform(const HelmertTransform& transform, const double x[3], double out[3]) {
    double m[9], mx[3];
    scaled_rotation(transform, m);
    mat_mul(3, 3, 1, m, x, mx);
    vadd3(mx, transform.t, out);
}

void decompose_rotation(const double m[9], double f, double angles[3]) {
    // Element (row, column), 1-based.
    auto at = [m](int row, int column) { return m[3 * (column - 1) + (row - 1)]; };
    // With cos ry = 0 only a combination of rx and rz is determined, so rx is set to 0 and rz
    // takes the whole turn.
    if (std::fabs(at(1, 1)) + std::fabs(at(2, 1)) + std::fabs(at(3, 2)) + std::fabs(at(3, 3)) ==
        0.0) {
        angles[0] = 0.0;
        angles[1] = std::asin(at(3, 1) / f);
        angles[2] = std::atan2(at(1, 2), -at(1, 3) / at(3, 1));
        return;
    }
    // A positive scale cancels in these atan2 quotients, so f matters only in the branch above.
    const double rx = std::atan2(-at(3, 2), at(3, 3));
    const double c = std::cos(rx), s = std::sin(rx);
    // Divide by the larger of cos and sin so that cos ry keeps its precision.
    const double cos_ry = std::fabs(c) >= std::fabs(s) ? at(3, 3) / c : -at(3, 2) / s;
    angles[0] = rx;
    angles[1] = std::atan2(at(3, 1), cos_ry);
    angles[2] = std::atan2(-at(2, 1), at(1, 1));
}

void apply_corrections(HelmertTransform& transform, const double dt[3], double ds,
                       const double dr[3]) {
    // ds is in ppm and enters with reversed sign: ds = 3 gives sigma = -3e-6.
    const double sigma = -ds * 1e-6;
    double small[9];
    build_rotation(dr[0] * 1e-6, dr[1] * 1e-6, dr[2] * 1e-6, small, 0, ' ', ' ', ' ');
    double e[3], re[9], c[9];
    decompose_rotation(small, 1.0 + sigma, e);
    exact_rotation(e, re);
    mat_scale(3, 3, 1.0 + sigma, re, c);

    double ct[3];
    mat_mul(3, 3, 1, c, transform.t, ct);
    vsub3(ct, dt, transform.t);

    double old_m[9], new_m[9];
    // The old matrix must be taken before s changes. The new s is (1 + s)(1 + sigma) - 1, and has
    // to be set before the decomposition that uses it.
    scaled_rotation(transform, old_m);
    mat_mul(3, 3, 3, c, old_m, new_m);
    transform.s = transform.s + sigma + transform.s * sigma;
    decompose_rotation(new_m, 1.0 + transform.s, transform.r);
}

}  // namespace datumcalc
