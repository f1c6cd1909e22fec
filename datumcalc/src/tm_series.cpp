/*
 * Converts between geographic coordinates and unscaled transverse coordinates by power series, in
 * the longitude difference one way and in y over the normal radius the other. The forward starts
 * from the meridian arc of the latitude, the inverse from the latitude that has the given arc, and
 * both add corrections that vanish on the central meridian. Origin shift, offsets and scale are
 * left to callers such as tm_BLh2HRh, which also multiplies k by its own scale.
 */
#include <cmath>

#include "ellipsoid.h"
#include "longitude.h"
#include "tm_family.h"

// Divisions by the series' constant denominators are written as products
// with their reciprocals: a division costs as much as several terms.
namespace datumcalc {

TmPoint tm_series_fwd(double B, double L, double lambda0, const double ellg[11]) {
    // Reduced to half a turn: beyond it the series would run into nonsense.
    const double l = longitude_offset(L, lambda0);
    const SinCos sc = sin_cos(B);
    const double s = sc.s, c = sc.c, t = s / c;
    const double c2 = c * c, t2 = t * t, t4 = t2 * t2, t6 = t4 * t2;
    // eta2 is the squared second eccentricity times the squared cosine, so every eta term drops
    // out on a sphere.
    const double eta2 = ellg[5] * c2, eta4 = eta2 * eta2;
    const double N = ellg[0] / std::sqrt(1.0 - ellg[3] * s * s);  // ell_N with the sine at hand
    const double l2 = l * l, l3 = l2 * l, l4 = l2 * l2, l5 = l4 * l, l6 = l4 * l2, l7 = l6 * l,
                 l8 = l4 * l4;

    const double a2 = N * t * c2 / 2.0;
    // a4 to a8 build on a2, which already holds a factor 1/2: the 1/12 here stands for 1/24 in
    // all, the 1/360 for 1/720 and the 1/20160 for 1/40320.
    const double a4 = a2 * c2 * (5.0 - t2 + 9.0 * eta2 + 4.0 * eta4) * (1.0 / 12.0);
    const double a6 =
        a2 * c2 * c2 * (61.0 - 58.0 * t2 + t4 + 270.0 * eta2 - 330.0 * t2 * eta2) * (1.0 / 360.0);
    const double a8 =
        a2 * c2 * c2 * c2 * (1385.0 - 3111.0 * t2 + 543.0 * t4 - t6) * (1.0 / 20160.0);

    const double b1 = N * c;
    const double b3 = b1 * c2 * (1.0 - t2 + eta2) * (1.0 / 6.0);
    const double b5 =
        b1 * c2 * c2 * (5.0 - 18.0 * t2 + t4 + (14.0 - 58.0 * t2) * eta2) * (1.0 / 120.0);
    const double b7 = b1 * c2 * c2 * c2 * (61.0 - 479.0 * t2 + 179.0 * t4 - t6) * (1.0 / 5040.0);

    const double g3 = s * c2 * (1.0 + 3.0 * eta2) * (1.0 / 3.0);
    const double g5 = s * c2 * c2 * (2.0 - t2) * (1.0 / 15.0);

    const double d2 = c2 * (1.0 + eta2) / 2.0;
    const double d4 = c2 * c2 * (5.0 - 4.0 * t2 + 14.0 * eta2 - 28.0 * t2 * eta2) * (1.0 / 24.0);

    TmPoint p;
    // x and k are even in l and y and gamma odd, so points mirrored about the central meridian
    // share x and k. At l = 0 the result is the bare arc, y = 0, k = 1 and gamma = 0.
    p.x = rmllat(B, sc, ellg) + a2 * l2 + a4 * l4 + a6 * l6 + a8 * l8;
    p.y = b1 * l + b3 * l3 + b5 * l5 + b7 * l7;
    p.k = 1.0 + d2 * l2 + d4 * l4;
    p.gamma = s * l + g3 * l3 + g5 * l5;
    return p;
}

TmPoint tm_series_inv(double x, double y, double lambda0, const double ellg[11]) {
    const Footpoint f = footpoint(x, ellg);
    const double phif = f.phi, s = f.sc.s, c = f.sc.c;
    const double inv_c = 1.0 / c, t = s * inv_c;
    const double t2 = t * t, t4 = t2 * t2, t6 = t4 * t2;
    const double eta2 = ellg[5] * c * c, eta4 = eta2 * eta2;
    const double u = y * std::sqrt(1.0 - ellg[3] * s * s) * (1.0 / ellg[0]);  // y / ell_N
    const double u2 = u * u, u3 = u2 * u, u4 = u2 * u2, u5 = u4 * u, u6 = u4 * u2, u7 = u6 * u,
                 u8 = u4 * u4;

    // The foot on the central meridian lies poleward of the point, so the leading correction has
    // the opposite sign to t and pulls the latitude back towards the equator.
    const double p2 = -t * (1.0 + eta2) / 2.0;
    const double p4 =
        t * (5.0 + 3.0 * t2 + 6.0 * eta2 - 6.0 * t2 * eta2 - 3.0 * eta4 - 9.0 * t2 * eta4) *
        (1.0 / 24.0);
    const double p6 =
        -t * (61.0 + 90.0 * t2 + 45.0 * t4 + 107.0 * eta2 - 162.0 * t2 * eta2 - 45.0 * t4 * eta2) *
        (1.0 / 720.0);
    const double p8 = t * (1385.0 + 3633.0 * t2 + 4095.0 * t4 + 1575.0 * t6) * (1.0 / 40320.0);

    // The longitude terms all carry 1 / cos of the footpoint latitude and grow without bound
    // towards the poles.
    const double q1 = inv_c;
    const double q3 = -(1.0 + 2.0 * t2 + eta2) * (q1 * (1.0 / 6.0));
    const double q5 =
        (5.0 + 28.0 * t2 + 24.0 * t4 + 6.0 * eta2 + 8.0 * t2 * eta2) * (q1 * (1.0 / 120.0));
    const double q7 = -(61.0 + 662.0 * t2 + 1320.0 * t4 + 720.0 * t6) * (q1 * (1.0 / 5040.0));

    TmPoint p;
    p.x = phif + p2 * u2 + p4 * u4 + p6 * u6 + p8 * u8;
    p.y = lambda0 + q1 * u + q3 * u3 + q5 * u5 + q7 * u7;
    // For u = 0.02, some 127 km from the meridian, the square term gives about 0.0002, so k is
    // near 1.0002.
    p.k = 1.0 + (1.0 + eta2) * u2 / 2.0 + (1.0 + 6.0 * eta2) * u4 * (1.0 / 24.0);
    p.gamma = t * u - t * (1.0 + t2 - eta2) * u3 * (1.0 / 3.0) +
              t * (2.0 + 5.0 * t2 + 3.0 * t4) * u5 * (1.0 / 15.0);
    return p;
}

}  // namespace datumcalc
