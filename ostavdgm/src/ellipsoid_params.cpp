// The ellipsoid and projection record and the meridian arc built from it.
#include <cmath>
#include <cstring>

#include "gauss_common.h"

namespace {

struct Axes {
    double a, b;  // [m]
};

// The semi-minor axis is stored, not the flattening, so the derived values
// follow exactly from these two numbers.
constexpr Axes kAxes[6] = {
    {6377397.15508, 6356078.9629},    // Bessel 1841
    {6378388.0, 6356911.9461279465},  // International 1924 (Hayford)
    {6378245.0, 6356863.018773047},   // Krassowski
    {6378137.0, 6356752.314245179},   // WGS84
    {6378135.0, 6356750.520016094},   // WGS72
    {6378137.0, 6356752.314140356},   // GRS80
};

constexpr double kNegligible = 1e-20;
constexpr int kMaxTerms = 20;

// Sums a series whose terms follow t(k+1) = -(1 - 1/(4 m²)) · es2 · t(k) with
// m = k + offset, up to the first term that is negligible (not added).
double SeriesSum(double first, int offset, double es2) {
    double sum = 0.0;
    double term = first;
    for (int k = 0; k < kMaxTerms; ++k) {
        if (std::fabs(term) <= kNegligible) break;
        sum += term;
        const double m = k + offset;
        term = -(1.0 - 1.0 / (4.0 * m * m)) * es2 * term;
    }
    return sum;
}

}  // namespace

TEllipsoidParams FillEllipsoidParams(int id) {
    TEllipsoidParams p;
    std::memset(&p, 0, sizeof p);
    if (id < 1 || id > 6) {
        p.id = 99;
        return p;
    }
    p.id = id;
    p.a = kAxes[id - 1].a;
    p.b = kAxes[id - 1].b;
    const double a2 = p.a * p.a;
    const double b2 = p.b * p.b;
    p.e2 = (a2 - b2) / a2;
    p.es2 = (a2 - b2) / b2;
    p.e = std::sqrt(p.e2);
    p.es = std::sqrt(p.es2);
    p.c = a2 / p.b;
    p.n = (p.a - p.b) / (p.a + p.b);

    p.arcLinear = p.c * SeriesSum(1.0, 1, p.es2);
    double rowStart = -0.75 * p.es2;
    for (int j = 0; j < kMaxTerms; ++j) {
        if (j > 0) {
            const double jj = j + 1.0;
            rowStart = -(1.0 + 1.0 / (2.0 * jj)) * (1.0 - 1.0 / jj) * p.es2 * rowStart;
        }
        p.arcCoef[j] = p.c * SeriesSum(rowStart, j + 2, p.es2);
        if (p.arcCoef[j] != 0.0) p.arcTerms = j + 1;
        if (std::fabs(p.arcCoef[j]) <= kNegligible) break;
    }

    const double width[3] = {3.0, 6.0, 6.0};
    const double cmOffset[3] = {0.0, 3.0, 183.0};
    const double scale[3] = {1.0, 1.0, 0.9996};
    for (int k = 0; k < 3; ++k) {
        p.width[k] = width[k];
        p.cmOffset[k] = cmOffset[k];
        p.falseEasting[k] = 500000.0;
        p.scale[k] = scale[k];
        p.zoneFactor[k] = 1000000;
    }
    return p;
}

double MeridianArcRad(double phi, const TEllipsoidParams& p) {
    const LatitudeAngle q = WithSinCos(phi);
    return MeridianArcRad(phi, q.s, q.c, p);
}

double MeridianArc(double latitude, const TEllipsoidParams& p) {
    return MeridianArcRad(latitude * kRadPerDeg, p);
}
