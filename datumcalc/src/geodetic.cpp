// Geographic (B, L, h) to cartesian coordinates on the system's ellipsoid and
// back. Geographic sigmas are metric along north, east and up, so the
// Jacobians are the local axes themselves.
#include <cmath>

#include "accuracy.h"
#include "ellipsoid.h"

using namespace datumcalc;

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
    const double e2 = g[3];
    const double p = std::sqrt(X * X + Y * Y);
    double B = 0.0, L = 0.0, h = -g[0];
    if (!(std::fabs(p) < 1e-5 && std::fabs(Z) < 1e-5)) {
        h = 0.0;
        B = std::atan2(Z, (1.0 - e2) * p);
        constexpr int kMaxPasses = 21;
        for (int pass = 1; pass <= kMaxPasses; ++pass) {
            const double B_prev = B, h_prev = h;
            const double sb = std::sin(B_prev), cb = std::cos(B_prev);
            const double N = g[0] / std::sqrt(1.0 - e2 * sb * sb);  // ell_N
            // Divide by the larger of cos B and sin B to stay well conditioned.
            h = p > std::fabs(Z) ? p / cb - N : Z / sb - N * (1.0 - e2);
            B = std::atan2(Z, (1.0 - N * e2 / (N + h)) * p);
            if (std::fabs(B - B_prev) <= 1e-14 && std::fabs(h - h_prev) <= 1e-7) break;
        }
        L = p > 0.0 ? std::atan2(Y, X) : 0.0;
    }
    // A position alone (no Jacobian asked, no sigmas to carry) needs no axes.
    double j[9];
    if (jac || carries_accuracy(*in)) {
        double axes[9];
        neu_axes(std::sin(B), std::cos(B), std::sin(L), std::cos(L), axes);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) j[3 * c + r] = axes[3 * r + c];
    }
    finish_conversion(*in, B, L, h, j, out, jac);
    return 0;
}
}
