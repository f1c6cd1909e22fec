// Geographic (B, L, h) to cartesian coordinates on the system's ellipsoid and
// back. Geographic sigmas are metric along north, east and up, so the
// Jacobians are the local axes themselves.
#include <cmath>

#include "accuracy.h"
#include "ellipsoid.h"

using namespace datumcalc;

namespace {

// The latitude of a point off the centre, as its sine and cosine, and the
// height: cos B = kp / r with r = |(Z, kp)|, so B = atan2(Z, kp).
struct GeocentricLatitude {
    double sin_b, cos_b, kp;
    double h;  // metres
};

// The fixed-point iteration B = atan2(Z, k p), k = 1 - N e^2 / (N + h), from
// h = 0 and k = 1 - e^2, each pass taking h from p / cos B - N where p > |Z|
// and from Z / sin B - N (1 - e^2) elsewhere, until |B - B_prev| <= 1e-14 and
// |h - h_prev| <= 1e-7 or 21 passes. The latitude is carried as k: then
// sin B = Z / r, cos B = k p / r, and with q = r sqrt(1 - e^2 sin^2 B) the
// radius N is a r / q, so a pass costs two square roots and no trigonometric
// call. B - B_prev is tested through its sine Z p (k_prev - k) / (r r_prev).
// A turn by half a revolution, which the sine does not see, needs k to change
// sign, which happens only where p > |Z| within about a e^2 (43 km) of the
// centre; there p / cos B changes sign with it, and the height test sees h
// move.
GeocentricLatitude iterate_latitude(double p, double Z, const Ellg& g) {
    const double a = g[0], e2 = g[3];
    const double ae2 = a * e2, Z2 = Z * Z, p2 = p * p;
    const bool equatorial = p > std::fabs(Z);
    double k = 1.0 - e2, h = 0.0;
    double r2 = Z2 + k * k * p2, r = std::sqrt(r2);
    constexpr int kMaxPasses = 21;
    for (int pass = 1; pass <= kMaxPasses; ++pass) {
        const double h_prev = h, k_prev = k, r_prev = r;
        const double q = std::sqrt(r2 - e2 * Z2);
        const double a_q = a / q;  // N / r
        if (equatorial) {
            h = r / k - a_q * r;     // p / cos B - N
            k = 1.0 - e2 * k * a_q;  // N + h = r / k_prev
        } else {
            h = r - (1.0 - e2) * a_q * r;  // Z / sin B - N (1 - e^2)
            k = q / (q + ae2);             // N + h = r + N e^2
        }
        r2 = Z2 + k * k * p2;
        r = std::sqrt(r2);
        const double radii = r * r_prev;
        if (std::fabs(Z * p * (k_prev - k)) <= 1e-14 * radii && std::fabs(h - h_prev) <= 1e-7)
            break;
    }
    return {Z / r, k * p / r, k * p, h};
}

}  // namespace

extern "C" {

int tr_BLh2XYZ(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out, double* jac) {
    const Ellg g = load_ellg(*sys);
    const double B = in->x, L = in->y, h = in->z;
    // One sine and cosine of each angle serve the position and the axes.
    const double sb = std::sin(B), cb = std::cos(B), sl = std::sin(L), cl = std::cos(L);
    const double e2 = g[3];
    const double N = g[0] / std::sqrt(1.0 - e2 * sb * sb);  // ell_N with the sine at hand
    double axes[9];
    if (jac || carries_accuracy(*in)) neu_axes(sb, cb, sl, cl, axes);
    finish_conversion(*in, (N + h) * cb * cl, (N + h) * cb * sl, ((1.0 - e2) * N + h) * sb, axes,
                      out, jac);
    return 0;
}

int tr_XYZ2BLh(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out, double* jac) {
    const Ellg g = load_ellg(*sys);
    const double X = in->x, Y = in->y, Z = in->z;
    const double p = std::sqrt(X * X + Y * Y);
    double B = 0.0, L = 0.0, h = -g[0];
    // Latitude and longitude as sines and cosines, for the axes.
    double sb = 0.0, cb = 1.0, sl = 0.0, cl = 1.0;
    if (!(std::fabs(p) < 1e-5 && std::fabs(Z) < 1e-5)) {
        const GeocentricLatitude lat = iterate_latitude(p, Z, g);
        h = lat.h;
        sb = lat.sin_b;
        cb = lat.cos_b;
        B = std::atan2(Z, lat.kp);
        if (p > 0.0) {
            L = std::atan2(Y, X);
            sl = Y / p;
            cl = X / p;
        }
    }
    // A position alone (no Jacobian asked, no sigmas to carry) needs no axes.
    double j[9];
    if (jac || carries_accuracy(*in)) {
        double axes[9];
        neu_axes(sb, cb, sl, cl, axes);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) j[3 * c + r] = axes[3 * r + c];
    }
    finish_conversion(*in, B, L, h, j, out, jac);
    return 0;
}
}
