/*
 * Checks the conversion between geographic and geocentric Cartesian coordinates, with its sigmas
 * and Jacobian. One reference is GeographicLib; the other is a plain version of the iteration,
 * built from literal_XYZ2BLh for the position and literal_sigmas for the accuracy. A geographic
 * point holds latitude, longitude and height in x, y and z, with angles in radians, while its
 * sigmas are lengths along north, east and up. The grid tests gather the worst deviation per
 * ellipsoid and judge it after the loops, so a failure reports one figure instead of thousands.
 */
#include <gtest/gtest.h>

#include <GeographicLib/Geocentric.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "test_systems.h"

using namespace testing_systems;

namespace {

constexpr double kRho = 57.29577951308232;
const EllipsoidCase kEllipsoids[] = {kBessel, kGrs80, kWgs84, kSphere};

GeographicLib::Geocentric reference(const EllipsoidCase& e) {
    // GeographicLib expects the flattening itself. An inverse flattening of 0 marks a sphere and
    // has to be caught before the division.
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
                    // The reference works in degrees and the library in radians, hence the
                    // divisions by kRho below.
                    ref.Forward(lat, lon, h, X, Y, Z);
                    DB_koord in = point(lat / kRho, lon / kRho, h), xyz, blh;
                    ASSERT_EQ(tr_BLh2XYZ(&in, &sys, &xyz, nullptr), 0);
                    worst_xyz = std::max({worst_xyz, std::fabs(xyz.x - X), std::fabs(xyz.y - Y),
                                          std::fabs(xyz.z - Z)});
                    double rlat, rlon, rh;
                    ref.Reverse(X, Y, Z, rlat, rlon, rh);
                    // The inverse starts from the reference's own coordinates, so an error of the
                    // forward conversion cannot hide or add to one here.
                    DB_koord exact = point(X, Y, Z);
                    ASSERT_EQ(tr_XYZ2BLh(&exact, &sys, &blh, nullptr), 0);
                    // Longitude has no meaning at the poles and is left out there. Elsewhere
                    // remainder removes full turns, so 180 against -180 degrees counts as no
                    // difference.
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

// The iteration as it is defined, one angle per pass: the reference for the
// library's form of it, which carries the latitude as its sine and cosine.
DB_koord literal_XYZ2BLh(double X, double Y, double Z, const LUSK_SYS_DTM& sys) {
    const double a = sys.ellg[0], e2 = sys.ellg[3];
    const double p = std::sqrt(X * X + Y * Y);
    // Near the centre the direction is undefined, so the result is fixed at latitude and longitude
    // 0 with height -a. Both distances must be below 1e-5 m; a point on the axis but away from the
    // centre is iterated.
    if (std::fabs(p) < 1e-5 && std::fabs(Z) < 1e-5) return point(0, 0, -a);
    // This starting latitude is already exact for a point on the ellipsoid, where h is 0.
    double h = 0.0, B = std::atan2(Z, (1.0 - e2) * p);
    for (int pass = 1; pass <= 21; ++pass) {
        const double B_prev = B, h_prev = h;
        const double N = a / std::sqrt(1.0 - e2 * std::sin(B_prev) * std::sin(B_prev));
        // The larger of p and |Z| decides the formula, which keeps the divisor away from 0: the
        // cosine vanishes at the poles, the sine at the equator. On the axis N (1 - e^2) equals b,
        // so Z = b + 123 gives h = 123.
        h = p > std::fabs(Z) ? p / std::cos(B_prev) - N : Z / std::sin(B_prev) - N * (1.0 - e2);
        B = std::atan2(Z, (1.0 - N * e2 / (N + h)) * p);
        // Latitude and height must both settle. If they do not, the values of pass 21 are used.
        if (std::fabs(B - B_prev) <= 1e-14 && std::fabs(h - h_prev) <= 1e-7) break;
    }
    // On the axis p is 0 and the longitude is set to 0 instead of being left to the signs of X and
    // Y.
    return point(B, p > 0.0 ? std::atan2(Y, X) : 0.0, h);
}

// Sigmas of the literal result: the transposed local axes at (B, L) by sine
// and cosine of the angles.
void literal_sigmas(const DB_koord& in, DB_koord& blh) {
    const double sb = std::sin(blh.x), cb = std::cos(blh.x), sl = std::sin(blh.y),
                 cl = std::cos(blh.y);
    // The rows are the north, east and up directions in X, Y, Z. At latitude and longitude 0 they
    // are (0, 0, 1), (0, 1, 0) and (1, 0, 0).
    const double rows[3][3] = {{-sb * cl, -sb * sl, cb}, {-sl, cl, 0}, {cb * cl, cb * sl, sb}};
    const double s[3] = {in.sx, in.sy, in.sz};
    const double r[3][3] = {{1, in.rxy, in.rxz}, {in.rxy, 1, in.ryz}, {in.rxz, in.ryz, 1}};
    // Each element is a running sum over the input covariances, so the array has to start at zero.
    double c[3][3] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int u = 0; u < 3; ++u)
                for (int v = 0; v < 3; ++v)
                    c[i][j] += rows[i][u] * r[u][v] * s[u] * s[v] * rows[j][v];
    blh.sx = std::sqrt(c[0][0]);
    blh.sy = std::sqrt(c[1][1]);
    blh.sz = std::sqrt(c[2][2]);
    // The resulting sigmas are divisors here, so the input needs nonzero sigmas; the caller sets
    // them for each point.
    blh.rxy = c[0][1] / (blh.sx * blh.sy);
    blh.rxz = c[0][2] / (blh.sx * blh.sz);
    blh.ryz = c[1][2] / (blh.sy * blh.sz);
}

// Latitudes -90 to 90 degrees (poles and equator exactly), heights -1000 m to
// 10 000 km, and points just off the polar axis, against the literal
// iteration: 1e-8 m in height, 1e-15 rad, 1e-12 of the sigmas.
TEST(Geodetic, XYZ2BLhAgreesWithTheLiteralIteration) {
    for (const auto& e : kEllipsoids) {
        LUSK_SYS_DTM sys = make_system(e);
        const double b = sys.ellg[1];
        std::vector<DB_koord> cartesian;
        // A step of 0.25 is exact in binary, so the loop really hits -90, 0 and 90. It gives 721
        // latitudes, and with 6 longitudes and 10 heights 43260 points.
        for (double lat = -90.0; lat <= 90.0; lat += 0.25)
            for (double lon : {-179.5, -90.0, 0.0, 7.3, 13.0, 135.0})
                for (double h : {-1000.0, -10.0, 0.0, 0.3, 47.0, 850.0, 3000.0, 1e5, 1e6, 1e7}) {
                    DB_koord geo = point(lat / kRho, lon / kRho, h), xyz;
                    tr_BLh2XYZ(&geo, &sys, &xyz, nullptr);
                    cartesian.push_back(xyz);
                }
        // Near the axis: p just below, at and above 1e-5 m, and the origin's
        // neighbourhood where the second test decides.
        for (double p : {0.0, 3e-6, 9.99e-6, 1e-5, 1.001e-5, 2e-5, 1e-3})
            for (double Z : {-(b + 100.0), -b, -1e-5, 9e-6, 1e-5, 0.5, b - 1000.0, b, b + 1e7}) {
                cartesian.push_back(point(p, 0.0, Z));
                // The factors -0.6 and 0.8 keep the distance from the axis at p but move the point
                // into the second quadrant, so the longitude is tested as well.
                cartesian.push_back(point(-0.6 * p, 0.8 * p, Z));
            }
        // Deep inside, where k p changes sign and B turns by half a revolution
        // from pass to pass: no convergence may be taken from the sine alone.
        for (double Z : {0.0, 10.0, -3000.0}) cartesian.push_back(point(1000.0, 0.0, Z));
        double worst_angle = 0, worst_metres = 0, worst_sigma = 0;
        for (DB_koord xyz : cartesian) {
            xyz = with_sigmas(xyz, 0.01, 0.02, 0.03, 0.3, -0.2, 0.1);
            DB_koord blh;
            ASSERT_EQ(tr_XYZ2BLh(&xyz, &sys, &blh, nullptr), 0);
            DB_koord ref = literal_XYZ2BLh(xyz.x, xyz.y, xyz.z, sys);
            literal_sigmas(xyz, ref);
            // Near the centre, where N + h is a small part of N, the literal
            // k = 1 - N e^2 / (N + h) cancels to a few digits: within 100 km
            // of it the angles count as arcs.
            const double radius = std::hypot(xyz.x, xyz.y, xyz.z);
            const double dB = std::fabs(blh.x - ref.x);
            const double dL = std::fabs(std::remainder(blh.y - ref.y, 2 * M_PI));
            // An angular error times the radius is an arc length: 1e-12 rad at 1000 m is 1e-9 m.
            // Such errors are then held to the limit for heights.
            if (radius < 1e5)
                worst_metres = std::max(worst_metres, std::max(dB, dL) * radius);
            else
                worst_angle = std::max({worst_angle, dB, dL});
            worst_metres = std::max(worst_metres, std::fabs(blh.z - ref.z));
            const double sigmas[3][2] = {{blh.sx, ref.sx}, {blh.sy, ref.sy}, {blh.sz, ref.sz}};
            for (const auto& s : sigmas)
                worst_sigma = std::max(worst_sigma, std::fabs(s[0] - s[1]) / s[1]);
            const double correlations[3][2] = {
                {blh.rxy, ref.rxy}, {blh.rxz, ref.rxz}, {blh.ryz, ref.ryz}};
            // Correlations can be close to 0, so their differences are taken absolutely and not
            // relative to the reference.
            for (const auto& r : correlations)
                worst_sigma = std::max(worst_sigma, std::fabs(r[0] - r[1]));
        }
        std::printf("%s, %zu points: worst B/L %.3g rad, h %.3g m, sigmas %.3g relative\n", e.name,
                    cartesian.size(), worst_angle, worst_metres, worst_sigma);
        EXPECT_LE(worst_angle, 1e-15) << e.name;
        EXPECT_LE(worst_metres, 1e-8) << e.name;
        EXPECT_LE(worst_sigma, 1e-12) << e.name;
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
    // Heights on the axis count from the semi-minor axis: Z = -(b - 40) lies 40 m inside the south
    // pole and gives -40. On the negative X axis the longitude must come out as +pi, not -pi.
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
    // Both directions are checked, as the second conversion receives the zero sigmas produced by
    // the first. Exact zeros are required, so no 0 / 0 may reach the correlations.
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
        // A correlation is a covariance divided by two sigmas. An error of 1e-12 on a sigma of
        // 0.01 is 1e-10 relative, which is why the tolerance is a hundred times wider.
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
    // A caller that wants just the Jacobian may pass null for the point, and the values must not
    // differ from those of a full call.
    EXPECT_EQ(tr_XYZ2BLh(&in, &sys, nullptr, jac_null), 0);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(jac[k], jac_null[k]);
    DB_koord same = in;
    // With input and output in the same record, the conversion has to read what it needs before it
    // overwrites anything.
    tr_XYZ2BLh(&same, &sys, &same, nullptr);
    EXPECT_EQ(std::memcmp(&same, &out, sizeof out), 0);
}

}  // namespace
