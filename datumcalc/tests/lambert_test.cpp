// Lambert conformal conic (id 4) against GeographicLib and the EPSG examples.
#include <gtest/gtest.h>

#include <GeographicLib/LambertConformalConic.hpp>
#include <cmath>
#include <string>

#include "projection_test_support.h"

using namespace projection_testing;
using testing_systems::EllipsoidCase;

namespace {

// An id-4 record; variant 1 ignores lat2, variant 3 takes latF.
LUSK_SYS_DTM lambert_system(const EllipsoidCase& e, int variant, double lat1, double lat2,
                            double lon0, double scale, double fn, double fe) {
    LUSK_SYS_DTM sys = projection_system(e, 4);
    // For this projection the strip members carry other data: force_strip holds the variant and
    // pjc_strip the packed second parallel.
    sys.pjc.force_strip = variant;
    sys.pjc.lat0 = lat1;
    sys.pjc.lon0 = lon0;
    // With variant 3 this argument is no scale but the latitude of false origin in degrees.
    sys.pjc.pjc_scale = scale;
    sys.pjc.false_northing = fn;
    sys.pjc.false_easting = fe;
    if (variant != 1) {
        int packed_variant = 0, code = 0;
        // The second parallel is coded as an integer together with the first, so lat1 has to be
        // the value stored in lat0. The variant returned here is dropped in favour of the
        // caller's.
        EXPECT_EQ(_cdecl_lamb_d2l(&lat1, &lat2, &packed_variant, &code), 0);
        sys.pjc.pjc_strip = code;
    }
    return sys;
}

// The second parallel as the record holds it.
double packed_lat2(const LUSK_SYS_DTM& sys) {
    // The code is read with variant 2 for variant 3 records as well, since lambert_system() packs
    // the parallel the same way for both.
    const int variant = 2, code = sys.pjc.pjc_strip;
    const double lat0 = sys.pjc.lat0;
    double lat2 = 0.0;
    _cdecl_lamb_l2d(&variant, &code, &lat0, &lat2);
    return lat2;
}

// Angles are in degrees. Variant 1 does not use lat2, and variant 3 does not use scale, as its
// record holds the latitude of false origin in that member.
struct GridCase {
    const char* name;
    EllipsoidCase ellipsoid;
    int variant;
    double lat1, lat2, lon0, scale;
    double lat_min, lat_max, lon_min, lon_max;
};

void check_grid(const GridCase& c) {
    const double fn = 1000000.0, fe = 4000000.0;
    // For variant 3 the false origin lies 1.5 degrees south of the first parallel: 48 deg 40'
    // gives 47 deg 10'.
    LUSK_SYS_DTM sys = lambert_system(c.ellipsoid, c.variant, c.lat1, c.lat2, c.lon0,
                                      c.variant == 3 ? c.lat1 - 1.5 : c.scale, fn, fe);
    // A finv of 0 denotes a sphere, whose flattening is 0; the division would give infinity.
    const double f = c.ellipsoid.finv == 0.0 ? 0.0 : 1.0 / c.ellipsoid.finv;
    const double k1 = c.variant == 3 ? 1.0 : c.scale;
    // The reference takes the second parallel as unpacked from the record. With c.lat2 itself, any
    // rounding by the integer code would count as an error of the projection.
    const GeographicLib::LambertConformalConic reference =
        c.variant == 1
            ? GeographicLib::LambertConformalConic(c.ellipsoid.a, f, c.lat1, k1)
            : GeographicLib::LambertConformalConic(c.ellipsoid.a, f, c.lat1, packed_lat2(sys), k1);
    // Variant 3 counts the northing from the latitude of false origin.
    double y_origin = 0.0;
    if (c.variant == 3) {
        double x, gamma, k;
        // Only y_origin is used. GeographicLib counts y from its own origin latitude, so the value
        // at the false origin is subtracted below.
        reference.Forward(c.lon0, c.lat1 - 1.5, c.lon0, x, y_origin, gamma, k);
    }
    const std::string name = c.name;
    WorstDeviation position(name + ", forward"), back(name + ", round trip");
    WorstDeviation scale(name + ", point scale", ""), convergence(name + ", convergence", "rad");
    // Steps of 0.5 are exact in binary, so both limits are reached: 45 to 57 by 0 to 21 degrees
    // gives 25 * 43 = 1075 points.
    for (double lat = c.lat_min; lat <= c.lat_max; lat += 0.5) {
        for (double lon = c.lon_min; lon <= c.lon_max; lon += 0.5) {
            double x, y, gamma, k;
            reference.Forward(c.lon0, lat, lon, x, y, gamma, k);
            const DB_koord in = geographic(lat, lon, 12.5);
            const Converted p = project(sys, in);
            ASSERT_EQ(p.rc, 0) << c.name;
            // The library has the northing in x and the easting in y, GeographicLib the other way
            // round, hence the crossed terms.
            position.add(std::hypot(p.out.x - fn - (y - y_origin), p.out.y - fe - x));
            EXPECT_EQ(+p.out.z, 12.5);
            // The Jacobian's first column is k (cos gamma, -sin gamma).
            scale.add(std::fabs(std::hypot(p.jac[0], p.jac[1]) - k));
            // jac[1] is -k sin gamma, so its sign is turned for atan2, where the common factor k
            // drops out. GeographicLib gives gamma in degrees.
            convergence.add(std::fabs(std::atan2(-p.jac[1], p.jac[0]) - gamma * kDeg));
            // The inverse starts from the library's own coordinates, so the round trip is measured
            // apart from the deviation against GeographicLib.
            const Converted q = unproject(sys, p.out);
            ASSERT_EQ(q.rc, 0) << c.name;
            back.add(geographic_distance(q.out, in, c.ellipsoid.a));
        }
    }
    EXPECT_LT(position.worst(), 1e-6) << c.name;
    EXPECT_LT(back.worst(), 1e-6) << c.name;
    EXPECT_LT(scale.worst(), 1e-12) << c.name;
    EXPECT_LT(convergence.worst(), 1e-12) << c.name;
}

TEST(LambertGrid, MatchesGeographicLib) {
    using testing_systems::kBessel;
    using testing_systems::kGrs80;
    const GridCase cases[] = {
        {"Lambert 1SP Bessel", kBessel, 1, 51.0, 0, 10.5, 0.9996, 45.0, 57.0, 0.0, 21.0},
        {"Lambert 2SP GRS80 Germany", kGrs80, 2, dms(48, 40, 0), dms(53, 40, 0), 10.5, 1.0, 45.0,
         57.0, 0.0, 21.0},
        {"Lambert 2SP GRS80 Europe", kGrs80, 2, 35.0, 55.0, 10.0, 0.9999, 25.0, 72.0, -30.0, 50.0},
        {"Lambert 2SP with false origin", kGrs80, 3, dms(48, 40, 0), dms(53, 40, 0), 10.5, 1.0,
         45.0, 57.0, 0.0, 21.0},
    };
    for (const GridCase& c : cases) check_grid(c);
}

// EPSG worked examples: 1SP (Jamaica) and two parallels with a latitude of
// false origin (Texas South Central, US survey feet).
TEST(LambertEpsg, WorkedExamples) {
    struct Case {
        const char* name;
        LUSK_SYS_DTM sys;
        double lat, lon;           // degrees
        double easting, northing;  // metres
    };
    // The arguments of lambert_system() end in northing, easting, while the expected values start
    // with the easting. In the second row the 27 deg 50' in the place of the scale is the latitude
    // of false origin, and feet are converted to metres.
    Case cases[] = {
        {"1SP", lambert_system(kClarke1866, 1, 18.0, 0, -77.0, 1.0, 150000.0, 250000.0),
         dms(17, 55, 55.80), -dms(76, 56, 37.26), 255966.58, 142493.51},
        {"2SP false origin",
         lambert_system(kClarke1866, 3, dms(28, 23, 0), dms(30, 17, 0), -99.0, dms(27, 50, 0), 0.0,
                        2000000.0 * kUsFoot),
         28.5, -96.0, 2963503.91 * kUsFoot, 254759.80 * kUsFoot},
    };
    WorstDeviation forward("Lambert EPSG forward"), inverse("Lambert EPSG inverse");
    for (Case& c : cases) {
        const DB_koord in = geographic(c.lat, c.lon);
        const Converted p = project(c.sys, in);
        ASSERT_EQ(p.rc, 0) << c.name;
        // The published values are rounded to 0.01 (metres or feet): ours
        // round to them.
        const double unit = c.name[0] == '1' ? 1.0 : kUsFoot;
        forward.add(std::hypot(p.out.x - c.northing, p.out.y - c.easting));
        EXPECT_LE(std::fabs(p.out.x - c.northing), 0.005 * unit) << c.name;
        EXPECT_LE(std::fabs(p.out.y - c.easting), 0.005 * unit) << c.name;
        const DB_koord published{c.northing, c.easting, 0, 0, 0, 0, 0, 0, 0};
        const Converted q = unproject(c.sys, published);
        ASSERT_EQ(q.rc, 0) << c.name;
        inverse.add(geographic_distance(q.out, in));
        // Both published coordinates may be off by half a digit at once, which makes the allowed
        // distance sqrt(2) times as long.
        EXPECT_LT(geographic_distance(q.out, in), 0.005 * unit * std::sqrt(2.0)) << c.name;
    }
}

TEST(LambertOrigins, OriginsMapToTheFalseOffsets) {
    // One parallel, k0 1: (phi1, lambda0) is the false origin with scale 1.
    LUSK_SYS_DTM one = lambert_system(testing_systems::kBessel, 1, 50.0, 0, 9.0, 1.0, 1e5, 5e5);
    Converted p = project(one, geographic(50.0, 9.0));
    EXPECT_NEAR(p.out.x, 1e5, 1e-9);
    EXPECT_NEAR(p.out.y, 5e5, 1e-9);
    // On the central meridian the convergence is 0, so jac[0] is the point scale itself.
    EXPECT_NEAR(p.jac[0], 1.0, 1e-15);
    // A latitude of false origin maps to the false northing.
    LUSK_SYS_DTM three =
        lambert_system(testing_systems::kBessel, 3, 48.0, 52.0, 9.0, 46.5, 2e5, 5e5);
    p = project(three, geographic(46.5, 9.0));
    EXPECT_NEAR(p.out.x, 2e5, 1e-8);
    EXPECT_NEAR(p.out.y, 5e5, 1e-9);
}

TEST(LambertOrigins, ScaleZeroCountsAsOne) {
    LUSK_SYS_DTM zero = lambert_system(testing_systems::kBessel, 2, 48.0, 52.0, 9.0, 0.0, 0, 0);
    LUSK_SYS_DTM one = lambert_system(testing_systems::kBessel, 2, 48.0, 52.0, 9.0, 1.0, 0, 0);
    const DB_koord in = geographic(53.2, 14.1);
    const Converted a = project(zero, in), b = project(one, in);
    EXPECT_EQ(+a.out.x, +b.out.x);
    EXPECT_EQ(+a.out.y, +b.out.y);
}

TEST(LambertOrigins, LongitudesAreTakenWithinHalfATurn) {
    // The same meridian given as -96 and 264 degrees, and a cone across the
    // antimeridian.
    LUSK_SYS_DTM sys = lambert_system(kClarke1866, 2, 28.0, 30.0, -99.0, 1.0, 0, 0);
    const Converted a = project(sys, geographic(28.5, -96.0));
    const Converted b = project(sys, geographic(28.5, 264.0));
    EXPECT_NEAR(a.out.x, b.out.x, 1e-6);
    EXPECT_NEAR(a.out.y, b.out.y, 1e-6);
    LUSK_SYS_DTM pacific = lambert_system(kClarke1866, 2, 28.0, 30.0, 178.0, 1.0, 0, 0);
    // From 178 to -178 degrees is 4 degrees eastwards, about 390 km at 29 degrees north; a
    // difference taken as -356 degrees would fall far outside the window.
    const Converted east = project(pacific, geographic(29.0, -178.0));
    EXPECT_GT(+east.out.y, 300000.0);
    EXPECT_LT(+east.out.y, 500000.0);
}

TEST(LambertSetup, RefusedParameters) {
    struct Case {
        const char* what;
        int variant;
        double lat1, lat2;
    };
    const Case cases[] = {
        {"first parallel at the pole", 2, 90.0, 80.0},
        {"first parallel beyond the pole", 1, -95.0, 0.0},
        {"equal parallels", 2, 50.0, 50.0},
        {"one parallel on the equator", 1, 0.0, 0.0},
        {"southern cone", 2, -40.0, -30.0},
        {"southern single parallel", 1, -40.0, 0.0},
    };
    for (const Case& c : cases) {
        LUSK_SYS_DTM sys = projection_system(testing_systems::kBessel, 4);
        sys.pjc.force_strip = c.variant;
        sys.pjc.lat0 = c.lat1;
        if (c.variant == 2) {
            int v, code;
            // Packing has to succeed even for parallels that are refused later, so the refusal
            // comes from the conversion.
            ASSERT_EQ(_cdecl_lamb_d2l(&c.lat1, &c.lat2, &v, &code), 0);
            sys.pjc.pjc_strip = code;
        }
        DB_koord out{1, 2, 3, 4, 5, 6, 7, 8, 9};
        double jac[9] = {9, 9, 9, 9, 9, 9, 9, 9, 9};
        const DB_koord in = geographic(45.0, 10.0);
        // A refused record clears the output point, so the numbers set above must vanish from x
        // and sx, while the Jacobian keeps its 9s.
        EXPECT_EQ(tr_BLh2HRh(&in, &sys, &out, jac), 65523) << c.what;
        EXPECT_EQ(+out.x, 0.0);
        EXPECT_EQ(+out.sx, 0.0);
        EXPECT_EQ(jac[0], 9.0);
        const DB_koord projected{5e6, 5e5, 0, 0, 0, 0, 0, 0, 0};
        EXPECT_EQ(tr_HRh2BLh(&projected, &sys, &out, jac), 65523) << c.what;
    }
}

}  // namespace
