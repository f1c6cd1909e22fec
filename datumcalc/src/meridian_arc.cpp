#include <cmath>

#include "ellipsoid.h"
#include "tm_family.h"

namespace datumcalc {

namespace {

// The arc coefficients of one ellipsoid, each summed in increasing powers of
// e'^2 (E1 = e'^2 ... E4 = e'^8). The sin 8 phi terms are not part of the
// series.
struct ArcSeries {
    double c;  // polar radius of curvature, metres
    double alpha, beta, gamma, delta;
    double beta_i, gamma_i, delta_i;  // of the inverse series
};

ArcSeries arc_series(const double ellg[11]) {
    const double E1 = ellg[5], E2 = E1 * E1, E3 = E2 * E1, E4 = E3 * E1;
    ArcSeries s;
    s.c = ellg[7];
    s.alpha = 1.0 + (-3.0 / 4.0) * E1 + (45.0 / 64.0) * E2 + (-175.0 / 256.0) * E3 +
              (11025.0 / 16384.0) * E4;
    s.beta =
        (-3.0 / 8.0) * E1 + (15.0 / 32.0) * E2 + (-525.0 / 1024.0) * E3 + (2205.0 / 4096.0) * E4;
    s.gamma = (15.0 / 256.0) * E2 + (-105.0 / 1024.0) * E3 + (2205.0 / 16384.0) * E4;
    // As tabulated: within an ulp of -35/3072.
    s.delta = -0.0113932291666667 * E3 + (105.0 / 4096.0) * E4;
    s.beta_i = (3.0 / 8.0) * E1 + (-3.0 / 16.0) * E2 + (213.0 / 2048.0) * E3;
    s.gamma_i = (21.0 / 256.0) * E2 + (-21.0 / 256.0) * E3;
    // As tabulated: within an ulp of 151/6144.
    s.delta_i = 0.02457682291666667 * E3;
    return s;
}

// sin 2x, sin 4x and sin 6x from one sine and cosine of 2x: the two sines
// fewer cost more than the last bits they change (below 1e-12 m on the arc).
struct MultipleSines {
    double s2, s4, s6;
};

MultipleSines multiple_sines(double x) {
    const double s2 = std::sin(2.0 * x), c2 = std::cos(2.0 * x);
    return {s2, 2.0 * s2 * c2, s2 * (3.0 - 4.0 * s2 * s2)};
}

double arc(double phi, const ArcSeries& s) {
    const MultipleSines m = multiple_sines(phi);
    return s.c * (s.alpha * phi + s.beta * m.s2 + s.gamma * m.s4 + s.delta * m.s6);
}

}  // namespace

double rmllat(double phi, const double ellg[11]) {
    return arc(phi, arc_series(ellg));
}

double rlatml(double G, const double ellg[11]) {
    const ArcSeries s = arc_series(ellg);
    const double sigma = G / (s.c * s.alpha);
    const MultipleSines m = multiple_sines(sigma);
    const double phi1 = sigma + s.beta_i * m.s2 + s.gamma_i * m.s4 + s.delta_i * m.s6;
    // One Newton step brings the series to the arc's own inverse.
    return phi1 + (G - arc(phi1, s)) / ell_M(phi1, ellg);
}

}  // namespace datumcalc
