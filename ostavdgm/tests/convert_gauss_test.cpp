// The conversion entry: zone choices, modes, checks and their codes.
#include <gtest/gtest.h>

#include <GeographicLib/TransverseMercator.hpp>
#include <cmath>
#include <limits>

#include "gauss_mapping.h"

namespace {

// Drives ConvertGauss through a small wrapper that presets the outputs to a marker, so a test can
// tell a written value from one left alone. Forward modes turn latitude and longitude into easting
// and northing, and such results feed the inverse and two-step modes, where a wrong strip or
// prefix shows as a mismatch. GeographicLib supplies independent reference values in two of the
// tests. The last test calls GeoToGauss and GaussToGeo directly to pin the order of their argument
// checks.
constexpr double kUntouched = -1234.5;

struct Result {
    double out1 = kUntouched, out2 = kUntouched, gamma = kUntouched;
    int status = -1;
};

Result Convert(double x1, double x2, int mode, int zone, int ellipsoid = 1, int flag = 0) {
    Result r;
    ConvertGauss(x1, x2, &r.out1, &r.out2, mode, zone, ellipsoid, flag, &r.gamma, &r.status);
    return r;
}

int Prefix(double easting) {
    // The zone is the millions digit of the easting, and the cast drops the rest: 3596135.16 / 1e6
    // = 3.596 gives 3.
    return static_cast<int>(easting / 1e6);
}

TEST(ConvertGauss, BesselPointLandsInZone3AndReturnsFromZone4) {
    // Reference values of the worked example Bessel (52°, 10.4°) in zone 3.
    const Result gk3 = Convert(52.0, 10.4, 7, 999);
    ASSERT_EQ(gk3.status, 0);
    EXPECT_NEAR(gk3.out1, 3596135.1638, 1e-4);
    EXPECT_NEAR(gk3.out2, 5763676.2837, 1e-4);
    // With flag 0 the convergence is still written, as exactly 0, and not left at the marker.
    EXPECT_EQ(gk3.gamma, 0.0);

    // 10.4° belongs to zone 3, since floor(11.9 / 3) = 3, so asking for zone 4 forces the
    // neighbouring strip. Mode 1 with 999 must then move the point back.
    const Result gk4 = Convert(52.0, 10.4, 7, 4);
    ASSERT_EQ(gk4.status, 0);
    EXPECT_EQ(Prefix(gk4.out1), 4);
    const Result back = Convert(gk4.out1, gk4.out2, 1, 999);
    ASSERT_EQ(back.status, 0);
    EXPECT_NEAR(back.out1, gk3.out1, 1e-4);
    EXPECT_NEAR(back.out2, gk3.out2, 1e-4);
}

TEST(ConvertGauss, AutomaticAndAdjacentZones) {
    struct Case {
        const char* what;
        // Latitude and longitude for modes 7 and 8, easting and northing for modes 1 and 5.
        double x1, x2;
        int mode, zone, prefix;
    } cases[] = {
        // 3 · floor((10.5 + 1.5)/3) = 12: zone 4, central meridian 12°.
        {"10.5° in 3° strips", 52.0, 10.5, 7, 999, 4},
        {"10.49° in 3° strips", 52.0, 10.49, 7, 999, 3},
        // 6 · floor(10.5/6) + 3 = 9: zone 2 of the 6° strips.
        {"10.5° in 6° strips", 52.0, 10.5, 8, 999, 2},
        {"12.0° in 6° strips", 52.0, 12.0, 8, 999, 3},
        // Zone 900 picks the neighbour on the point's side of the central meridian.
        {"east of zone 3", 3596135.1638, 5763676.2837, 1, 900, 4},
        {"west of zone 3", 3403000.0, 5763676.0, 1, 900, 2},
        {"6° strips east of zone 2", 2596135.0, 5763676.0, 5, 900, 3},
    };
    for (const Case& c : cases) {
        const Result r = Convert(c.x1, c.x2, c.mode, c.zone);
        ASSERT_EQ(r.status, 0) << c.what;
        EXPECT_EQ(Prefix(r.out1), c.prefix) << c.what;
    }
    const Result utm = Convert(52.0, 10.5, 9, 999);
    ASSERT_EQ(utm.status, 0);
    EXPECT_GT(utm.out1, 0.0);
    EXPECT_LT(utm.out1, 1e6);  // UTM eastings carry no zone prefix
}

TEST(ConvertGauss, TwoStepModesMatchGeographicLibInTheTargetStrip) {
    const GeographicLib::TransverseMercator tm(6377397.15508, 0.0033427731818487984, 1.0);
    double x = 0.0, y = 0.0;
    tm.Forward(9.0, 52.0, 10.4, x, y);  // 6° zone 2 and 3° zone 3 share 9°
    // Starting in zone 4 (12°) makes mode 2 change the central meridian to 9° and not merely swap
    // the prefix.
    const Result gk3 = Convert(52.0, 10.4, 7, 4);
    const Result gk6 = Convert(gk3.out1, gk3.out2, 2, 999);
    ASSERT_EQ(gk6.status, 0);
    EXPECT_NEAR(gk6.out1, 2500000.0 + x, 1e-5);
    EXPECT_NEAR(gk6.out2, y, 1e-5);
    // Both strips have 9° as central meridian, so x stays and only the prefix changes from 2 to 3.
    const Result again = Convert(gk6.out1, gk6.out2, 4, 999);
    ASSERT_EQ(again.status, 0);
    EXPECT_NEAR(again.out1, 3500000.0 + x, 1e-5);
    const Result geo = Convert(gk6.out1, gk6.out2, 6, 999);
    ASSERT_EQ(geo.status, 0);
    EXPECT_NEAR(geo.out1, 52.0, 1e-10);
    EXPECT_NEAR(geo.out2, 10.4, 1e-10);
}

// Beyond the false easting the strip coordinate stands alone, signed.
TEST(ConvertGauss, FarFromTheCentralMeridianNoFalseEastingOrPrefix) {
    const GeographicLib::TransverseMercator tm(6377397.15508, 0.0033427731818487984, 1.0);
    // Both longitudes lie 8.5° from the 9° meridian, one on each side, which puts |x| past 500000
    // m at this latitude.
    for (double lon : {17.5, 0.5}) {
        double x = 0.0, y = 0.0;
        tm.Forward(9.0, 52.0, lon, x, y);
        ASSERT_GE(std::fabs(x), 500000.0);
        const Result r = Convert(52.0, lon, 7, 3);
        ASSERT_EQ(r.status, 0);
        EXPECT_NEAR(r.out1, x, 0.01) << lon;
    }
}

TEST(ConvertGauss, RefusedArgumentsWriteNothing) {
    struct Case {
        const char* what;
        int mode, ellipsoid, flag, status;
    } cases[] = {
        {"ellipsoid 0", 7, 0, 0, 5},
        {"ellipsoid 7", 7, 7, 0, 5},
        {"mode 0", 0, 1, 0, 5},
        {"mode 11", 11, 1, 0, 5},
        {"convergence flag 2", 7, 1, 2, 2},
        {"flag 2, two steps", 1, 1, 2, 2},
    };
    for (const Case& c : cases) {
        // Mode 1 receives degrees as grid coordinates here, yet the flag's code 2 must come back.
        const Result r = Convert(52.0, 10.4, c.mode, 999, c.ellipsoid, c.flag);
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.out1, kUntouched) << c.what;
        EXPECT_EQ(r.out2, kUntouched) << c.what;
        EXPECT_EQ(r.gamma, kUntouched) << c.what;
    }
}

