// Stereographic projections of the ellipsoid: the oblique (double)
// stereographic through the conformal sphere, and the polar stereographic in
// its variants A (scale at the pole), B (true scale on a standard parallel)
// and C (B with the false origin on the standard parallel).
//
// Angles are radians and lengths metres; projected points are northing
// first (H, R), the height is carried unchanged.
#pragma once

#include "datumcalc.h"

namespace datumcalc {

// The constants of one oblique set-up, in the order callers have always
// seen them.
struct OstereoPar {
    double phi0, lambda0;  // origin, radians
    double k0;             // scale at the origin
    double Rc;             // radius of the conformal sphere, metres
    double n, c;           // constants of the conformal sphere
    double chi0;           // conformal latitude of the origin, radians
    double Lambda0;        // conformal longitude of the origin, radians
    double e;
    double sin_chi0, cos_chi0;
    double false_easting, false_northing;  // metres
    double e2;
};

// Refused set-up: the constants would not be finite (an origin at a pole)
// or the scale is not a finite positive number.
inline constexpr int kStereoBadConstants = -10;

// A converted point. k0 and convergence are the set-up's constant scale (the
// pole's scale k0' for the polar projection) and 0, not the values at the
// point: the covariance of these projections comes from a numeric Jacobian.
struct StereoPoint {
    double x, y, z;
    double k0, convergence;
};

// a semi-major axis (metres); e first eccentricity; phi0 in (-pi/2, pi/2)
// and lambda0 the origin (radians), southern origins included; k0 > 0.
// Returns 0 or kStereoBadConstants.
int ostereo_init(double a, double e, double phi0, double lambda0, double k0, double false_easting,
                 double false_northing, OstereoPar& p);
// The set-up of a record of id 10 (lat0, lon0 in degrees, pjc_scale, the
// offsets) on the ellipsoid ellg; returns ostereo_init's code.
int ostereo_init_from_record(const DB_pjc& pjc, const double ellg[11], OstereoPar& p);

// L is taken within half a turn of lambda0. The inverse iterates the
// latitude to 1e-10 rad, at most 21 times.
StereoPoint ostereo_BLh2HRh(double B, double L, double h, const OstereoPar& p);
StereoPoint ostereo_HRh2BLh(double H, double R, double h, const OstereoPar& p);

inline constexpr int kPstereoVariantA = 1;  // natural origin at the pole, scale k0 there
inline constexpr int kPstereoVariantB = 2;  // scale 1 on the standard parallel phiF
inline constexpr int kPstereoVariantC = 3;  // as B, false origin on phiF at lambda0

// The constants of one polar set-up, in the order callers have always seen
// them.
struct PstereoPar {
    double variant;  // 1, 2 or 3
    double phic;     // variant A: the pole (only its sign counts); B, C: phiF; radians
    double lambda0;  // radians
    double k0;       // the caller's scale
    double false_easting, false_northing;  // metres
    double a, e, s;                        // s = sqrt((1 + e)^(1 + e) (1 - e)^(1 - e))
    double e2, e4, e6, e8;
    double k0p;           // scale at the pole actually used
    double mF, tF, rhoF;  // at phiF (0 for variant A); rhoF metres
};

// A polar point converted with constants of another variant than expected.
inline constexpr int kPstereoWrongVariant = -1;

// a semi-major axis (metres); e first eccentricity; variant 1 to 3; phic
// north or south (radians, |phiF| < pi/2 for B and C); lambda0 radians; k0 > 0
// for variant A (unused by B and C). Returns 0 or kStereoBadConstants (also
// for an unknown variant).
int pstereo_init(double a, double e, int variant, double phic, double lambda0, double k0,
                 double false_easting, double false_northing, PstereoPar& p);
// The set-up of a record of id 11 (variant A when force_strip is 0, else B)
// or 12 (variant C), with lat0 as phic, lon0 (degrees), pjc_scale and the
// offsets, on the ellipsoid ellg. variant receives the variant used. Returns
// pstereo_init's code.
int pstereo_init_from_record(const DB_pjc& pjc, const double ellg[11], PstereoPar& p, int& variant);

// Return 0, or kPstereoWrongVariant with out = (0, 0, h) when `variant`
// differs from the one of p. The inverse returns lambda0 exactly for points
// on the central meridian on the near side of the pole and at the pole.
int pstereo_BLh2HRh(double B, double L, double h, const PstereoPar& p, int variant,
                    StereoPoint& out);
int pstereo_HRh2BLh(double H, double R, double h, const PstereoPar& p, int variant,
                    StereoPoint& out);

}  // namespace datumcalc
