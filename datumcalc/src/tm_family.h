// Transverse projections of the ellipsoid on the meridian-arc series:
// Gauss-Krueger (3-degree strips, scale 1), UTM (6-degree zones, 0.9996),
// the transverse Mercator with an origin, and Cassini-Soldner.
//
// Angles are radians and lengths metres unless a name says otherwise.
// Projected points are northing first (H, R). Every ellg is the 11 derived
// constants of an ellipsoid (ellipsoid.h). The point scale k and the meridian
// convergence gamma (radians, positive east of the central meridian in the
// northern hemisphere) are those of the point that was converted.
#pragma once

#include "datumcalc.h"
#include "sine_cosine.h"

namespace datumcalc {

// Meridian arc from the equator (metres) of a latitude phi (radians, within
// [-pi/2, pi/2]).
double rmllat(double phi, const double ellg[11]);
// The same with the latitude's sine and cosine at hand.
double rmllat(double phi, SinCos sc, const double ellg[11]);
// Latitude (radians) whose meridian arc is G (metres, within the quarter
// meridian): a series and one Newton step, better than 1e-12 rad up to 85
// degrees.
double rlatml(double G, const double ellg[11]);
// rlatml's latitude with its sine and cosine, from one library sine and
// cosine.
struct Footpoint {
    double phi;
    SinCos sc;
};
Footpoint footpoint(double G, const double ellg[11]);

// A converted point: (H, R) northing and easting in metres, or (B, L) in
// radians, with the point scale k and the convergence gamma (radians).
struct TmPoint {
    double x, y;
    double k, gamma;
};

// The series about the central meridian lambda0 (radians); x is unscaled and
// counted from the equator, y from the central meridian. The forward series
// takes L - lambda0 within half a turn of the central meridian, so a
// longitude given in [pi, 2 pi) or across the antimeridian is on its own side.
// Good within a few degrees of lambda0.
TmPoint tm_series_fwd(double B, double L, double lambda0, const double ellg[11]);
TmPoint tm_series_inv(double x, double y, double lambda0, const double ellg[11]);

// Gauss-Krueger. force_strip 0: the strip (central meridian 3 * strip
// degrees) is chosen from L, counted in [0, 360) degrees, and stored in
// `strip`; otherwise `strip` is used as given. The easting carries the strip:
// R = strip * 1000000 + 500000 + y.
TmPoint gk_BLh2HRh(double B, double L, const double ellg[11], int force_strip, int& strip);
// The strip comes from the easting's millions; its central meridian is
// 3 * strip degrees, less 360 above 180.
TmPoint gk_HRh2BLh(double H, double R, const double ellg[11]);

// UTM, northern zone numbering throughout (negative northings in the south).
// force_strip 0: the zone (central meridian (zone - 30) * 6 - 3 degrees) is
// chosen from L and stored in `zone`; otherwise `zone` is used as given.
// R = zone * 1000000 + 500000 + 0.9996 y; k includes the 0.9996.
TmPoint utm_BLh2HRh(double B, double L, const double ellg[11], int force_strip, int& zone);
TmPoint utm_HRh2BLh(double H, double R, const double ellg[11]);

// Origin of a transverse Mercator: G0 the meridian arc (metres) of the
// latitude of origin, lambda0 the central meridian (radians).
struct TmOrigin {
    double G0, lambda0;
};
// lat0, lon0 in degrees.
TmOrigin tm_origin(double lat0, double lon0, const double ellg[11]);

// Transverse Mercator about an origin: H = (x - G0) k0 + false_northing,
// R = k0 y + false_easting (metres); k0 the scale on the central meridian,
// k includes it. A k0 of 0 is not refused and gives degenerate numbers.
TmPoint tm_BLh2HRh(double B, double L, const TmOrigin& origin, double false_northing,
                   double false_easting, double k0, const double ellg[11]);
TmPoint tm_HRh2BLh(double H, double R, const TmOrigin& origin, double false_northing,
                   double false_easting, double k0, const double ellg[11]);

// Constants of a Soldner system: the origin's meridian arc M0 (metres) and
// meridian lambda0 (radians), the offsets (metres), and the inverse's arc
// divisor (metres) and footpoint coefficients.
struct SoldnerPar {
    double M0, lambda0;
    double false_northing, false_easting;
    double mu_divisor;
    double f2, f4, f6, f8;
};
// From lat0, lon0 (degrees), false_northing and false_easting of the record.
SoldnerPar soldner_init(const DB_pjc& pjc, const double ellg[11]);

// A Soldner point: (H, R) or (B, L) and the height, carried unchanged.
// Soldner has no analytic scale or convergence here.
struct SoldnerPoint {
    double x, y, z;
};

// The forward is good to 0.01 mm within 40 km of the origin. The inverse's
// footpoint rests on another arc series than the forward's meridian arc, so
// the inverse and a round trip are good to about 0.1 mm (0.06 mm there).
SoldnerPoint soldner_BLh2HRh(double B, double L, double h, const SoldnerPar& p,
                             const double ellg[11]);
SoldnerPoint soldner_HRh2BLh(double H, double R, double h, const SoldnerPar& p,
                             const double ellg[11]);

}  // namespace datumcalc
