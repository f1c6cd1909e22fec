// Oblique (double) stereographic projection: the ellipsoid conformally onto
// a sphere of radius Rc, then the sphere stereographically from the point
// opposite the origin.
#include <cmath>

#include "constants.h"
#include "longitude.h"
#include "stereographic.h"

namespace datumcalc {

namespace {

// Isometric latitude, finite up to the poles' neighbourhood and infinite at
// them.
double isometric(double phi, double e) {
    const double s = std::sin(phi);
    return std::atanh(s) - e * std::atanh(e * s);
}

// sin chi = (c w - 1) / (c w + 1) with w = ((1 + sin phi) / (1 - sin phi) *
// ((1 - e sin phi) / (1 + e sin phi))^e)^n, through its logarithm so that
// the poles give +-1 instead of inf / inf.
double sin_conformal(double phi, double n, double log_c, double e) {
    return std::tanh(log_c / 2.0 + n * isometric(phi, e));
}

}  // namespace

int ostereo_init(double a, double e, double phi0, double lambda0, double k0, double false_easting,
                 double false_northing, OstereoPar& p) {
    const double e2 = e * e;
    const double s0 = std::sin(phi0), c0 = std::cos(phi0);
    const double w2 = 1.0 - e2 * s0 * s0;
    const double rho0 = a * (1.0 - e2) / std::pow(w2, 1.5), nu0 = a / std::sqrt(w2);
    const double Rc = std::sqrt(rho0 * nu0);
    const double n = std::sqrt(1.0 + e2 * std::pow(c0, 4) / (1.0 - e2));
    const double sin_chi0_w1 = sin_conformal(phi0, n, 0.0, e);
    const double c = (n + s0) * (1.0 - sin_chi0_w1) / ((n - s0) * (1.0 + sin_chi0_w1));
    const double chi0 = std::asin(sin_conformal(phi0, n, std::log(c), e));
    if (!(std::isfinite(Rc) && Rc > 0.0 && std::isfinite(c) && c > 0.0 && std::isfinite(chi0) &&
          std::isfinite(k0) && k0 > 0.0))
        return kStereoBadConstants;
    p = OstereoPar{phi0,
                   lambda0,
                   k0,
                   Rc,
                   n,
                   c,
                   chi0,
                   lambda0,
                   e,
                   std::sin(chi0),
                   std::cos(chi0),
                   false_easting,
                   false_northing,
                   e2};
    return 0;
}

int ostereo_init_from_record(const DB_pjc& pjc, const double ellg[11], OstereoPar& p) {
    return ostereo_init(ellg[0], ellg[2], deg2rad(pjc.lat0), deg2rad(pjc.lon0), pjc.pjc_scale,
                        pjc.false_easting, pjc.false_northing, p);
}

StereoPoint ostereo_BLh2HRh(double B, double L, double h, const OstereoPar& p) {
    const double sin_chi = sin_conformal(B, p.n, std::log(p.c), p.e);
    const double cos_chi = std::sqrt((1.0 - sin_chi) * (1.0 + sin_chi));
    // Lambda - Lambda0; the longitude taken within half a turn of the origin,
    // since n != 1 would turn a whole turn into something else.
    const double dLambda = p.n * longitude_offset(L, p.Lambda0);
    const double cos_dl = std::cos(dLambda);
    const double D = 1.0 + sin_chi * p.sin_chi0 + cos_chi * p.cos_chi0 * cos_dl;
    const double twice_rk = 2.0 * p.Rc * p.k0;
    const double R = p.false_easting + twice_rk * cos_chi * std::sin(dLambda) / D;
    const double H =
        p.false_northing + twice_rk * (sin_chi * p.cos_chi0 - cos_chi * p.sin_chi0 * cos_dl) / D;
    return {H, R, h, p.k0, 0.0};
}

StereoPoint ostereo_HRh2BLh(double H, double R, double h, const OstereoPar& p) {
    const double quarter_pi = std::atan(1.0);
    const double twice_rk = 2.0 * p.Rc * p.k0;
    const double g = twice_rk * std::tan(quarter_pi - p.chi0 / 2.0);
    const double g2 = 2.0 * twice_rk * std::tan(p.chi0) + g;
    const double dE = R - p.false_easting, dN = H - p.false_northing;
    const double i = std::atan2(dE, g2 + dN);
    const double j = std::atan2(dE, g - dN) - i;
    const double chi = p.chi0 + 2.0 * std::atan((dN - dE * std::tan(j / 2.0)) / twice_rk);
    const double L = (j + 2.0 * i) / p.n + p.Lambda0;
    const double sin_chi = std::sin(chi);
    const double psi = std::log((1.0 + sin_chi) / (p.c * (1.0 - sin_chi))) / (2.0 * p.n);
    double phi = 2.0 * std::atan(std::exp(psi)) - 2.0 * quarter_pi;
    // At a pole psi is infinite and phi already exact.
    if (std::isfinite(psi)) {
        constexpr int kMaxSteps = 21;
        for (int step = 0; step < kMaxSteps; ++step) {
            const double s = std::sin(phi);
            const double next = phi - (isometric(phi, p.e) - psi) * std::cos(phi) *
                                          (1.0 - p.e2 * s * s) / (1.0 - p.e2);
            const bool done = std::fabs(next - phi) <= 1e-10;
            phi = next;
            if (done) break;
        }
    }
    return {phi, L, h, p.k0, 0.0};
}

}  // namespace datumcalc
