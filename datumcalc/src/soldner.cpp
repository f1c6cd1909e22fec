// Cassini-Soldner projection about an origin: the forward on the meridian
// arc, the inverse on a footpoint series of its own.
#include <cmath>

#include "constants.h"
#include "ellipsoid.h"
#include "longitude.h"
#include "tm_family.h"

namespace datumcalc {

// What depends only on the origin and the ellipsoid is worked out here once, so both conversions
// must be given the same ellg as this call.
SoldnerPar soldner_init(const DB_pjc& pjc, const double ellg[11]) {
    const double a = ellg[0], e2 = ellg[3], e4 = e2 * e2, e6 = e4 * e2;
    const double r = std::sqrt(1.0 - e2);
    // e1 is the small parameter of the footpoint series. On a sphere e2 is 0, so r = 1, e1 = 0, f2
    // to f8 vanish and mu_divisor is simply a.
    const double e1 = (1.0 - r) / (1.0 + r), e12 = e1 * e1, e13 = e12 * e1, e14 = e13 * e1;
    SoldnerPar p;
    p.M0 = rmllat(deg2rad(pjc.lat0), ellg);
    p.lambda0 = deg2rad(pjc.lon0);
    p.false_northing = pjc.false_northing;
    p.false_easting = pjc.false_easting;
    p.mu_divisor = a * (1.0 - e2 / 4.0 - 3.0 * e4 / 64.0 - 5.0 * e6 / 256.0);
    p.f2 = 3.0 * e1 / 2.0 - 27.0 * e13 / 32.0;
    p.f4 = 21.0 * e12 / 16.0 - 55.0 * e14 / 32.0;
    p.f6 = 151.0 * e13 / 96.0;
    p.f8 = 1097.0 * e14 / 512.0;
    return p;
}

SoldnerPoint soldner_BLh2HRh(double B, double L, double h, const SoldnerPar& p,
                             const double ellg[11]) {
    const double e2 = ellg[3];
    const double c = std::cos(B), t = std::tan(B);
    const double N = ell_N(B, ellg), T = t * t, C = e2 * c * c / (1.0 - e2);
    // Within half a turn of the origin's meridian, as every longitude here.
    const double A = longitude_offset(L, p.lambda0) * c;
    const double A2 = A * A, A3 = A2 * A, A4 = A2 * A2, A5 = A4 * A;
    const double R = N * (A - T * A3 / 6.0 - (8.0 - T + 8.0 * C) * T * A5 / 120.0);
    // The perpendicular from the point meets the origin's meridian poleward of B, so the arc gets
    // a correction with the sign of t. At A = 0 only the arc difference is left.
    const double H = rmllat(B, ellg) - p.M0 + N * t * (A2 / 2.0 + (5.0 - T + 6.0 * C) * A4 / 24.0);
    return {H + p.false_northing, R + p.false_easting, h};
}

SoldnerPoint soldner_HRh2BLh(double H, double R, double h, const SoldnerPar& p,
                             const double ellg[11]) {
    const double a = ellg[0], e2 = ellg[3];
    // mu is the arc from the equator expressed as an angle, hence M0 is added back before the
    // division.
    const double mu = (H - p.false_northing + p.M0) / p.mu_divisor;
    const double phi1 = mu + p.f2 * std::sin(2.0 * mu) + p.f4 * std::sin(4.0 * mu) +
                        p.f6 * std::sin(6.0 * mu) + p.f8 * std::sin(8.0 * mu);
    const double s1 = std::sin(phi1), t1 = std::tan(phi1), T1 = t1 * t1;
    const double w2 = 1.0 - e2 * s1 * s1;
    const double N1 = a / std::sqrt(w2), R1 = a * (1.0 - e2) / std::pow(w2, 1.5);
    const double D = (R - p.false_easting) / N1;
    const double D2 = D * D, D3 = D2 * D, D4 = D2 * D2, D5 = D4 * D;
    const double B = phi1 - (N1 * t1 / R1) * (D2 / 2.0 - (1.0 + 3.0 * T1) * D4 / 24.0);
    // The division by the cosine makes this unusable at a pole. The sum is not reduced, so L can
    // pass pi when lambda0 lies close to it.
    const double L =
        p.lambda0 + (D - T1 * D3 / 3.0 + (1.0 + 3.0 * T1) * T1 * D5 / 15.0) / std::cos(phi1);
    return {B, L, h};
}

}  // namespace datumcalc
