#include <gtest/gtest.h>

#include <GeographicLib/Geocentric.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "test_systems.h"

using namespace testing_systems;

namespace {

constexpr double kRho = 57.29577951308232;
const EllipsoidCase kEllipsoids[] = {kBessel, kGrs80, kWgs84, kSphere};

GeographicLib::Geocentric reference(const EllipsoidCase& e) {
    return GeographicLib::Geocentric(e.a, e.finv == 0.0 ? 0.0 : 1.0 / e.finv);
}

TEST(Geodetic, AgreesWithGeocentricReferenceOnAGlobalGrid) {
    for (const auto& e : kEllipsoids) {
        LUSK_SYS_DTM sys = make_system(e);
        const auto ref = reference(e);
        double worst_xyz = 0, worst_angle = 0, worst_h = 0, worst_round_trip = 0;
        for (double lat = -90.0; lat <= 90.0; lat += 7.5)
            for (double lon = -180.0; lon < 180.0; lon += 30.0)
                for (double h : {-10000.0, -100.0, 0.0, 500.0, 10000.0, 100000.0}) {
                    double X, Y, Z;
                    ref.Forward(lat, lon, h, X, Y, Z);
                    DB_koord in = point(lat / kRho, lon / kRho, h), xyz, blh;
                    ASSERT_EQ(tr_BLh2XYZ(&in, &sys, &xyz, nullptr), 0);
                    worst_xyz = std::max({worst_xyz, std::fabs(xyz.x - X), std::fabs(xyz.y - Y),
                                          std::fabs(xyz.z - Z)});
                    double rlat, rlon, rh;
                    ref.Reverse(X, Y, Z, rlat, rlon, rh);
                    DB_koord exact = point(X, Y, Z);
                    ASSERT_EQ(tr_XYZ2BLh(&exact, &sys, &blh, nullptr), 0);
                    double dlon = std::fabs(lat) == 90.0
                                      ? 0.0
                                      : std::remainder(blh.y - rlon / kRho, 2 * M_PI);
                    worst_angle =
                        std::max({worst_angle, std::fabs(blh.x - rlat / kRho), std::fabs(dlon)});
                    worst_h = std::max(worst_h, std::fabs(blh.z - rh));
                    DB_koord back;
                    tr_XYZ2BLh(&xyz, &sys, &back, nullptr);
                    worst_round_trip = std::max(worst_round_trip, std::fabs(back.x - in.x));
                }
        std::printf("%s: worst XYZ %.3g m, B/L %.3g rad, h %.3g m, round trip B %.3g rad\n", e.name,
                    worst_xyz, worst_angle, worst_h, worst_round_trip);
        EXPECT_LT(worst_xyz, 1e-8) << e.name;
        EXPECT_LT(worst_angle, 1e-12) << e.name;
        EXPECT_LT(worst_h, 1e-6) << e.name;
        EXPECT_LT(worst_round_trip, 1e-12) << e.name;
    }
}

TEST(Geodetic, OriginPolesAndEquator) {
    LUSK_SYS_DTM sys = make_system(kGrs80);
    const double a = sys.ellg[0], b = sys.ellg[1];
    struct Case {
        const char* what;
        double X, Y, Z;
        double B, L, h;
    };
    const Case cases[] = {
        {"origin", 0, 0, 0, 0, 0, -a},
        {"north pole", 0, 0, b + 123.0, M_PI / 2, 0, 123.0},
        {"south pole", 0, 0, -(b - 40.0), -M_PI / 2, 0, -40.0},
        {"equator, 90 east", 0, a + 5.0, 0, 0, M_PI / 2, 5.0},
        {"equator, 180", -a, 0, 0, 0, M_PI, 0.0},
    };
    for (const auto& c : cases) {
        DB_koord in = point(c.X, c.Y, c.Z), out;
        tr_XYZ2BLh(&in, &sys, &out, nullptr);
        EXPECT_NEAR(out.x, c.B, 1e-14) << c.what;
        EXPECT_NEAR(out.y, c.L, 1e-14) << c.what;
        EXPECT_NEAR(out.z, c.h, 1e-6) << c.what;
    }
}

TEST(GeodeticAccuracy, ZeroSigmasStayZero) {
    LUSK_SYS_DTM sys = make_system(kBessel);
    DB_koord in = point(0.9, 0.2, 100.0), xyz, blh;
    tr_BLh2XYZ(&in, &sys, &xyz, nullptr);
    tr_XYZ2BLh(&xyz, &sys, &blh, nullptr);
    for (const DB_koord& k : {xyz, blh}) {
        EXPECT_EQ(k.sx, 0.0);
        EXPECT_EQ(k.sy, 0.0);
        EXPECT_EQ(k.sz, 0.0);
        EXPECT_EQ(k.rxy, 0.0);
        EXPECT_EQ(k.rxz, 0.0);
        EXPECT_EQ(k.ryz, 0.0);
    }
}

TEST(GeodeticAccuracy, SigmasRoundTripThroughCartesian) {
    LUSK_SYS_DTM sys = make_system(kWgs84);
    struct Case {
        const char* what;
        DB_koord in;
        double tol;
    };
    const Case cases[] = {
        {"isotropic 1 cm", with_sigmas(point(0.91, 0.17, 80.0), 0.01, 0.01, 0.01, 0, 0, 0), 1e-15},
        {"anisotropic correlated",
         with_sigmas(point(0.91, 0.17, 80.0), 0.01, 0.03, 0.05, 0.3, -0.2, 0.1), 1e-12},
        {"near the pole", with_sigmas(point(1.5, -2.0, 0.0), 0.02, 0.01, 0.04, -0.5, 0.0, 0.4),
         1e-12},
    };
    for (const auto& c : cases) {
        DB_koord xyz, blh;
        tr_BLh2XYZ(&c.in, &sys, &xyz, nullptr);
        tr_XYZ2BLh(&xyz, &sys, &blh, nullptr);
        EXPECT_NEAR(blh.sx, c.in.sx, c.tol) << c.what;
        EXPECT_NEAR(blh.sy, c.in.sy, c.tol) << c.what;
        EXPECT_NEAR(blh.sz, c.in.sz, c.tol) << c.what;
        EXPECT_NEAR(blh.rxy, c.in.rxy, c.tol * 100) << c.what;
        EXPECT_NEAR(blh.rxz, c.in.rxz, c.tol * 100) << c.what;
        EXPECT_NEAR(blh.ryz, c.in.ryz, c.tol * 100) << c.what;
    }
}

TEST(GeodeticAccuracy, SigmasAreMetricAlongNorthEastUp) {
    LUSK_SYS_DTM sys = make_system(kGrs80);
    // At (0, 0) up is X, east is Y and north is Z.
    DB_koord in = with_sigmas(point(0, 0, 0), 0.01, 0.02, 0.05, 0, 0, 0), xyz;
    double jac[9];
    tr_BLh2XYZ(&in, &sys, &xyz, jac);
    EXPECT_NEAR(xyz.sx, 0.05, 1e-15);
    EXPECT_NEAR(xyz.sy, 0.02, 1e-15);
    EXPECT_NEAR(xyz.sz, 0.01, 1e-15);
    // Columns north, east, up.
    const double expected[9] = {0, 0, 1, 0, 1, 0, 1, 0, 0};
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(jac[k], expected[k], 1e-16) << k;
}

TEST(GeodeticAccuracy, NullOutputStillFillsJacobianAndInPlaceWorks) {
    LUSK_SYS_DTM sys = make_system(kBessel);
    DB_koord in = with_sigmas(point(3.9e6, 0.9e6, 4.9e6), 0.01, 0.02, 0.03, 0.1, 0.2, 0.3), out;
    double jac[9], jac_null[9];
    tr_XYZ2BLh(&in, &sys, &out, jac);
    EXPECT_EQ(tr_XYZ2BLh(&in, &sys, nullptr, jac_null), 0);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(jac[k], jac_null[k]);
    DB_koord same = in;
    tr_XYZ2BLh(&same, &sys, &same, nullptr);
    EXPECT_EQ(std::memcmp(&same, &out, sizeof out), 0);
}

}  // namespace
