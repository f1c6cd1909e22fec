// Lambert conformal conic projection of the ellipsoid with one or two
// standard parallels and an optional latitude of false origin.
#pragma once

#include "datumcalc.h"

namespace datumcalc {

// The constants of one set-up, in the order callers have always seen them.
struct LambPar {
    double mode;            // 1 one standard parallel, 2 two
    double phi1_deg;        // first or only standard parallel
    double phi2_deg;        // second standard parallel (0 in mode 1)
    double phi0;            // radians: parallel where the cone touches
    double rho0;            // N(phi0) / tan(phi0)
    double q0;              // isometric latitude of phi0
    double n;               // cone constant
    double F;               // factor on the radius, holds k0
    double lambda0;         // radians
    double false_northing;  // after the shift to the latitude of false origin
    double false_easting;
    double n0_cos0;  // N(phi0) cos(phi0)
    double phiF;     // radians, latitude of false origin (0: none)
};

inline constexpr int kLambBadLatitude = -110;  // |phi1| >= 90 degrees
inline constexpr int kLambBadMode = -100;      // mode neither 1 nor 2
inline constexpr int kLambBadCone = -120;      // cone constant not finite and positive

// Angles in degrees; k0 the scale factor. Refuses cones that do not open to
// the north with a finite cone constant (equal parallels, phi1 = 0, southern
// cones): their constants would be infinite or not a number.
int lamb_init(int mode, double phi1, double phi2, double phiF, double lambda0,
              double false_northing, double false_easting, double k0, const double ellg[11],
              LambPar& p);

// The set-up of a record of id 4. force_strip 2: two standard parallels
// (lat0 and the one packed in pjc_strip); 3: the same with the latitude of
// false origin in pjc_scale and scale 1; otherwise one parallel, lat0.
// A pjc_scale of 0 counts as 1. Returns lamb_init's code.
int lamb_init_from_record(const DB_pjc& pjc, const double ellg[11], LambPar& p);

// A projected or geographic point with the point scale k (including F) and
// the meridian convergence gamma (radians, positive east of lambda0).
struct LambPoint {
    double x, y, z;
    double k, gamma;
};

// (B, L) radians to northing H and easting R; h is carried.
LambPoint lamb_BLh2HRh(double B, double L, double h, const LambPar& p, const double ellg[11]);
LambPoint lamb_HRh2BLh(double H, double R, double h, const LambPar& p, const double ellg[11]);

}  // namespace datumcalc
