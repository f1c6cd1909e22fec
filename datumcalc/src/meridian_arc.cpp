#include <cmath>

#include "ellipsoid.h"
#include "sine_cosine.h"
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

double arc(double phi, SinCos sc, const ArcSeries& s) {
    const MultipleSines m = multiple_sines(sc);
    return s.c * (s.alpha * phi + s.beta * m.s2 + s.gamma * m.s4 + s.delta * m.s6);
}

}  // namespace

double rmllat(double phi, const double ellg[11]) {
    return rmllat(phi, sin_cos(phi), ellg);
}

double rmllat(double phi, SinCos sc, const double ellg[11]) {
    return arc(phi, sc, arc_series(ellg));
}

double rlatml(double G, const double ellg[11]) {
    return footpoint(G, ellg).phi;
}

Footpoint footpoint(double G, const double ellg[11]) {
    const ArcSeries s = arc_series(ellg);
    // Reciprocals of system constants: their divisions do not wait for G.
    const double sigma = G * (1.0 / (s.c * s.alpha));
    const SinCos sc_sigma = sin_cos(sigma);
    const MultipleSines m = multiple_sines(sc_sigma);
    // The series moves sigma by a few thousandths, the Newton step by far
    // less: both turn the one sine and cosine on.
    const double d1 = s.beta_i * m.s2 + s.gamma_i * m.s4 + s.delta_i * m.s6;
    const double phi1 = sigma + d1;
    const SinCos sc1 = turned(sc_sigma, d1);
    // One Newton step brings the series to the arc's own inverse:
    // 1 / ell_M = w^3 / (c (b/a)^3) with w = sqrt(1 - e^2 sin^2 phi1).
    const double w = std::sqrt(1.0 - ellg[3] * sc1.s * sc1.s);
    const double b_a = ellg[10];
    const double d = (G - arc(phi1, sc1, s)) * (w * w * w) * (1.0 / (s.c * (b_a * b_a * b_a)));
    return {phi1 + d, turned(sc1, d)};
}

}  // namespace datumcalc
