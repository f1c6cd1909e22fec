// An angle's sine and cosine as one value, so that a step which has them can
// hand them on instead of the next step computing them again.
#pragma once

#include <cmath>

namespace datumcalc {

struct SinCos {
    double s, c;
};

inline SinCos sin_cos(double x) {
    return {std::sin(x), std::cos(x)};
}

// Sine and cosine of a small angle x (radians) by their Taylor polynomials:
// to x^7 and x^6 within |x| <= 0.005 (the footpoint series' turn), to x^11
// and x^10 within |x| <= 0.05 (convergences); the first omitted terms lie
// below 1e-22 of the result. Larger angles go to the library functions.
inline SinCos small_sin_cos(double x) {
    constexpr double s3 = -1.0 / 6.0, s5 = 1.0 / 120.0, s7 = -1.0 / 5040.0, s9 = 1.0 / 362880.0,
                     s11 = -1.0 / 39916800.0;
    constexpr double c2 = -1.0 / 2.0, c4 = 1.0 / 24.0, c6 = -1.0 / 720.0, c8 = 1.0 / 40320.0,
                     c10 = -1.0 / 3628800.0;
    const double ax = std::fabs(x), x2 = x * x;
    if (ax <= 0.005)
        return {x + x * x2 * (s3 + x2 * (s5 + x2 * s7)), 1.0 + x2 * (c2 + x2 * (c4 + x2 * c6))};
    if (!(ax <= 0.05)) return sin_cos(x);
    return {x + x * x2 * (s3 + x2 * (s5 + x2 * (s7 + x2 * (s9 + x2 * s11)))),
            1.0 + x2 * (c2 + x2 * (c4 + x2 * (c6 + x2 * (c8 + x2 * c10))))};
}

// Sine and cosine of the angle a + d from those of a and a small d (radians).
// Below 1e-6 (a Newton step's correction) d - d^3 / 6 and 1 - d^2 / 2 are
// exact to 1e-32.
inline SinCos turned(SinCos a, double d) {
    SinCos t;
    if (std::fabs(d) <= 1e-6) {
        const double d2 = d * d;
        t = {d - d * d2 * (1.0 / 6.0), 1.0 - 0.5 * d2};
    } else {
        t = small_sin_cos(d);
    }
    return {a.s * t.c + a.c * t.s, a.c * t.c - a.s * t.s};
}

// sin 2x, sin 4x and sin 6x of an angle x given by its sine and cosine.
struct MultipleSines {
    double s2, s4, s6;
};

inline MultipleSines multiple_sines(SinCos x) {
    const double s2 = 2.0 * x.s * x.c, c2 = (x.c - x.s) * (x.c + x.s);
    return {s2, 2.0 * s2 * c2, s2 * (3.0 - 4.0 * s2 * s2)};
}

}  // namespace datumcalc
