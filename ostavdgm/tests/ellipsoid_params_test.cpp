// The ellipsoid record and the meridian arc.
#include <gtest/gtest.h>

#include <GeographicLib/TransverseMercator.hpp>
#include <cmath>

#include "gauss_mapping.h"

namespace {

// Checks the record FillEllipsoidParams builds and the meridian arc computed from it. The Bessel
// record is compared with separately derived numbers, unknown ids must yield a record of zeros
// marked 99, and the arcs of ids 1 to 6 are held against GeographicLib's northings.
constexpr double kBesselA = 6377397.15508;
constexpr double kBesselB = 6356078.9629;

TEST(EllipsoidParams, BesselFieldsFollowFromBothAxes) {
    const TEllipsoidParams p = FillEllipsoidParams(1);
    EXPECT_EQ(p.id, 1);
    EXPECT_EQ(p.a, kBesselA);
    EXPECT_EQ(p.b, kBesselB);
    // Values derived from a and b in Python (double precision).
    EXPECT_NEAR(p.e2, 0.006674372231152258, 1e-17);
    EXPECT_NEAR(p.es2, 0.006719218798516111, 1e-17);
    EXPECT_NEAR(p.c, 6398786.84815237, 1e-8);
    EXPECT_NEAR(p.n, 0.0016741848009514389, 1e-17);
    EXPECT_DOUBLE_EQ(p.e, std::sqrt(p.e2));
    EXPECT_DOUBLE_EQ(p.es, std::sqrt(p.es2));
    // One column per strip system: 3°, 6° and UTM. The offset is subtracted from width times zone
    // to get the central meridian, as in 3 · 4 - 0 = 12, 6 · 2 - 3 = 9 and 6 · 32 - 183 = 9.
    const double width[3] = {3, 6, 6}, cm[3] = {0, 3, 183}, scale[3] = {1, 1, 0.9996};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(p.width[k], width[k]);
        EXPECT_EQ(p.cmOffset[k], cm[k]);
        EXPECT_EQ(p.scale[k], scale[k]);
        EXPECT_EQ(p.falseEasting[k], 500000.0);
        EXPECT_EQ(p.zoneFactor[k], 1000000);
    }
    // The series stops once a coefficient is negligible; the rest stay 0.
    EXPECT_LT(p.arcCoef[0], 0.0);
    EXPECT_EQ(p.arcCoef[19], 0.0);
}

TEST(EllipsoidParams, UnknownIdsBecome99WithZeros) {
    // 0 and 7 sit just outside the valid range 1 to 6, and 99, the id that marks an unknown
    // record, is itself unknown.
    for (int id : {0, 7, -1, 99}) {
        const TEllipsoidParams p = FillEllipsoidParams(id);
        EXPECT_EQ(p.id, 99) << id;
        EXPECT_EQ(p.a, 0.0);
        EXPECT_EQ(p.e2, 0.0);
        EXPECT_EQ(p.arcLinear, 0.0);
        EXPECT_EQ(p.arcCoef[0], 0.0);
        EXPECT_EQ(p.scale[2], 0.0);
        EXPECT_EQ(p.zoneFactor[0], 0);
    }
}

// On the central meridian the transverse Mercator northing is the meridian arc.
TEST(MeridianArc, EqualsTheCentralMeridianNorthingOfEveryEllipsoid) {
    double worst = 0.0;
    for (int id = 1; id <= 6; ++id) {
        const TEllipsoidParams p = FillEllipsoidParams(id);
        const GeographicLib::TransverseMercator tm(p.a, (p.a - p.b) / p.a, 1.0);
        // Steps of 0.5 are exact in binary, so the loop reaches 89 without drift.
        for (double lat = -89.0; lat <= 89.0; lat += 0.5) {
            double x = 0.0, y = 0.0;
            tm.Forward(0.0, lat, 0.0, x, y);
            const double d = std::fabs(MeridianArc(lat, p) - y);
            worst = std::max(worst, d);
            EXPECT_LT(d, 1e-6) << "ellipsoid " << id << " latitude " << lat;
        }
    }
    std::printf("meridian arc: worst deviation %.3g m\n", worst);
    EXPECT_EQ(MeridianArc(0.0, FillEllipsoidParams(1)), 0.0);
}

}  // namespace
