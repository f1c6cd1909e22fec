/*
 * Builds the 3 x 3 column-major matrices that carry accuracies through a projection, either in
 * closed form from scale and convergence or column by column from differences. For the numeric
 * way, difference_step picks the step, output_scales turns the outputs into metres, and
 * difference_column forms one column from two results. No state is kept between calls.
 */
#include "projection_jacobian.h"

#include <algorithm>
#include <cmath>

#include "array_routines.h"
#include "ellipsoid.h"
#include "sine_cosine.h"

namespace datumcalc {

void conformal_jacobian(double k, double gamma, Direction direction, double j[9]) {
    // Convergences are a few degrees at most on the transverse projections.
    const SinCos g = small_sin_cos(gamma);
    const double c = g.c, s = g.s;
    // Column by column.
    if (direction == Direction::kForward) {
        const double m[9] = {k * c, -k * s, 0.0, k * s, k * c, 0.0, 0.0, 0.0, 1.0};
        std::copy(m, m + 9, j);
    } else {
        // The inverse of k times a rotation is its transpose divided by k, so k must not be zero.
        const double inv_k = 1.0 / k;
        const double m[9] = {c * inv_k, s * inv_k, 0.0, -s * inv_k, c * inv_k, 0.0, 0.0, 0.0, 1.0};
        std::copy(m, m + 9, j);
    }
}

OutputScales output_scales(const DB_koord& result, Direction direction, const double ellg[11]) {
    if (direction == Direction::kForward) return {1.0, 1.0};
    return {ell_M(result.x, ellg), ell_N(result.x, ellg) * std::cos(result.x)};
}

void difference_column(const DB_koord& base, const DB_koord& moved, double step,
                       const OutputScales& scales, double column[3]) {
    column[0] = (moved.x - base.x) / step * scales.first;
    column[1] = (moved.y - base.y) / step * scales.second;
    column[2] = (moved.z - base.z) / step;
    // Unit length; a zero column stays zero.
    const double length = vnorm3(column);
    // Normalizing cancels the input unit: 111000 m per degree becomes 1.
    if (length > 0.0) vec_scale(3, 1.0 / length, column, column);
}

double difference_step(double x, double y) {
    // The unit is inferred from magnitude: (0.84, 0.15) gives 1e-6, (48, 9) gives 1e-5.
    if (std::fabs(x) < 7.0 && std::fabs(y) < 7.0) return 1e-6;
    if (std::fabs(x) <= 360.0 && std::fabs(y) <= 360.0) return 1e-5;
    return 0.1;
}

}  // namespace datumcalc
