// Jacobians of the projections for the propagation of the accuracy: the
// analytic one of a conformal projection from its point scale and meridian
// convergence, and forward differences for the projections without one.
// Geographic sigmas are metric along north and east, projected ones along
// northing and easting.
#pragma once

#include "datumcalc.h"

namespace datumcalc {

enum class Direction { kForward, kInverse };

// Forward (rows northing, easting, height by columns north, east, up):
// [k cos g, k sin g, 0; -k sin g, k cos g, 0; 0, 0, 1], gamma positive east
// of the central meridian; the inverse direction gives its inverse.
void conformal_jacobian(double k, double gamma, Direction direction, double j[9]);

// Metres per unit of the first two outputs at `result`: 1 for projected
// output; for geographic output the lengths of a radian of latitude and of
// longitude, which differ.
struct OutputScales {
    double first, second;
};
OutputScales output_scales(const DB_koord& result, Direction direction, const double ellg[11]);

// One column of the numeric Jacobian from the result of the point and the
// result of the point moved by `step` along one input: the difference
// quotient in metres, scaled to unit length.
void difference_column(const DB_koord& base, const DB_koord& moved, double step,
                       const OutputScales& scales, double column[3]);

// Step along latitude and longitude: 1e-6 for radians, 1e-5 for degrees,
// 0.1 for metres.
double difference_step(double x, double y);
inline constexpr double kHeightStep = 0.1;

// The numeric Jacobian of `step` (int step(const DB_koord& p, DB_koord& r))
// at `in`, whose result is `result`. The codes of the three extra
// evaluations are ignored.
template <class Step>
void numeric_jacobian(const DB_koord& in, const DB_koord& result, const double ellg[11],
                      Direction direction, Step& step, double j[9]) {
    const double d = difference_step(in.x, in.y);
    const OutputScales scales = output_scales(result, direction, ellg);
    for (int c = 0; c < 3; ++c) {
        DB_koord p = in;
        const double s = c == 2 ? kHeightStep : d;
        if (c == 0) p.x += s;
        if (c == 1) p.y += s;
        if (c == 2) p.z += s;
        DB_koord moved{};
        (void)step(p, moved);
        difference_column(result, moved, s, scales, j + 3 * c);
    }
}

}  // namespace datumcalc
