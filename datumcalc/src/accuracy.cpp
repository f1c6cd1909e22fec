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

int apply_tr(const DB_koord* in, const DB_tr& tr, bool inverse, DB_koord* out, double* jac) {
    double m[9], t[3];
    for (int k = 0; k < 9; ++k) m[k] = inverse ? tr.inv_rot[k] : tr.rot[k];
    for (int k = 0; k < 3; ++k) t[k] = inverse ? tr.inv_tr[k] : tr.tr[k];
    const double p[3] = {in->x, in->y, in->z};
    double r[3];
    mat_mul(3, 3, 1, m, p, r);
    finish_conversion(*in, r[0] + t[0], r[1] + t[1], r[2] + t[2], m, out, jac);
    return 0;
}

}  // namespace datumcalc
