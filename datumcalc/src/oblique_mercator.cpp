/*
 * Maps latitude and longitude to northing and easting and back through skew coordinates: u along
 * the oblique central line, v across it. om_init condenses the defining parameters into an OmPar,
 * which both conversions only read. The forward path finds u and v, then rotates them by gammac
 * and adds the false origin; the inverse undoes these steps in reverse order. OmPar does not store
 * the variant, so callers must pass the conversions the one used at set-up.
 */
#include "oblique_mercator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "constants.h"
#include "ellipsoid.h"
#include "longitude.h"

namespace datumcalc {

namespace {

// Zero counts as positive, so a centre on the equator takes the northern branch instead of losing
// its term.
double sign_of(double v) {
    return v < 0.0 ? -1.0 : 1.0;
}
// With the centre on the equator and an azimuth of 90 degrees, D is 1 up to rounding, so
// sin(alphac) / D can pass 1 and asin would give not-a-number.
double clamped_asin(double v) {
    return std::asin(std::clamp(v, -1.0, 1.0));
}
// asin of the argument that sets the natural origin's longitude. At an
// azimuth of 90 degrees the argument is exactly +-1, but comes out a rounding
// below it, which asin's infinite slope there turns into centimetres: such an
// argument gets the exact angle.
double natural_origin_angle(double argument, double alphac) {
    // One rounding step below 1, about 1.1e-16, shifts asin by about 1.5e-8 rad, some 9 cm on an
    // earth-sized ellipsoid.
    constexpr double kRounding = 4.0 * std::numeric_limits<double>::epsilon();
    if (std::fabs(alphac) == 2.0 * std::atan(1.0) || std::fabs(argument) >= 1.0 - kRounding)
        return sign_of(argument) * 2.0 * std::atan(1.0);
    return std::asin(argument);
}
// D * D - 1 is 0 for a centre on the equator and may round to just below it.
double root_or_zero(double v) {
    return v > 0.0 ? std::sqrt(v) : 0.0;
}

// tan(pi/4 - phi/2) / ((1 - e sin phi) / (1 + e sin phi))^(e/2)
// Variants 1 and 2 count u from the projection centre.
double centre_offset(const OmPar& p, int variant) {
    // Only the magnitude of uc is used; the sign comes from phic. The forward conversion subtracts
    // this value and the inverse adds it back.
    return variant == kOmVariantNaturalOrigin ? 0.0 : std::fabs(p.uc) * sign_of(p.phic);
}

}  // namespace

int om_init(double a, double e, double phic, double lambdac, double kc, double alphac,
            double gammac, double false_easting, double false_northing, int variant, OmPar& p) {
    const double e2 = e * e;
    const double sin_c = std::sin(phic), cos_c = std::cos(phic);
    const double B = std::sqrt(1.0 + e2 * std::pow(cos_c, 4) / (1.0 - e2));
    const double A = a * B * kc * std::sqrt(1.0 - e2) / (1.0 - e2 * sin_c * sin_c);
    const double t0 = conformal_t(phic, e);
    const double D = B * std::sqrt(1.0 - e2) / (cos_c * std::sqrt(1.0 - e2 * sin_c * sin_c));
    const double F = D + sign_of(phic) * root_or_zero(D * D - 1.0);
    const double H = F * std::pow(t0, B);
    const double G = (F - 1.0 / F) / 2.0;
    const double gamma0 = clamped_asin(std::sin(alphac) / D);
    const double lambda0 = lambdac - natural_origin_angle(G * std::tan(gamma0), alphac) / B;
    double uc = 0.0;
    // At 90 degrees the general formula below would divide by a cosine that is zero but for
    // rounding, so uc comes from the longitude difference instead.
    if (variant == kOmVariantCentreExact90 ||
        (variant == kOmVariantCentre && alphac == 2.0 * std::atan(1.0)))
        uc = A * (lambdac - lambda0);
    else if (variant == kOmVariantCentre)
        uc = A / B * std::atan(root_or_zero(D * D - 1.0) / std::cos(alphac)) * sign_of(phic);
    // H must be positive because the forward conversion takes its logarithm. A refused set-up
    // leaves p untouched.
    if (!(std::isfinite(A) && A != 0.0 && std::isfinite(H) && H > 0.0 && std::isfinite(lambda0) &&
          std::isfinite(uc)))
        return kOmBadConstants;
    // Filled by position: the order must follow the members of OmPar.
    p = OmPar{A,
              B,
              H,
              lambda0,
              std::cos(gamma0),
              std::sin(gamma0),
              uc,
              std::cos(gammac),
              std::sin(gammac),
              e,
              e2,
              e2 * e2,
              e2 * e2 * e2,
              e2 * e2 * e2 * e2,
              phic,
              false_easting,
              false_northing,
              kc,
              alphac - gammac};
    return 0;
}

int om_init_from_record(const DB_pjc& pjc, const double ellg[11], OmPar& p, int& variant) {
    int exact90 = 0;
    double alpha = 0.0, gamma = 0.0;
    // alpha and gamma go to om_init as delivered here, whereas lat0 and lon0 still pass through
    // deg2rad.
    _cdecl_convert_om_parameters_l2d(pjc.pjc_strip, pjc.force_strip, &exact90, &alpha, &gamma);
    if (pjc.pjc_id == 9)
        variant = kOmVariantNaturalOrigin;
    else
        variant = exact90 ? kOmVariantCentreExact90 : kOmVariantCentre;
    return om_init(ellg[0], ellg[2], deg2rad(pjc.lat0), deg2rad(pjc.lon0), pjc.pjc_scale, alpha,
                   gamma, pjc.false_easting, pjc.false_northing, variant, p);
}

OmPoint om_BLh2HRh(double B, double L, double h, const OmPar& p, int variant) {
    // S/T and 1/T through w = ln Q, which stay finite at the poles where Q is.
    const double w = std::log(p.H) - p.B * std::log(conformal_t(B, p.e));
    const double s_by_t = std::tanh(w), one_by_t = 1.0 / std::cosh(w);
    // B is above 1 on an ellipsoid, so a whole turn in L would not stay a whole turn after
    // scaling; the difference is reduced first.
    const double dl = p.B * longitude_offset(L, p.lambda0);
    const double V = std::sin(dl);
    const double U = s_by_t * p.sin_gamma0 - V * p.cos_gamma0 * one_by_t;
    const double v = p.A * std::log((1.0 - U) / (1.0 + U)) / (2.0 * p.B);
    // Both atan2 arguments carry the same positive factor 1/T, which leaves the angle and its
    // quadrant unchanged.
    const double u = p.A / p.B *
                         std::atan2(s_by_t * p.cos_gamma0 + V * p.sin_gamma0 * one_by_t,
                                    std::cos(dl) * one_by_t) -
                     centre_offset(p, variant);
    return {u * p.cos_gammac - v * p.sin_gammac + p.false_northing,
            v * p.cos_gammac + u * p.sin_gammac + p.false_easting, h};
}

OmPoint om_HRh2BLh(double H, double R, double h, const OmPar& p, int variant) {
    const double dn = H - p.false_northing, de = R - p.false_easting;
    const double v = de * p.cos_gammac - dn * p.sin_gammac;
    const double u = dn * p.cos_gammac + de * p.sin_gammac + centre_offset(p, variant);
    // A point on the central line has v = 0, hence Q = 1, S = 0 and T = 1.
    const double Q = std::exp(-p.B * v / p.A);
    const double S = (Q - 1.0 / Q) / 2.0, T = (Q + 1.0 / Q) / 2.0;
    const double V = std::sin(p.B * u / p.A);
    // |U| reaches 1 at the poles, where rounding may carry it beyond.
    const double U = std::clamp((V * p.cos_gamma0 + S * p.sin_gamma0) / T, -1.0, 1.0);
    // U = 1 makes the root infinite and t = 0, giving chi = pi/2; U = -1 makes t infinite and chi
    // = -pi/2.
    const double t = std::pow(p.H / std::sqrt((1.0 + U) / (1.0 - U)), 1.0 / p.B);
    const double chi = 2.0 * std::atan(1.0) - 2.0 * std::atan(t);
    const double phi = latitude_of_conformal(chi, p.e2, p.e4, p.e6, p.e8);
    // The result is not reduced to one turn: with lambda0 near the antimeridian it can lie beyond
    // pi.
    const double L =
        p.lambda0 - std::atan2(S * p.cos_gamma0 - V * p.sin_gamma0, std::cos(p.B * u / p.A)) / p.B;
    return {phi, L, h};
}

}  // namespace datumcalc
