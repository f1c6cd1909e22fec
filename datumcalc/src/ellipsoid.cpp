#include "ellipsoid.h"

#include <cmath>
#include <cstdio>

namespace datumcalc {

void INELL(double a, double p, int ip, double ellg[11]) {
    ellg[0] = a;
    double e2;
    switch (ip) {
        case 1:
            e2 = (a * a - p * p) / (a * a);
            break;
        case 2:
            e2 = p * p;
            break;
        case 3:
            e2 = p;
            break;
        case 4:
            e2 = 2.0 * p - p * p;
            break;
        default:
            std::printf(" SUBROUTINE INELL\n ILLEGAL PARAMETER SELECTION IP = %5d\n", ip);
            e2 = 0.0;
            break;
    }
    ellg[3] = e2;
    ellg[2] = std::sqrt(e2);
    ellg[10] = std::sqrt(1.0 - e2);
    ellg[1] = a * ellg[10];
    ellg[6] = 1.0 - ellg[10];
    ellg[5] = e2 / (ellg[10] * ellg[10]);
    ellg[4] = std::sqrt(ellg[5]);
    ellg[7] = a / ellg[10];
    double b = ellg[1];
    ellg[8] = (a - b) / (a + b);
    ellg[9] = (a * a - b * b) / (a * a + b * b);
}

int fill_ell(const DB_ell& ell, double ellg[11]) {
    double a = ell.a;
    if (a == 0.0 || std::fabs(a) > 1e20) a = 1e-5;
    double finv = ell.finv;
    double f = (finv == 0.0 || std::fabs(finv) > 1e20) ? 0.0 : 1.0 / finv;
    INELL(a, f, 4, ellg);
    return 0;
}

Ellg load_ellg(const LUSK_SYS_DTM& sys) {
    Ellg e;
    for (size_t k = 0; k < e.size(); ++k) e[k] = sys.ellg[k];
    return e;
}

double ell_W(double phi, const double ellg[11]) {
    double s = std::sin(phi);
    return std::sqrt(1.0 - ellg[3] * s * s);
}

double ell_V(double phi, const double ellg[11]) {
    return ell_W(phi, ellg) / ellg[10];
}

double ell_N(double phi, const double ellg[11]) {
    return ellg[0] / ell_W(phi, ellg);
}

double ell_M(double phi, const double ellg[11]) {
    double v = ell_V(phi, ellg);
    return ellg[7] / (v * v * v);
}

double isolat(double phi, const double ellg[11]) {
    double e = ellg[2];
    double es = e * std::sin(phi);
    return std::log(std::tan(std::atan(1.0) + phi / 2.0) *
                    std::pow((1.0 - es) / (1.0 + es), e / 2.0));
}

double latiso(double q, const double ellg[11]) {
    const double half_pi = 2.0 * std::atan(1.0);
    auto clamp = [half_pi](double v) {
        return v < -half_pi ? -half_pi : (v > half_pi ? half_pi : v);
    };
    // Start from the sphere's inverse, within e^2 of the answer everywhere; a
    // start at q itself leaves Newton stuck near a pole beyond about 66 degrees.
    double phi = clamp(std::atan(std::sinh(q)));
    double d = q - isolat(phi, ellg);
    for (int pass = 0; pass < kLatisoMaxPasses && std::fabs(d) > 1e-13; ++pass) {
        phi = clamp(phi + d / (ell_M(phi, ellg) / ell_N(phi, ellg) / std::cos(phi)));
        d = q - isolat(phi, ellg);
    }
    return phi;
}

double conformal_t(double phi, double e) {
    const double es = e * std::sin(phi);
    return std::tan(std::atan(1.0) - phi / 2.0) * std::pow((1.0 + es) / (1.0 - es), e / 2.0);
}

double latitude_of_conformal(double chi, double e2, double e4, double e6, double e8) {
    return chi +
           std::sin(2.0 * chi) * (e2 / 2.0 + 5.0 * e4 / 24.0 + e6 / 12.0 + 13.0 * e8 / 360.0) +
           std::sin(4.0 * chi) * (7.0 * e4 / 48.0 + 29.0 * e6 / 240.0 + 811.0 * e8 / 11520.0) +
           std::sin(6.0 * chi) * (7.0 * e6 / 120.0 + 81.0 * e8 / 1120.0) +
           std::sin(8.0 * chi) * (4279.0 * e8 / 161280.0);
}

void neu_axes(double sb, double cb, double sl, double cl, double axes[9]) {
    const double m[9] = {-sb * cl, -sb * sl, cb, -sl, cl, 0.0, cb * cl, cb * sl, sb};
    for (int k = 0; k < 9; ++k) axes[k] = m[k];
}

}  // namespace datumcalc
