// Inverse Gauss-Krüger series: strip coordinates to geographic coordinates.
#include "gauss_common.h"

namespace {

// Latitude [rad] whose meridian arc is the northing x [m] over the scale k0.
double FootpointLatitude(const TEllipsoidParams& p, double x, double k0) {
    const double n2 = p.n * p.n;
    double phi = x / (k0 * (1.0 + n2 / 4.0 + n2 * n2 / 64.0)) * (1.0 + p.n) / p.a;
    for (int i = 0; i < 20; ++i) {
        const double delta = (x / k0 - MeridianArcRad(phi, p)) / p.a;
        phi += delta;
        if (std::fabs(delta) <= 1e-21) break;
    }
    return phi;
}

}  // namespace

int GaussToGeo(const TEllipsoidParams& p, double easting, double northing, double* latitude,
               double* longitude, int kind, int zone, int convergenceFlag, double* convergence) {
    if (const int check = CheckGaussArguments(p, kind, convergenceFlag, easting, northing))
        return check;
    const int k = kind - 1;
    const double factor = p.zoneFactor[k];
    double y = easting - p.falseEasting[k];
    if (kind != kUtm) {
        if (!ZoneNumber(std::trunc(easting / factor), &zone)) return kGaussOutOfDomain;
        y -= zone * factor;
    }
    const double L0 = zone * p.width[k] - p.cmOffset[k];
    const double k0 = p.scale[k];

    const double phi = FootpointLatitude(p, northing, k0);
    const LatitudeTerms q(p, phi);
    const double t = q.t, T = q.T, h2 = q.eta2, h4 = h2 * h2;
    const double v = y / (q.N * k0);
    const double v2 = v * v;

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
