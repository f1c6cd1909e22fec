// Polar stereographic projection, north or south by the sign of phic.
#include <cmath>

#include "constants.h"
#include "ellipsoid.h"
#include "stereographic.h"

namespace datumcalc {

namespace {

// Zero counts as north, in agreement with the phic >= 0 test in pstereo_init.
double sign_of(double v) {
    return v < 0.0 ? -1.0 : 1.0;
}

// The conformal t of a latitude, counted from the pole of the projection's
// hemisphere.
double conformal_t(double phi, double e, bool north) {
    // Mirroring a southern latitude makes t zero at the projection's own pole in either
    // hemisphere. The qualified name is needed because this three-argument overload hides the
    // two-argument one.
    return datumcalc::conformal_t(north ? phi : -phi, e);
}

bool finite_positive(double v) {
    return std::isfinite(v) && v > 0.0;
}

}  // namespace

int pstereo_init(double a, double e, int variant, double phic, double lambda0, double k0,
                 double false_easting, double false_northing, PstereoPar& p) {
    if (variant != kPstereoVariantA && variant != kPstereoVariantB && variant != kPstereoVariantC)
        return kStereoBadConstants;
    const double e2 = e * e;
    // Built in a local record and copied to p at the end, so a refusal leaves the caller's
    // constants as they were. For variant A, mF, tF and rhoF stay zero.
    PstereoPar q{};
    q.variant = variant;
    q.phic = phic;
    q.lambda0 = lambda0;
    q.k0 = k0;
    q.false_easting = false_easting;
    q.false_northing = false_northing;
    q.a = a;
    q.e = e;
    q.s = std::sqrt(std::pow(1.0 + e, 1.0 + e) * std::pow(1.0 - e, 1.0 - e));
    q.e2 = e2;
    q.e4 = e2 * e2;
    q.e6 = q.e4 * e2;
    q.e8 = q.e4 * q.e4;
    if (variant == kPstereoVariantA) {
        q.k0p = k0;
    } else {
        const double s = std::sin(phic);
        q.mF = std::cos(phic) / std::sqrt(1.0 - e2 * s * s);
        q.tF = conformal_t(phic, e, phic >= 0.0);
        q.rhoF = a * q.mF;
        // Scale at the pole that makes the parallel phic true to scale; the k0 argument does not
        // enter. On a sphere with phic = 60 degrees, mF = 0.5, s = 1 and tF = 0.268, so k0p =
        // 0.933.
        q.k0p = q.mF * q.s / (2.0 * q.tF);
        // A standard parallel at the pole leaves tF = 0.
        if (!(finite_positive(q.tF) && finite_positive(q.rhoF))) return kStereoBadConstants;
    }
    // For variant A this is the check that refuses a zero, negative or non-finite k0.
    if (!finite_positive(q.k0p)) return kStereoBadConstants;
    p = q;
    return 0;
}

int pstereo_init_from_record(const DB_pjc& pjc, const double ellg[11], PstereoPar& p,
                             int& variant) {
    // force_strip serves as the variant switch for the other id: 0 selects A, anything else B.
    if (pjc.pjc_id == 12)
        variant = kPstereoVariantC;
    else
        variant = pjc.force_strip == 0 ? kPstereoVariantA : kPstereoVariantB;
    return pstereo_init(ellg[0], ellg[2], variant, deg2rad(pjc.lat0), deg2rad(pjc.lon0),
                        pjc.pjc_scale, pjc.false_easting, pjc.false_northing, p);
}

int pstereo_BLh2HRh(double B, double L, double h, const PstereoPar& p, int variant,
                    StereoPoint& out) {
    if (variant != p.variant) {
        out = {0.0, 0.0, h, 0.0, 0.0};
        return kPstereoWrongVariant;
    }
    const double sigma = sign_of(p.phic);
    const double t = conformal_t(B, p.e, sigma > 0.0);
    // Not reduced to half a turn: only its sine and cosine are used, so whole turns drop out.
    const double dl = L - p.lambda0;
    double rho, shift;
    if (variant == kPstereoVariantC) {
        // On the standard parallel t = tF and rho = rhoF, so with the shift the false origin lies
        // where that parallel meets the central meridian. In the other variants it lies at the
        // pole.
        rho = p.rhoF * t / p.tF;
        shift = p.rhoF;
    } else {
        rho = 2.0 * p.a * p.k0p * t / p.s;
        shift = 0.0;
    }
    out = {p.false_northing - sigma * (rho * std::cos(dl) - shift),
           p.false_easting + rho * std::sin(dl), h, p.k0p, 0.0};
    return 0;
}

int pstereo_HRh2BLh(double H, double R, double h, const PstereoPar& p, int variant,
                    StereoPoint& out) {
    if (variant != p.variant) {
        out = {0.0, 0.0, h, 0.0, 0.0};
        return kPstereoWrongVariant;
    }
    const double sigma = sign_of(p.phic);
    const double dE = R - p.false_easting, dN = H - p.false_northing;
    // rho cos(L - lambda0), from the pole towards the central meridian.
    double toward, t;
    if (variant == kPstereoVariantC) {
        // Solves the forward northing for rho cos(dl), using sigma * sigma = 1.
        toward = p.rhoF - sigma * dN;
        t = std::hypot(dE, toward) * p.tF / p.rhoF;
    } else {
        // In the north dN = 0 gives -0.0 here, for which atan2(0, -0.0) would return pi; the
        // toward >= 0 test below accepts -0.0 and keeps lambda0.
        toward = -sigma * dN;
        t = std::hypot(dE, toward) * p.s / (2.0 * p.a * p.k0p);
    }
    // t = 0 gives the pole of the projection's own hemisphere, since sigma restores the sign
    // removed by the mirroring.
    const double chi = sigma * (2.0 * std::atan(1.0) - 2.0 * std::atan(t));
    const double B = latitude_of_conformal(chi, p.e2, p.e4, p.e6, p.e8);
    // On the central meridian the near side and the pole give lambda0 itself;
    // the far side lies half a turn away.
    const double L = dE == 0.0 && toward >= 0.0 ? p.lambda0 : p.lambda0 + std::atan2(dE, toward);
    // The scale returned is the one at the pole and the convergence is a plain 0; neither is
    // computed for the point.
    out = {B, L, h, p.k0p, 0.0};
    return 0;
}

}  // namespace datumcalc
