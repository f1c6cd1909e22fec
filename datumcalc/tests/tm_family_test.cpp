// Gauss-Krueger, UTM, transverse Mercator and Soldner against GeographicLib,
// and the strip and zone rules.
#include "tm_family.h"

#include <gtest/gtest.h>

#include <GeographicLib/CassiniSoldner.hpp>
#include <GeographicLib/Ellipsoid.hpp>
#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/TransverseMercator.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "ellipsoid.h"
#include "projection_test_support.h"

using namespace datumcalc;
using namespace projection_testing;
using testing_systems::kBessel;
using testing_systems::kGrs80;

namespace {

// The array behind g.data() that the series functions take is derived here from a and finv through
// a filled system record, so a test changes ellipsoid by changing the case alone.
Ellg ellg_of(const EllipsoidCase& e) {
    return load_ellg(testing_systems::make_system(e));
}

// GeographicLib wants f rather than 1/f. A finv of 0 marks the sphere and has to be caught before
// the division, which would otherwise give an infinite flattening; Bessel's 299.1528128 gives
// about 0.0033428.
double flattening(const EllipsoidCase& e) {
    return e.finv == 0.0 ? 0.0 : 1.0 / e.finv;
}

TEST(MeridianArc, MatchesGeographicLibAndInvertsItself) {
    for (const EllipsoidCase& e : {kBessel, kGrs80}) {
        const Ellg g = ellg_of(e);
        const GeographicLib::Ellipsoid reference(e.a, flattening(e));
        WorstDeviation arc(std::string("meridian arc, ") + e.name);
        WorstDeviation back(std::string("rlatml(rmllat), ") + e.name, "rad");
        // A step of 0.25 is exact in binary, so the sum gathers no rounding and the loop ends
        // exactly on 85 degrees.
        for (double lat = -85.0; lat <= 85.0; lat += 0.25) {
            const double phi = lat * kDeg;
            const double G = rmllat(phi, g.data());
            arc.add(std::fabs(G - reference.MeridianDistance(lat)));
            // The inverse gets the arc just computed, not the reference's, so this deviation shows
            // only whether the two functions undo each other. An error common to both shows in the
            // arc deviation above.
            back.add(std::fabs(rlatml(G, g.data()) - phi));
        }
        // The series stops at e'^8 and sin 6 phi.
        EXPECT_LT(arc.worst(), 1.5e-4);
        // 1e-12 rad is about 6 micrometres on the ground, far tighter than the 0.15 mm allowed for
        // the arc itself.
        EXPECT_LT(back.worst(), 1e-12);
    }
}

// The footpoint hands its latitude on with a sine and cosine turned from
// those of the series' start: they must be those of the latitude itself.
TEST(MeridianArc, FootpointCarriesTheSineAndCosineOfItsLatitude) {
    for (const EllipsoidCase& e : {kBessel, kGrs80}) {
        const Ellg g = ellg_of(e);
        WorstDeviation worst(std::string("footpoint sine and cosine, ") + e.name, "");
        for (double lat = -89.0; lat <= 89.0; lat += 0.125) {
            const Footpoint f = footpoint(rmllat(lat * kDeg, g.data()), g.data());
            // The comparison is with the sine and cosine of f.phi, not of lat: an error in the
            // latitude does not count here, only a pair that has drifted from the latitude it
            // travels with.
            worst.add(
                std::max(std::fabs(f.sc.s - std::sin(f.phi)), std::fabs(f.sc.c - std::cos(f.phi))));
        }
        EXPECT_LT(worst.worst(), 1e-15);
    }
}

// The small-angle polynomials on both sides of their bound and at it.
TEST(SineCosine, SmallAnglesAgreeWithTheLibrary) {
    double worst = 0;
    for (double x : {0.0, 1e-300, 1e-9, -3e-4, 0.0025, -0.005, 0.0050001, -0.0123, 0.031,
                     -0.0499999, 0.05, -0.05, 0.0500001, 0.3, -2.0}) {
        const SinCos sc = small_sin_cos(x);
        worst = std::max({worst, std::fabs(sc.s - std::sin(x)), std::fabs(sc.c - std::cos(x))});
        // Turning the pair of 0.9 by x must give the pair of the sum. For x = -2.0 the sum is
        // -1.1, so a change of sign in the sine is covered too.
        const SinCos t = turned(sin_cos(0.9), x);
        worst = std::max(
            {worst, std::fabs(t.s - std::sin(0.9 + x)), std::fabs(t.c - std::cos(0.9 + x))});
    }
    std::printf("small angles: worst %.3g\n", worst);
    // The limit is absolute and just under two spacings of a double at 1 (2.2e-16 each), which
    // leaves room for little more than the final rounding.
    EXPECT_LT(worst, 4e-16);
}

enum class Kind { kGaussKrueger, kUtm, kTransverseMercator };

// One projection: strip or zone choice for GK and UTM, the origin of
// the transverse Mercator.
struct Projection {
    EllipsoidCase ellipsoid;
    Kind kind;
    // Nonzero keeps the number given in strip; 0 lets the longitude decide. The grid and case
    // tables fill these members by position, so their order matters.
    int force_strip = 0;
    int strip = 0;
    // The origin is in degrees and the offsets in metres, as both tm_origin and the GeographicLib
    // reference expect them.
    double lat0 = 0, lon0 = 0, k0 = 1, fn = 0, fe = 0;  // transverse Mercator only
};

// number goes in and out: it has to hold s.strip before the call, because a forced strip is read
// from it, and afterwards it holds the strip or zone used. For the transverse Mercator it just
// stays s.strip. B and L are radians.
TmPoint forward(const Projection& s, const double* g, double B, double L, int& number) {
    number = s.strip;
    switch (s.kind) {
        case Kind::kGaussKrueger:
            return gk_BLh2HRh(B, L, g, s.force_strip, number);
        case Kind::kUtm:
            return utm_BLh2HRh(B, L, g, s.force_strip, number);
        default:
            return tm_BLh2HRh(B, L, tm_origin(s.lat0, s.lon0, g), s.fn, s.fe, s.k0, g);
    }
}

// No number is passed for Gauss-Krueger and UTM, since the millions of the easting R carry it. The
// transverse Mercator has no such prefix and needs the same origin, offsets and scale as the
// forward. The result holds latitude in x and longitude in y, in radians.
TmPoint inverse(const Projection& s, const double* g, double H, double R) {
    switch (s.kind) {
        case Kind::kGaussKrueger:
            return gk_HRh2BLh(H, R, g);
        case Kind::kUtm:
            return utm_HRh2BLh(H, R, g);
        default:
            return tm_HRh2BLh(H, R, tm_origin(s.lat0, s.lon0, g), s.fn, s.fe, s.k0, g);
    }
}

// Northing and easting (metres), scale and convergence (radians) by
// GeographicLib, in the strip or zone `number`.
TmPoint reference(const Projection& s, double lat, double lon, int number) {
    double k0 = s.k0, lon0 = s.lon0, fn = s.fn, fe = s.fe, y0 = 0.0;
    // Strip 3 gives the central meridian 9 and a false easting of 3500000. Strip 120 gives 360,
    // which GeographicLib treats as 0 because it reduces longitude differences.
    if (s.kind == Kind::kGaussKrueger) {
        k0 = 1.0;
        lon0 = 3.0 * number;
        fe = number * 1e6 + 5e5;
    } else if (s.kind == Kind::kUtm) {
        k0 = 0.9996;
        // Zone 32 gives (32 - 30) * 6 - 3 = 9 degrees, zone 1 gives -177. The false easting has
        // the zone in front of the usual 500 km, 32500000 for zone 32.
        lon0 = (number - 30) * 6.0 - 3.0;
        fe = number * 1e6 + 5e5;
    }
    const GeographicLib::TransverseMercator tm(s.ellipsoid.a, flattening(s.ellipsoid), k0);
    double x, y, gamma, k;
    if (s.kind == Kind::kTransverseMercator) {
        // GeographicLib counts northings from the equator, so the northing of the origin is found
        // first and taken off below. The x it yields is overwritten by the next call; for the
        // other two kinds y0 stays 0.
        tm.Forward(lon0, s.lat0, lon0, x, y0);
    }
    tm.Forward(lon0, lat, lon, x, y, gamma, k);
    // GeographicLib's x is the easting and its y the northing, while TmPoint has the northing
    // first, hence the swap. Its convergence comes in degrees.
    return {y - y0 + fn, x + fe, k, gamma * kDeg};
}

// A grid of points in degrees.
struct Area {
    double lat_min, lat_max, lon_min, lon_max, step;
};

struct GridCase {
    const char* name;
    Projection projection;
    Area area;
    double tolerance;        // metres, forward and inverse
    double scale_tolerance;  // of k and of gamma (radians)
};

// Germany spans 5.8 to 15.1 degrees east and 47.2 to 55.1 north. Beyond 3
// degrees from the central meridian the series' truncation shows.
constexpr Area kGermany{47.0, 55.5, 5.5, 15.5, 0.1};
// Both grids that use this area force the strip or zone whose meridian is 9 degrees, so it reaches
// 6 degrees to either side.
constexpr Area kSixDegrees{47.0, 55.5, 3.0, 15.0, 0.25};

// The tolerances widen with the distance from the central meridian. Where no strip is forced, the
// number changes within the grid: 12 E belongs to UTM zone 33, still 3 degrees from its meridian
// at 15.
const GridCase kGrids[] = {
    {"Gauss-Krueger Bessel, Germany", {kBessel, Kind::kGaussKrueger}, kGermany, 1e-4, 1e-10},
    {"Gauss-Krueger Bessel, strip 3 to 6 degrees",
     {kBessel, Kind::kGaussKrueger, 1, 3},
     kSixDegrees,
     5e-4,
     3e-8},
    {"UTM GRS80, Germany", {kGrs80, Kind::kUtm}, kGermany, 1e-4, 1e-9},
    {"UTM GRS80, up to 3 degrees, 80 S to 84 N",
     {kGrs80, Kind::kUtm},
     {-80.0, 84.0, 6.0, 12.0, 1.0},
     2e-4,
     5e-9},
    {"UTM GRS80, zone 32 to 6 degrees", {kGrs80, Kind::kUtm, 1, 32}, kSixDegrees, 5e-4, 3e-8},
    {"transverse Mercator GRS80, origin 49 N 2 W",
     {kGrs80, Kind::kTransverseMercator, 0, 0, 49.0, -2.0, 0.9996012717, -100000.0, 400000.0},
     {49.0, 61.0, -5.0, 1.0, 0.5},
     1e-4,
     1e-9}};

void check_grid(const GridCase& c) {
    const Projection& s = c.projection;
    const Ellg g = ellg_of(s.ellipsoid);
    const double a = s.ellipsoid.a;
    const std::string name = c.name;
    WorstDeviation fwd(name + ", forward"), inv(name + ", inverse");
    WorstDeviation back(name + ", round trip");
    WorstDeviation scale(name + ", point scale", ""), convergence(name + ", convergence", "rad");
    const Area& area = c.area;
    // Steps such as 0.1 are not exact in binary and their sum can end slightly above the maximum;
    // the 1e-9 keeps the last row and column in the grid.
    for (double lat = area.lat_min; lat <= area.lat_max + 1e-9; lat += area.step) {
        for (double lon = area.lon_min; lon <= area.lon_max + 1e-9; lon += area.step) {
            const double B = lat * kDeg, L = lon * kDeg;
            int number;
            const TmPoint p = forward(s, g.data(), B, L, number);
            // The reference takes the number the forward chose, so a point on a strip boundary is
            // compared in one and the same strip whichever way it rounded. Whether the choice
            // itself is right is checked by the strip cases below.
            const TmPoint r = reference(s, lat, lon, number);
            fwd.add(std::hypot(p.x - r.x, p.y - r.y));
            scale.add(std::fabs(p.k - r.k));
            convergence.add(std::fabs(p.gamma - r.gamma));
            // Starting from the reference's coordinates keeps the forward's error out of the
            // inverse's. The round trip further down starts from p instead and shows how well the
            // pair closes.
            const TmPoint q = inverse(s, g.data(), r.x, r.y);
            inv.add(geographic_distance(q.x, q.y, B, L, a));
            scale.add(std::fabs(q.k - r.k));
            convergence.add(std::fabs(q.gamma - r.gamma));
            const TmPoint t = inverse(s, g.data(), p.x, p.y);
            back.add(geographic_distance(t.x, t.y, B, L, a));
        }
    }
    EXPECT_LT(fwd.worst(), c.tolerance);
    EXPECT_LT(inv.worst(), c.tolerance);
    EXPECT_LT(back.worst(), c.tolerance);
    EXPECT_LT(scale.worst(), c.scale_tolerance);
    EXPECT_LT(convergence.worst(), c.scale_tolerance);
}

TEST(TmGrid, MatchesGeographicLib) {
    for (const GridCase& c : kGrids) {
        SCOPED_TRACE(c.name);
        check_grid(c);
    }
}

// The strip or zone chosen from the longitude and the central meridian the
// series then uses; the inverse returns the longitude the easting implies.
TEST(TmStrips, ChoiceEastingPrefixAndInverse) {
    struct Case {
        const char* what;
        Projection setup;
        double lon;       // degrees
        int number;       // strip or zone expected
        // This may differ from lon by a full turn: 350 comes back as -10, and 179 forced into zone
        // 1 as -181, which is 4 degrees west of the meridian at -177.
        double lon_back;  // degrees, longitude of the inverse
    };
    const Case cases[] = {
        {"GK 1.49 E: strip 0", {kBessel, Kind::kGaussKrueger}, 1.49, 0, 1.49},
        {"GK 9 E: strip 3", {kBessel, Kind::kGaussKrueger}, 9.0, 3, 9.0},
        {"GK 10.5 E: strip 4", {kBessel, Kind::kGaussKrueger}, 10.5, 4, 10.5},
        {"GK -1: 359, strip 120, central meridian 0",
         {kBessel, Kind::kGaussKrueger},
         -1.0,
         120,
         -1.0},
        {"GK given as 350: strip 117", {kBessel, Kind::kGaussKrueger}, 350.0, 117, -10.0},
        {"GK forced strip 4 at 9 E", {kBessel, Kind::kGaussKrueger, 1, 4}, 9.0, 4, 9.0},
        {"GK forced strip 120 at 1 E", {kBessel, Kind::kGaussKrueger, 1, 120}, 1.0, 120, 1.0},
        {"UTM 0: zone 31", {kGrs80, Kind::kUtm}, 0.0, 31, 0.0},
        {"UTM 9 E: zone 32", {kGrs80, Kind::kUtm}, 9.0, 32, 9.0},
        {"UTM -1: zone 30", {kGrs80, Kind::kUtm}, -1.0, 30, -1.0},
        {"UTM 174.5 E: zone 60", {kGrs80, Kind::kUtm}, 174.5, 60, 174.5},
        {"UTM 180: zone 1, longitude reduced", {kGrs80, Kind::kUtm}, 180.0, 1, -180.0},
        {"UTM -180: zone 1", {kGrs80, Kind::kUtm}, -180.0, 1, -180.0},
        {"UTM given as 357: zone 30", {kGrs80, Kind::kUtm}, 357.0, 30, -3.0},
        {"UTM forced zone 1 at 179 E", {kGrs80, Kind::kUtm, 1, 1}, 179.0, 1, -181.0},
    };
    WorstDeviation fwd("strips and zones, forward"), back("strips and zones, inverse");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ellg g = ellg_of(c.setup.ellipsoid);
        const double B = 52.0 * kDeg, L = c.lon * kDeg;
        int number;
        const TmPoint p = forward(c.setup, g.data(), B, L, number);
        EXPECT_EQ(number, c.number);
        const TmPoint r = reference(c.setup, 52.0, c.lon, number);
        fwd.add(std::hypot(p.x - r.x, p.y - r.y));
        EXPECT_LT(std::hypot(p.x - r.x, p.y - r.y), 1e-4);
        const TmPoint q = inverse(c.setup, g.data(), p.x, p.y);
        // The longitude difference is deliberately not reduced by full turns: 179 in place of -181
        // would count as some 40000 km. Without the cosine of the latitude it is also weighted
        // about 1.6 times its ground length at 52 degrees.
        const double d = std::hypot(q.x - B, q.y - c.lon_back * kDeg) * c.setup.ellipsoid.a;
        back.add(d);
        EXPECT_LT(d, 1e-4);
    }
}

