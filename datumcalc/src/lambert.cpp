/*
 * Sets up a Lambert conformal conic projection and converts points both ways. lamb_init reduces
 * one or two standard parallels to cone constants in a LambPar, and lamb_init_from_record feeds it
 * from a projection record. The conversions only read that LambPar, so it must come from a
 * successful set-up made with the same ellipsoid array. Both directions go through the isometric
 * latitude and polar coordinates about the cone's apex, and both take the point scale from
 * point_scale.
 */
#include "lambert.h"

#include <cmath>

#include "constants.h"
#include "ellipsoid.h"
#include "longitude.h"

namespace datumcalc {

namespace {

// True point scale at latitude B of isometric latitude q.
double point_scale(double B, double q, const LambPar& p, const double ellg[11]) {
    // At phi0 the exponent is 0 and the denominator equals n0_cos0, so the scale there is F. The
    // cosine makes this unusable at the poles.
    return p.F * p.n0_cos0 * std::exp(-p.n * (q - p.q0)) / (ell_N(B, ellg) * std::cos(B));
}

}  // namespace

int lamb_init(int mode, double phi1, double phi2, double phiF, double lambda0,
              double false_northing, double false_easting, double k0, const double ellg[11],
              LambPar& p) {
    if (std::fabs(phi1) >= 90.0) return kLambBadLatitude;
    const double f1 = deg2rad(phi1), f2 = deg2rad(phi2);
    double phi0, n;
    double m1 = 0.0, q1 = 0.0;  // N cos phi and isometric latitude of phi1, mode 2
    if (mode == 1) {
        phi0 = f1;
        n = std::sin(phi0);
    } else if (mode == 2) {
        m1 = ell_N(f1, ellg) * std::cos(f1);
        q1 = isolat(f1, ellg);
        // Chosen so that the scale is equal on both parallels. Equal parallels give 0 / 0, not a
        // number, which the cone test below refuses.
        n = std::log(m1 / (ell_N(f2, ellg) * std::cos(f2))) / (isolat(f2, ellg) - q1);
        phi0 = std::asin(n);
    } else {
        return kLambBadMode;
    }
    const double q0 = isolat(phi0, ellg), N0 = ell_N(phi0, ellg);
    // Mode 2 reduces the scale so that it is k0 on both standard parallels.
    const double F = mode == 1 ? k0 : k0 * m1 / (N0 * std::cos(phi0)) * std::exp(n * (q1 - q0));
    // Written as a negated condition so that NaN is refused too. It precedes the first write to p,
    // which stays unchanged on failure, and n > 0 keeps tan(phi0) away from zero.
    if (!(std::isfinite(n) && n > 0.0 && std::isfinite(F) && F != 0.0)) return kLambBadCone;
    p.mode = mode;
    p.phi1_deg = phi1;
    p.phi2_deg = mode == 2 ? phi2 : 0.0;
    p.phi0 = phi0;
    p.rho0 = N0 / std::tan(phi0);
    p.q0 = q0;
    p.n = n;
    p.F = F;
    p.lambda0 = deg2rad(lambda0);
    p.false_northing = false_northing;
    p.false_easting = false_easting;
    p.n0_cos0 = N0 * std::cos(phi0);
    p.phiF = deg2rad(phiF);
    if (p.phiF != 0.0) {
        // Shift the northing so that (phiF, lambda0) lands on the given false northing.
        const LambPoint origin = lamb_BLh2HRh(p.phiF, p.lambda0, 0.0, p, ellg);
        // The trial point includes the old false northing: if that is 100 and the point lands on
        // 130, the new value is 2 * 100 - 130 = 70, which moves the point to 100. The other
        // members must be set before this call.
        p.false_northing = 2.0 * false_northing - origin.x;
    }
    return 0;
}

int lamb_init_from_record(const DB_pjc& pjc, const double ellg[11], LambPar& p) {
    const int variant = pjc.force_strip, code = pjc.pjc_strip, two = 2;
    const double lat0 = pjc.lat0, scale = pjc.pjc_scale;
    double lat2 = 0.0, phiF = 0.0, k0 = scale == 0.0 ? 1.0 : scale;
    const int mode = variant == 2 || variant == 3 ? 2 : 1;
    if (mode == 2) _cdecl_lamb_l2d(&two, &code, &lat0, &lat2);
    if (variant == 3) {
        // The scale member carries the latitude of false origin in degrees here, so it must not
        // act as a scale as well. A value of 0 means no false origin.
        phiF = scale;
        k0 = 1.0;
    }
    return lamb_init(mode, lat0, lat2, phiF, pjc.lon0, pjc.false_northing, pjc.false_easting, k0,
                     ellg, p);
}

LambPoint lamb_BLh2HRh(double B, double L, double h, const LambPar& p, const double ellg[11]) {
    const double q = isolat(B, ellg);
    const double rho = p.rho0 * std::exp(-p.n * (q - p.q0));
    const double theta = p.n * longitude_offset(L, p.lambda0);
    // Uses 1 - cos(theta) = 2 sin(theta / 2)^2.
    const double s = std::sin(theta / 2.0);
    // rho0 - rho cos(theta), free of the cancellation near the central meridian.
    const double H = p.F * (2.0 * rho * s * s + p.rho0 - rho) + p.false_northing;
    const double R = p.F * rho * std::sin(theta) + p.false_easting;
    return {H, R, h, point_scale(B, q, p, ellg), theta};
}

LambPoint lamb_HRh2BLh(double H, double R, double h, const LambPar& p, const double ellg[11]) {
    const double u = (H - p.false_northing) / p.F;
    const double v = (R - p.false_easting) / p.F;
    // With the offsets and F removed, v is rho sin(theta) and rho0 - u is rho cos(theta).
    const double theta = std::atan2(v, p.rho0 - u);
    const double L = theta / p.n + p.lambda0;
    // The radius without dividing by cos(theta).
    const double rho = p.rho0 - u + v * std::tan(theta / 2.0);
    // Solves rho = rho0 exp(-n (q - q0)) for q, the inverse of the radius formula in lamb_BLh2HRh.
    const double q = p.q0 - (std::log(rho) - std::log(p.rho0)) / p.n;
    const double B = latiso(q, ellg);
    return {B, L, h, point_scale(B, q, p, ellg), theta};
}

}  // namespace datumcalc
