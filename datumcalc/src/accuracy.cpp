#include "accuracy.h"

#include <cmath>

namespace datumcalc {

namespace {

constexpr double kTiny = 1e-20;

// Entry (r, c) of a column-major 3 x 3 product a b, summed in the order of
// the generic matrix routines so that every bit stays as it was.
inline double product(const double a[9], const double b[9], int r, int c) {
    return ((0.0 + a[r] * b[3 * c]) + a[3 + r] * b[3 * c + 1]) + a[6 + r] * b[3 * c + 2];
}

// Entry (r, c) of (j s) j', s symmetric, as cov_propagate sums it.
inline double congruence(const double js[9], const double j[9], int r, int c) {
    return 0.0 + (((0.0 + js[r] * j[c]) + js[3 + r] * j[3 + c]) + js[6 + r] * j[6 + c]);
}

}  // namespace

void propagate_accuracy(const DB_koord& in, const double j[9], DB_koord& result) {
    const double s[9] = {
        in.sx * in.sx,          in.rxy * in.sx * in.sy, in.rxz * in.sx * in.sz,
        in.rxy * in.sx * in.sy, in.sy * in.sy,          in.ryz * in.sy * in.sz,
        in.rxz * in.sx * in.sz, in.ryz * in.sy * in.sz, in.sz * in.sz,
    };
    // Fixed size and inline: the generic routines' loops cost as much as the
    // conversion itself. Only the six entries read below are formed.
    double js[9];
#pragma GCC unroll 3
    for (int c = 0; c < 3; ++c)
#pragma GCC unroll 3
        for (int r = 0; r < 3; ++r) js[3 * c + r] = product(j, s, r, c);
    double c[9];
    c[0] = congruence(js, j, 0, 0);
    c[4] = congruence(js, j, 1, 1);
    c[8] = congruence(js, j, 2, 2);
    c[3] = congruence(js, j, 0, 1);
    c[6] = congruence(js, j, 0, 2);
    c[7] = congruence(js, j, 1, 2);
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
    if (carries_accuracy(in)) propagate_accuracy(in, j, result);
    if (out) *out = result;
    if (jac)
        for (int k = 0; k < 9; ++k) jac[k] = j[k];
}

int apply_tr(const DB_koord* in, const DB_tr& tr, bool inverse, DB_koord* out, double* jac) {
    double m[9], t[3];
    for (int k = 0; k < 9; ++k) m[k] = inverse ? tr.inv_rot[k] : tr.rot[k];
    for (int k = 0; k < 3; ++k) t[k] = inverse ? tr.inv_tr[k] : tr.tr[k];
    const double p[3] = {in->x, in->y, in->z};
    double r[3];
    for (int i = 0; i < 3; ++i) r[i] = ((0.0 + m[i] * p[0]) + m[3 + i] * p[1]) + m[6 + i] * p[2];
    finish_conversion(*in, r[0] + t[0], r[1] + t[1], r[2] + t[2], m, out, jac);
    return 0;
}

}  // namespace datumcalc
