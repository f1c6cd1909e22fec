// Derived ellipsoid constants and the elementary functions of a latitude
// that the conversions and projections share.
//
// ellg (11 values, metres where dimensioned): 0 a, 1 b, 2 e, 3 e^2, 4 e',
// 5 e'^2, 6 f, 7 polar radius of curvature c, 8 n, 9 m, 10 b/a.
#pragma once

#include <array>

#include "datumcalc.h"

namespace datumcalc {

using Ellg = std::array<double, 11>;

// Derives ellg from a (metres) and one shape parameter p chosen by ip:
// 1 p = b, 2 p = e, 3 p = e^2, 4 p = f. Another ip prints a diagnostic and
// treats the ellipsoid as a sphere.
void INELL(double a, double p, int ip, double ellg[11]);

// Ellipsoid step of filling a system: guards a degenerate axis (0 or beyond
// 1e20 becomes 1e-5 m) and inverse flattening (0 or beyond 1e20 is a sphere).
int fill_ell(const DB_ell& ell, double ellg[11]);

// ellg of a filled system, copied out of the packed record.
Ellg load_ellg(const LUSK_SYS_DTM& sys);

// Functions of a latitude phi (radians).
double ell_W(double phi, const double ellg[11]);
double ell_V(double phi, const double ellg[11]);
double ell_N(double phi, const double ellg[11]);  // metres
double ell_M(double phi, const double ellg[11]);  // metres
// Isometric latitude.
double isolat(double phi, const double ellg[11]);
// Latitude (radians) of an isometric latitude q, by Newton iteration, to
// 1e-13 in q. Stops
// after kLatisoMaxPasses passes with the last latitude, so values beyond what
// isolat reaches near the poles cannot hang.
double latiso(double q, const double ellg[11]);
inline constexpr int kLatisoMaxPasses = 100;

// tan(pi/4 - chi/2) of the conformal latitude chi of phi (radians): the
// conformal t of the conic and azimuthal projections, 0 at the north pole.
double conformal_t(double phi, double e);

// Geodetic latitude (radians) of the conformal latitude chi, by the series in
// e^2, e^4, e^6 and e^8 (good to about 1e-12 rad).
double latitude_of_conformal(double chi, double e2, double e4, double e6, double e8);

// Local axes at latitude B and longitude L, given by their sines and cosines
// (the caller has them at hand): axes receives the columns north, east, up
// (column-major 3 x 3).
void neu_axes(double sb, double cb, double sl, double cl, double axes[9]);

}  // namespace datumcalc
