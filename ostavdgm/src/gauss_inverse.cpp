// Inverse Gauss-Krüger series: strip coordinates to geographic coordinates.
#include <limits>

#include "gauss_common.h"

LatitudeAngle FootpointLatitude(const TEllipsoidParams& p, double x, double k0) {
    const double n2 = p.n * p.n;
    // Inverts only the part of the meridian arc that is linear in latitude; leaving out the
    // periodic terms still starts the iteration close to its goal.
    const double start = x / (k0 * (1.0 + n2 / 4.0 + n2 * n2 / 64.0)) * (1.0 + p.n) / p.a;
    LatitudeAngle now = WithSinCos(start);
    // NaN equals nothing, so the test for a return to the step before cannot succeed in the first
    // pass.
    LatitudeAngle before{std::numeric_limits<double>::quiet_NaN(), 0.0, 0.0};
    for (int i = 0; i < 20; ++i) {
        // Dividing the remaining arc by a turns metres into nearly the right angle: 100 m left
        // over give a step of about 1.57e-5 rad.
        const double delta = (x / k0 - MeridianArcRad(now.phi, now.s, now.c, p)) / p.a;
        const double next = now.phi + delta;
        if (std::fabs(delta) <= 1e-21) {
            // A step this small normally leaves phi unchanged in double precision, and then the
            // sine and cosine at hand still belong to it.
            if (next == now.phi) return now;
            return WithSinCos(next);
        }
        // Back at the latitude of the step before: the steps alternate
        // between the two latitudes from here on, none small enough to stop,
        // and the number of steps left picks the last.
        if (next == before.phi) return (20 - (i + 1)) % 2 == 0 ? before : now;
        before = now;
        now = WithSinCos(next);
    }
    return now;
}

int GaussToGeo(const TEllipsoidParams& p, double easting, double northing, double* latitude,
               double* longitude, int kind, int zone, int convergenceFlag, double* convergence) {
    if (const int check = CheckGaussArguments(p, kind, convergenceFlag, easting, northing))
        return check;
    const int k = kind - 1;
    const double factor = p.zoneFactor[k];
    double y = easting - p.falseEasting[k];
    if (kind != kUtm) {
        // Cutting off the fraction leaves the prefix: 4520000 / 1000000 gives zone 4, and y
        // becomes 4520000 - 500000 - 4000000 = 20000.
        if (!ZoneNumber(std::trunc(easting / factor), &zone)) return kGaussOutOfDomain;
        y -= zone * factor;
    }
    const double L0 = zone * p.width[k] - p.cmOffset[k];
    const double k0 = p.scale[k];

    const LatitudeAngle foot = FootpointLatitude(p, northing, k0);
    const double phi = foot.phi;
    // The series expands about the footpoint, so N, η² and the tangent belong to that latitude and
    // not to the resulting one.
    const LatitudeTerms q(p, foot);
    const double t = q.t, T = q.T, h2 = q.eta2, h4 = h2 * h2;
    const double v = y / (q.N * k0);
    const double v2 = v * v;

    // Even powers of v give the same latitude on both sides of the central meridian; the leading
    // correction moves it from the footpoint towards the equator.
    const double lat =
        phi - (1.0 + h2) * t / 2.0 * v2 +
        (5.0 + 3.0 * T + 6.0 * h2 - 6.0 * h2 * T - 3.0 * h4 - 9.0 * T * h4) * t / 24.0 * v2 * v2 -
        (61.0 + 90.0 * T + 45.0 * T * T + 107.0 * h2 - 162.0 * T * h2 - 45.0 * T * T * h2) * t /
            720.0 * v2 * v2 * v2;
    const double dl =
        (v - (1.0 + 2.0 * T + h2) * v * v2 / 6.0 +
         (5.0 + 28.0 * T + 24.0 * T * T + 6.0 * h2 + 8.0 * T * h2) * v * v2 * v2 / 120.0 -
         (61.0 + 662.0 * T + 1320.0 * T * T + 720.0 * T * T * T) * v * v2 * v2 * v2 / 5040.0) /
        q.c;
    *latitude = lat / kRadPerDeg;
    *longitude = L0 + dl / kRadPerDeg;
    if (convergence) {
        *convergence = convergenceFlag == 1 ? (v - (1.0 + T - h2) * v * v2 / 3.0 +
                                               (2.0 + 5.0 * T + 3.0 * T * T) * v * v2 * v2 / 15.0) *
                                                  t / kRadPerDeg
                                            : 0.0;
    }
    return kGaussOk;
}
