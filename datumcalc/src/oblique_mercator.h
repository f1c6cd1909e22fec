// Oblique Mercator projection of the ellipsoid (Hotine): variant 0 has its
// false origin at the natural origin, variants 1 and 2 at the projection
// centre (2: the central line's azimuth is exactly 90 degrees).
#pragma once

#include "datumcalc.h"

namespace datumcalc {

// The constants of one set-up, in the order callers have always seen them.
// A, B and H are the constants of the Hotine formulas.
struct OmPar {
    double A, B, H;
    double lambda0;  // longitude of the natural origin, radians
    double cos_gamma0, sin_gamma0;
    double uc;  // offset of the projection centre along the central line
    double cos_gammac, sin_gammac;
    double e, e2, e4, e6, e8;
    double phic;
    double false_easting, false_northing;
    double kc;
    double alpha_minus_gamma;  // alphac - gammac
};

inline constexpr int kOmVariantNaturalOrigin = 0;
inline constexpr int kOmVariantCentre = 1;
inline constexpr int kOmVariantCentreExact90 = 2;

inline constexpr int kOmBadConstants = -10;

// a metres, e first eccentricity; angles radians. Returns 0, or
// kOmBadConstants when kc or the centre make the constants degenerate (not
// finite, or A = 0), which would turn every point into not-a-number.
int om_init(double a, double e, double phic, double lambdac, double kc, double alphac,
            double gammac, double false_easting, double false_northing, int variant, OmPar& p);

// The set-up of a record of id 8 or 9 with the angles of its packed codes;
// variant receives 0 for id 9, 2 for id 8 with an azimuth of exactly 90
// degrees, else 1. Returns om_init's code.
int om_init_from_record(const DB_pjc& pjc, const double ellg[11], OmPar& p, int& variant);

struct OmPoint {
    double x, y, z;
};

// (B, L) radians to northing and easting; h is carried.
OmPoint om_BLh2HRh(double B, double L, double h, const OmPar& p, int variant);
OmPoint om_HRh2BLh(double H, double R, double h, const OmPar& p, int variant);

}  // namespace datumcalc