TEST(TmStrips, ForcedStripWestOfItsMeridianHasNegativeEasting) {
    const Ellg g = ellg_of(kBessel);
    // Strip 4 has its meridian at 12 E, so 9 E lies 3 degrees west of it. Measured from the false
    // easting of 4500000 the point is negative, and north of the equator so is its convergence.
    int strip = 4;
    const TmPoint p = gk_BLh2HRh(52.0 * kDeg, 9.0 * kDeg, g.data(), 1, strip);
    EXPECT_EQ(strip, 4);
    EXPECT_LT(p.y, 4500000.0);
    EXPECT_LT(p.gamma, 0.0);
}

// Coordinates far outside any strip: the strip and zone numbers stay
// defined (the sanitizer build checks the conversions to int) and a
// coordinate that is not a number gives none.
TEST(TmStrips, WildCoordinates) {
    const Ellg g = ellg_of(kGrs80);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double v : {nan, inf, -inf, 1e300, -1e300}) {
        SCOPED_TRACE(v);
        int strip = 0, zone = 0;
        const TmPoint gk = gk_BLh2HRh(0.9, v, g.data(), 0, strip);
        const TmPoint utm = utm_BLh2HRh(0.9, v, g.data(), 0, zone);
        const TmPoint gk_back = gk_HRh2BLh(5.8e6, v, g.data());
        const TmPoint utm_back = utm_HRh2BLh(5.8e6, v, g.data());
        // For the finite values of 1e300 nothing is asserted about the results; those rounds only
        // exercise the conversions to int.
        if (std::isnan(v) || std::isinf(v)) {
            EXPECT_TRUE(std::isnan(gk.y) && std::isnan(utm.y));
            EXPECT_TRUE(std::isnan(gk_back.y) && std::isnan(utm_back.y));
        }
    }
}

