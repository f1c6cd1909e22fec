#include "accuracy.h"

#include <cmath>

#include "array_routines.h"

namespace datumcalc {

namespace {
constexpr double kTiny = 1e-20;
}

void propagate_accuracy(const DB_koord& in, const double j[9], DB_koord& result) {
    const double s[9] = {
        in.sx * in.sx,          in.rxy * in.sx * in.sy, in.rxz * in.sx * in.sz,
        in.rxy * in.sx * in.sy, in.sy * in.sy,          in.ryz * in.sy * in.sz,
        in.rxz * in.sx * in.sz, in.ryz * in.sy * in.sz, in.sz * in.sz,
    };
    double c[9];
    mat_zero(3, 3, c);
    cov_propagate(1.0, j, s, c);
    auto sigma = [](double v) { return v > kTiny ? std::sqrt(v) : 0.0; };
    double sx = sigma(c[0]), sy = sigma(c[4]), sz = sigma(c[8]);
    auto correlation = [](double cov, double a, double b) {
        return (a > kTiny && b > kTiny) ? cov / (a * b) : 0.0;
    };
    result.sx = sx;
    result.sy = sy;
    result.sz = sz;
    result.rxy = correlation(c[3], sx, sy);
    result.rxz = correlation(c[6], sx, sz);
    result.ryz = correlation(c[7], sy, sz);
}

void finish_conversion(const DB_koord& in, double x, double y, double z, const double j[9],
                       DB_koord* out, double* jac) {
    DB_koord result{x, y, z, 0, 0, 0, 0, 0, 0};
    propagate_accuracy(in, j, result);
    if (out) *out = result;
    if (jac) mat_copy(3, 3, j, jac);
}

}  // namespace datumcalc