TEST(ConvertGauss, UtmRoundTripKeepsTheZoneOutOfTheEasting) {
    for (double lat : {47.3, 51.0, 55.1}) {
        for (double lon : {5.9, 9.0, 11.7, 15.0}) {
            const Result utm = Convert(lat, lon, 9, 999);
            ASSERT_EQ(utm.status, 0);
            // A UTM easting has no prefix, so the inverse must be told the zone: 11.7° gives
            // floor(1.95) + 31 = 32, central meridian 9°.
            const int zone = static_cast<int>(std::floor(lon / 6.0)) + 31;
            const Result geo = Convert(utm.out1, utm.out2, 10, zone);
            ASSERT_EQ(geo.status, 0);
            EXPECT_NEAR(geo.out1, lat, 1e-9);
            EXPECT_NEAR(geo.out2, lon, 1e-9);
        }
    }
}

TEST(ConvertGauss, PointsOutsideTheDomainAreRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // 1e300 is finite, so a check for NaN and infinity alone would not refuse it.
    for (const Result& r :
         {Convert(nan, 10.0, 7, 999), Convert(52.0, inf, 7, 999), Convert(nan, 5800000.0, 1, 999),
          Convert(1e300, 5800000.0, 3, 999), Convert(1e300, 5800000.0, 1, 900)}) {
        EXPECT_EQ(r.status, kGaussOutOfDomain);
        EXPECT_EQ(r.out1, kUntouched);
    }
}

TEST(GaussMappings, ChecksRunRecordFirstThenKindThenFlag) {
    TEllipsoidParams empty{};
    const TEllipsoidParams bessel = FillEllipsoidParams(1);
    struct Case {
        const TEllipsoidParams* p;
        int kind, flag, code;
    } cases[] = {
        {&empty, 4, 2, kGaussEmptyRecord}, {&bessel, 4, 2, kGaussBadKind},
        {&bessel, 0, 0, kGaussBadKind},    {&bessel, 1, 2, kGaussBadConvergence},
        {&bessel, 3, 1, kGaussOk},
    };
    // Rows that break several rules at once show the order: with a valid record, kind 4 and flag 2
    // must report the kind.
    for (const Case& c : cases) {
        double a = kUntouched, b = kUntouched, g = kUntouched;
        EXPECT_EQ(GeoToGauss(*c.p, 52.0, 10.0, &a, &b, c.kind, 999, c.flag, &g), c.code);
        // A good call fills a and b, so the marker is expected only after a refusal.
        if (c.code != kGaussOk) {
            EXPECT_EQ(a, kUntouched);
        }
        EXPECT_EQ(GaussToGeo(*c.p, 3500000.0, 5800000.0, &a, &b, c.kind, 32, c.flag, &g), c.code);
        if (c.code != kGaussOk) {
            EXPECT_EQ(b, kUntouched);
        }
    }
}

}  // namespace