TEST(TmOrigin, AtTheEquatorEqualsGaussKruegerWithoutStripPrefix) {
    const Ellg g = ellg_of(kBessel);
    const TmOrigin o = tm_origin(0.0, 9.0, g.data());
    for (double lat : {47.0, 52.0, 55.0}) {
        for (double lon : {7.5, 9.0, 10.4}) {
            int strip = 0;
            const TmPoint gk = gk_BLh2HRh(lat * kDeg, lon * kDeg, g.data(), 0, strip);
            const TmPoint tm = tm_BLh2HRh(lat * kDeg, lon * kDeg, o, 0.0, 0.0, 1.0, g.data());
            // The 3500000 taken off below holds for strip 3 only, so another strip ends the test
            // here. 7.5 is the tie between strips 2 and 3 and must go up.
            ASSERT_EQ(strip, 3);
            EXPECT_NEAR(tm.x, gk.x, 1e-9);
            // Doubles near 3500000 are about 4.7e-10 apart, so the subtraction cannot be expected
            // to agree much closer than this limit. Scale and convergence carry no offset and are
            // compared exactly.
            EXPECT_NEAR(tm.y, gk.y - 3500000.0, 1e-9);
            EXPECT_EQ(tm.k, gk.k);
            EXPECT_EQ(tm.gamma, gk.gamma);
        }
    }
}

