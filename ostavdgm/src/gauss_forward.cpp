// Forward Gauss-Krüger series: geographic coordinates to strip coordinates.
#include "gauss_common.h"

namespace {

// Central meridian [°] and zone of the strip a longitude [°] falls in.
bool AutomaticZone(const TEllipsoidParams& p, int k, double longitude, double* L0, int* zone) {
    // 3° strips are centred on multiples of 3°; 6° strips and UTM on 3° + 6°·z.
    *L0 = k == 0 ? 3.0 * std::floor((longitude + 1.5) / 3.0)
                 : 6.0 * std::floor(longitude / 6.0) + 3.0;
    // The strip's centre gives its number by inverting z · width - cmOffset: longitude 13 gives L0
    // = 12 and zone 12 / 3 = 4 for 3° strips, but L0 = 15 and zone (15 + 183) / 6 = 33 for UTM.
    return ZoneNumber((*L0 + p.cmOffset[k]) / p.width[k], zone);
}

}  // namespace

int GeoToGauss(const TEllipsoidParams& p, double latitude, double longitude, double* easting,
               double* northing, int kind, int zone, int convergenceFlag, double* convergence) {
    // Has to run before kind - 1 serves as an array index, because it confines kind to 1..3.
    if (const int check = CheckGaussArguments(p, kind, convergenceFlag, latitude, longitude))
        return check;
    const int k = kind - 1;
    double L0 = 0.0;
    if (zone == kAutomaticZone) {
        if (!AutomaticZone(p, k, longitude, &L0, &zone)) return kGaussOutOfDomain;
    } else {
        L0 = zone * p.width[k] - p.cmOffset[k];
    }

    const double phi = latitude * kRadPerDeg;
    // Even powers of l build the northing and odd powers the easting, so points mirrored about the
    // central meridian share a northing and differ in the sign of y.
    const double l = (longitude - L0) * kRadPerDeg;
    const LatitudeTerms q(p, phi);
    const double s = q.s, c = q.c, T = q.T, h2 = q.eta2, h4 = h2 * h2;
    const double k0 = p.scale[k];
    const double l2 = l * l;
    const double c2 = c * c;

    // Northing still divided by N and unscaled: the meridian arc to phi plus what the distance
    // from the central meridian adds. The factor k0 · N follows when the result is stored.
    const double x = MeridianArcRad(phi, s, c, p) / q.N + l2 / 2.0 * s * c +
                     l2 * l2 / 24.0 * s * c * c2 * (5.0 - T + 9.0 * h2 + 4.0 * h4) +
                     l2 * l2 * l2 / 720.0 * s * c * c2 * c2 *
                         (61.0 - 58.0 * T + T * T + 270.0 * h2 - 330.0 * T * h2 + 445.0 * h4) +
                     l2 * l2 * l2 * l2 / 40320.0 * s * c * c2 * c2 * c2 *
                         (1385.0 - 3111.0 * T + 543.0 * T * T - T * T * T);
    const double y = k0 * q.N *
                     (l * c + l * l2 / 6.0 * c * c2 * (1.0 - T + h2) +
                      l * l2 * l2 / 120.0 * c * c2 * c2 *
                          (5.0 - 18.0 * T + T * T + 14.0 * h2 - 58.0 * T * h2 + 13.0 * h4) +
                      l * l2 * l2 * l2 / 5040.0 * c * c2 * c2 * c2 *
                          (61.0 - 479.0 * T + 179.0 * T * T - T * T * T));

    double e = y;
    if (std::fabs(y) < p.falseEasting[k]) {
        e = p.falseEasting[k] + y;
        // The zone prefix goes in front of the false easting: zone 4 with y = 20000 gives 20000 +
        // 500000 + 4000000 = 4520000, from which GaussToGeo reads the zone back.
        if (kind != kUtm) e += zone * static_cast<double>(p.zoneFactor[k]);
    }
    *easting = e;
    *northing = k0 * q.N * x;
    if (convergence) {
        *convergence = convergenceFlag == 1
                           ? l * s *
                                 (1.0 + l2 * c2 / 3.0 * (1.0 + 3.0 * h2 + 2.0 * h4) +
                                  l2 * l2 * c2 * c2 / 15.0 * (2.0 - T)) /
                                 kRadPerDeg
                           : 0.0;
    }
    return kGaussOk;
}
