// The grid position of grid2d, kept apart from its declaration.
#pragma once

#include <cmath>

namespace kvdgm {

template <class Proj, class Pos>
Pos grid2d<Proj, Pos>::Position(double lat, double lon, double t) const {
    const koord<double> g = projection_->Forward({lat, lon, 0});
    double fx = (nx_ - 1) * (g.x - x0_) / W_;
    double fy = (ny_ - 1) * (g.y - y0_) / H_;
    // Also keeps NaN and huge values away from the integer conversion.
    if (!(fx >= 0 && fx < nx_ - 1 + 1.0) || !(fy >= 0 && fy < ny_ - 1 + 1.0)) ThrowOutOfGrid();
    Pos pos;
    pos.i = static_cast<decltype(pos.i)>(std::floor(fx));
    pos.j = static_cast<decltype(pos.j)>(std::floor(fy));
    fx -= pos.i;
    fy -= pos.j;
    // nx for both fractions, as the readers always did.
    if (std::fabs(fx) < nx_ * t) fx = 0;
    if (std::fabs(fy) < nx_ * t) fy = 0;
    if (std::fabs(1 - fx) < nx_ * t) fx = 1;
    if (std::fabs(1 - fy) < ny_ * t) fy = 1;
    if (pos.i >= nx_ - 1 || pos.j >= ny_ - 1 || pos.i < 0 || pos.j < 0) ThrowOutOfGrid();
    pos.fx = fx;
    pos.fy = fy;
    return pos;
}

}  // namespace kvdgm