// The Berlin Soldner system's origin.
constexpr double kSoldnerLat0 = 52.418648, kSoldnerLon0 = 13.627204;

TEST(Soldner, MatchesGeographicLibNearBerlin) {
    const Ellg g = ellg_of(kBessel);
    DB_pjc pjc{};
    pjc.lat0 = kSoldnerLat0;
    pjc.lon0 = kSoldnerLon0;
    pjc.false_northing = 10000.0;
    pjc.false_easting = 40000.0;
    const SoldnerPar par = soldner_init(pjc, g.data());
    const GeographicLib::CassiniSoldner reference(
        kSoldnerLat0, kSoldnerLon0, GeographicLib::Geodesic(kBessel.a, flattening(kBessel)));

    const SoldnerPoint origin =
        soldner_BLh2HRh(kSoldnerLat0 * kDeg, kSoldnerLon0 * kDeg, 7.0, par, g.data());
    EXPECT_NEAR(origin.x, 10000.0, 1e-9);
    EXPECT_NEAR(origin.y, 40000.0, 1e-9);
    EXPECT_EQ(origin.z, 7.0);

    WorstDeviation fwd("Soldner, forward"), inv("Soldner, inverse"), back("Soldner, round trip");
    for (double dlat = -0.36; dlat <= 0.36; dlat += 0.02) {
        for (double dlon = -0.6; dlon <= 0.6; dlon += 0.02) {
            const double lat = kSoldnerLat0 + dlat, lon = kSoldnerLon0 + dlon;
            double x, y;
            reference.Forward(lat, lon, x, y);
            // The grid is about 40 km to each side in both directions; this cuts off its corners
            // and leaves a circle of 40 km around the origin.
            if (std::hypot(x, y) > 40000.0) continue;
            const double B = lat * kDeg, L = lon * kDeg;
            const SoldnerPoint p = soldner_BLh2HRh(B, L, 7.0, par, g.data());
            // The reference has no false origin and gives the easting first: its y is compared
            // with the northing less 10000, its x with the easting less 40000.
            fwd.add(std::hypot(p.x - 10000.0 - y, p.y - 40000.0 - x));
            const SoldnerPoint q = soldner_HRh2BLh(y + 10000.0, x + 40000.0, 7.0, par, g.data());
            inv.add(geographic_distance(q.x, q.y, B, L, kBessel.a));
            EXPECT_EQ(q.z, 7.0);
            const SoldnerPoint t = soldner_HRh2BLh(p.x, p.y, p.z, par, g.data());
            back.add(geographic_distance(t.x, t.y, B, L, kBessel.a));
        }
    }
    EXPECT_LT(fwd.worst(), 1e-5);
    // The inverse's footpoint series is shorter than the forward's arc.
    EXPECT_LT(inv.worst(), 1e-4);
    EXPECT_LT(back.worst(), 1e-4);
}

}  // namespace
