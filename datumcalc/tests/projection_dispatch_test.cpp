// The projection dispatch: codes, the easting-first and local forms, and the
// accuracy through the analytic and numeric Jacobians of every id.
#include <gtest/gtest.h>

#include <GeographicLib/Ellipsoid.hpp>
#include <GeographicLib/LambertConformalConic.hpp>
#include <GeographicLib/TransverseMercator.hpp>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "projection_test_support.h"

using namespace projection_testing;
using testing_systems::EllipsoidCase;
using testing_systems::with_sigmas;

namespace {

// Anisotropic and correlated, so that a wrong turn of the covariance shows.
DB_koord with_test_sigmas(DB_koord p) {
    // The three sigmas differ and so do the three correlations, one of them negative, so a swapped
    // axis or a lost sign cannot cancel out. New values must keep the correlation matrix positive
    // definite; here its determinant is 1 + 2(0.6)(0.2)(-0.3) - 0.36 - 0.04 - 0.09 = 0.438.
    return with_sigmas(p, 0.02, 0.005, 0.03, 0.6, 0.2, -0.3);
}

// Selects which properties a test may demand. Analytic Jacobians carry the point scale k, so their
// columns are not of unit length; both numeric kinds have unit columns, and the conformal kind
// must also have orthogonal ones.
enum class Jacobian { kAnalytic, kNumericConformal, kNumeric };

// An area of one id: the system, its box in degrees, the kind of its
// Jacobian and how well it returns a point and its covariance.
struct Area {
    const char* name;
    // A factory rather than a stored system: each test builds its own copy and can change it
    // without affecting another test.
    std::function<LUSK_SYS_DTM()> make;
    // The corners must be projectable and lie away from the central meridian, since some tests use
    // one corner only: (lat_min, lon_max) for the rotation check, (lat_max, lon_min) for the unit
    // columns and the easting-first forms.
    double lat_min, lat_max, lon_min, lon_max;
    Jacobian jacobian;
    double round_trip;  // metres
    double accuracy;    // relative sigmas and correlations after the round trip
};

// Takes the origin in degrees, while the oblique Mercator setter below wants radians. The false
// northing comes before the false easting here, and that setter has them the other way round. The
// system is passed by value, so the caller's record stays as it was.
LUSK_SYS_DTM with_origin(LUSK_SYS_DTM sys, double lat0, double lon0, double scale, double fn,
                         double fe, int force_strip = 0) {
    sys.pjc.lat0 = lat0;
    sys.pjc.lon0 = lon0;
    sys.pjc.pjc_scale = scale;
    sys.pjc.false_northing = fn;
    sys.pjc.false_easting = fe;
    sys.pjc.force_strip = force_strip;
    return sys;
}

// Soldner's projection is not conformal, so its Jacobian is only held to unit columns. Its row in
// the table also has the loosest limits, 2e-4 m and 1e-4.
LUSK_SYS_DTM soldner_berlin() {
    return with_origin(projection_system(testing_systems::kBessel, 3), 52.418648, 13.627204, 1.0, 0,
                       0);
}

LUSK_SYS_DTM transverse_mercator() {
    return with_origin(projection_system(testing_systems::kBessel, 5), 49.0, 9.0, 0.9996, 100000.0,
                       500000.0);
}

// Lambert with two standard parallels, 48 40' and 53 40'. The first is stored directly as lat0;
// the second exists in the record only within the code kept in pjc_strip.
LUSK_SYS_DTM lambert_2sp() {
    LUSK_SYS_DTM sys = with_origin(projection_system(testing_systems::kGrs80, 4), dms(48, 40, 0),
                                   10.5, 1.0, 2800000.0, 4000000.0, 2);
    // Read back from the record, so that the pair is encoded with exactly the first parallel the
    // projection will use.
    const double lat1 = sys.pjc.lat0, lat2 = dms(53, 40, 0);
    int variant, code;
    _cdecl_lamb_d2l(&lat1, &lat2, &variant, &code);
    sys.pjc.pjc_strip = code;
    return sys;
}

// Starts from id 0 and lets the setter choose the id: variant 1 gives id 8, counted from the
// centre, and variant 0 gives id 9, counted from the natural origin. Angles go in as radians.
LUSK_SYS_DTM oblique_mercator(int variant) {
    LUSK_SYS_DTM sys = projection_system(kEverest1967, 0);
    _fill_dtmsys_prj_with_om_parameters(&sys, 4.0 * kDeg, 115.0 * kDeg, dms(53, 18, 56.9537) * kDeg,
                                        dms(53, 7, 48.3685) * kDeg, 0.99984, 590476.87, 442857.65,
                                        variant);
    return sys;
}

// The table that the area tests loop over. A new row is at once subject to the round trip,
// covariance and easting-first checks, and its Jacobian kind decides whether the unit column and
// rotation checks apply too.
std::vector<Area> areas() {
    using testing_systems::kBessel;
    using testing_systems::kGrs80;
    using testing_systems::kWgs84;
    constexpr auto kAnalytic = Jacobian::kAnalytic;
    constexpr auto kConformal = Jacobian::kNumericConformal;
    return {
        // Strip and zone chosen from the longitude.
        {"Gauss-Krueger", [] { return projection_system(kBessel, 1); }, 47.0, 55.0, 5.5, 15.5,
         kAnalytic, 1e-5, 1e-6},
        {"UTM", [] { return projection_system(kGrs80, 2); }, 47.0, 55.0, 5.5, 15.5, kAnalytic, 1e-5,
         1e-6},
        {"Soldner Berlin", soldner_berlin, 52.1, 52.75, 13.1, 14.2, Jacobian::kNumeric, 2e-4, 1e-4},
        {"Lambert", lambert_2sp, 46.0, 56.0, 4.0, 17.0, kAnalytic, 1e-6, 1e-6},
        {"transverse Mercator", transverse_mercator, 47.0, 55.0, 6.0, 12.0, kAnalytic, 1e-5, 1e-6},
        {"oblique Mercator", [] { return oblique_mercator(1); }, 1.0, 7.5, 108.0, 120.0, kConformal,
         2e-5, 1e-6},
        {"Hotine oblique Mercator", [] { return oblique_mercator(0); }, 1.0, 7.5, 108.0, 120.0,
         kConformal, 2e-5, 1e-6},
        {"oblique stereographic",
         [] {
             return with_origin(projection_system(kBessel, 10), dms(52, 9, 22.178),
                                dms(5, 23, 15.5), 0.9999079, 463000.0, 155000.0);
         },
         50.5, 53.7, 3.0, 7.5, kConformal, 1e-6, 1e-6},
        {"oblique stereographic, southern origin",
         [] {
             return with_origin(projection_system(kGrs80, 10), -40.0, 175.0, 0.9999, 800000.0,
                                400000.0);
         },
         -44.0, -36.0, 171.0, 179.0, kConformal, 1e-6, 1e-6},
        {"polar stereographic A",
         [] {
             return with_origin(projection_system(kWgs84, 11), 90.0, 0.0, 0.994, 2000000.0,
                                2000000.0);
         },
         60.0, 88.0, -170.0, 170.0, kConformal, 1e-5, 1e-6},
        {"polar stereographic B",
         [] {
             // Id 11 again, but with lat0 at -71 instead of a pole, scale 1 and force_strip 1. The
             // box reaches from -88 to -60, so it has points on both sides of that parallel and
             // stops short of the pole.
             return with_origin(projection_system(kWgs84, 11), -71.0, 70.0, 1.0, 6000000.0,
                                6000000.0, 1);
         },
         -88.0, -60.0, 0.0, 140.0, kConformal, 1e-5, 1e-6},
        {"polar stereographic C",
         [] {
             return with_origin(projection_system(kInternational, 12), -67.0, 140.0, 1.0, 200000.0,
                                300000.0);
         },
         -80.0, -60.0, 100.0, 180.0, kConformal, 1e-5, 1e-6},
    };
}

// Column-major 3 x 3 products.
void multiply(const double a[9], const double b[9], double c[9]) {
    // Element (i, j) is stored at 3 * j + i, so c[3] is row 1, column 2. The result is written
    // while the factors are still being read, so c must not be the same array as a or b.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            c[3 * j + i] = 0.0;
            for (int k = 0; k < 3; ++k) c[3 * j + i] += a[3 * k + i] * b[3 * j + k];
        }
}

void covariance(const DB_koord& p, double c[9]) {
    const double s[3] = {p.sx, p.sy, p.sz};
    const double r[9] = {1, p.rxy, p.rxz, p.rxy, 1, p.ryz, p.rxz, p.ryz, 1};
    // k % 3 is the row and k / 3 the column. For k = 5 that is row 3, column 2: ryz * sz * sy. The
    // diagonal has correlation 1 and gives the variances.
    for (int k = 0; k < 9; ++k) c[k] = r[k] * s[k % 3] * s[k / 3];
}

// The tolerance applies directly to the correlations and is multiplied by 0.02, the size of a test
// sigma, for the sigmas. With 1e-6 the sigmas may differ by 2e-8 m.
void expect_same_accuracy(const DB_koord& a, const DB_koord& b, double tolerance,
                          const std::string& what) {
    EXPECT_NEAR(a.sx, b.sx, tolerance * 0.02) << what;
    EXPECT_NEAR(a.sy, b.sy, tolerance * 0.02) << what;
    EXPECT_NEAR(a.sz, b.sz, tolerance * 0.02) << what;
    EXPECT_NEAR(a.rxy, b.rxy, tolerance) << what;
    EXPECT_NEAR(a.rxz, b.rxz, tolerance) << what;
    EXPECT_NEAR(a.ryz, b.ryz, tolerance) << what;
}

TEST(DispatchAreas, RoundTripsWithTheirCovariance) {
    // The temporary vector lives until the loop ends, so the reference to its elements stays
    // valid.
    for (const Area& area : areas()) {
        LUSK_SYS_DTM sys = area.make();
        // Compared byte by byte after the whole grid, to show that conversions leave the caller's
        // system untouched, even where the strip is chosen from the longitude.
        const LUSK_SYS_DTM before = sys;
        WorstDeviation worst(std::string(area.name) + ", round trip");
        const double dlat = (area.lat_max - area.lat_min) / 4,
                     dlon = (area.lon_max - area.lon_min) / 4;
        // Five steps each way, both edges included. The 1e-9 keeps the last row when the summed
        // steps overshoot lat_max by a rounding error.
        for (double lat = area.lat_min; lat <= area.lat_max + 1e-9; lat += dlat) {
            for (double lon = area.lon_min; lon <= area.lon_max + 1e-9; lon += dlon) {
                const DB_koord in = with_test_sigmas(geographic(lat, lon, 35.0));
                const DB_koord kept = in;
                const Converted p = project(sys, in);
                ASSERT_EQ(p.rc, 0) << area.name;
                // The projected record goes back with its propagated sigmas and correlations, so
                // the inverse has to undo the covariance as well as the position.
                const Converted q = unproject(sys, p.out);
                ASSERT_EQ(q.rc, 0) << area.name;
                const double d = geographic_distance(q.out, in);
                worst.add(d);
                EXPECT_LT(d, area.round_trip) << area.name << " " << lat << " " << lon;
                EXPECT_NEAR(q.out.z, 35.0, 1e-9);
                expect_same_accuracy(q.out, in, area.accuracy, area.name);
                EXPECT_EQ(std::memcmp(&in, &kept, sizeof in), 0);
            }
        }
        EXPECT_EQ(std::memcmp(&sys, &before, sizeof sys), 0) << area.name;
    }
}

// The numeric Jacobian has unit columns; for the conformal projections it is
// a rotation, forward and inverse, so isotropic sigmas pass unchanged and
// gain no correlation even where the meridians converge.
TEST(DispatchAreas, NumericJacobiansOfConformalProjectionsAreRotations) {
    for (const Area& area : areas()) {
        if (area.jacobian != Jacobian::kNumericConformal) continue;
        LUSK_SYS_DTM sys = area.make();
        WorstDeviation worst(std::string(area.name) + ", J'J - I", "");
        const DB_koord in =
            with_sigmas(geographic(area.lat_min, area.lon_max, 0.0), 0.01, 0.01, 0.01, 0, 0, 0);
        const Converted p = project(sys, in);
        ASSERT_EQ(p.rc, 0);
        DB_koord projected = p.out;
        // Isotropic sigmas are set afresh, so the inverse Jacobian is judged on its own and does
        // not inherit an error from the forward one.
        projected.sx = projected.sy = projected.sz = 0.01;
        projected.rxy = projected.rxz = projected.ryz = 0.0;
        const Converted q = unproject(sys, projected);
        ASSERT_EQ(q.rc, 0);
        for (const Converted* c : {&p, &q}) {
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) {
                    double dot = 0.0;
                    // Columns are contiguous, so this is the product of columns i and j, an
                    // element of J'J. For a rotation it is 1 when i equals j and 0 otherwise.
                    for (int k = 0; k < 3; ++k) dot += c->jac[3 * i + k] * c->jac[3 * j + k];
                    worst.add(std::fabs(dot - (i == j ? 1.0 : 0.0)));
                }
            EXPECT_NEAR(c->out.sx, 0.01, 1e-8) << area.name;
            EXPECT_NEAR(c->out.sy, 0.01, 1e-8) << area.name;
            EXPECT_NEAR(c->out.rxy, 0.0, 1e-6) << area.name;
        }
        EXPECT_LT(worst.worst(), 1e-6) << area.name;
    }
}

// A conformal projection's covariance turns by the convergence gamma and
// scales by k, both taken from the reference: northing rows (k cos g,
// k sin g), easting rows (-k sin g, k cos g) by north and east.
struct AnalyticCase {
    const char* name;
    std::function<LUSK_SYS_DTM()> make;
    // gamma (degrees) and k at (lat, lon) degrees.
    std::function<void(double lat, double lon, double& gamma, double& k)> reference;
    // In degrees, and far enough from the central meridian for a visible convergence. For
    // Gauss-Krueger 13.6 E is 1.4 degrees west of 15 E, so gamma is about -1.4 sin 50.5 = -1.1
    // degrees.
    double lat, lon;
};

std::vector<AnalyticCase> analytic_cases() {
    // The lambdas below capture these by value, because they are called after this function has
    // returned.
    const double a = testing_systems::kGrs80.a, f = 1.0 / testing_systems::kGrs80.finv;
    return {
        {"Lambert", lambert_2sp,
         [=](double lat, double lon, double& gamma, double& k) {
             const LUSK_SYS_DTM sys = lambert_2sp();
             const int variant = 2, code = sys.pjc.pjc_strip;
             const double lat1 = sys.pjc.lat0;
             double lat2;
             // Decodes the second parallel from the record's own code, so the reference cone is
             // built on the parallels the system really holds and not on a second copy of the
             // constants.
             _cdecl_lamb_l2d(&variant, &code, &lat1, &lat2);
             double x, y;
             GeographicLib::LambertConformalConic(a, f, lat1, lat2, 1.0)
                 .Forward(10.5, lat, lon, x, y, gamma, k);
         },
         54.7, 16.2},
        {"Gauss-Krueger", [] { return projection_system(testing_systems::kGrs80, 1); },
         [=](double lat, double lon, double& gamma, double& k) {
             double x, y;
             // The meridian is fixed here, while the library derives it from the longitude: 13.6 E
             // is nearest to 15 E among the three-degree meridians. Moving the test point into
             // another strip means changing this number too.
             GeographicLib::TransverseMercator(a, f, 1.0).Forward(15.0, lat, lon, x, y, gamma, k);
         },
         50.5, 13.6},
        {"UTM", [] { return projection_system(testing_systems::kGrs80, 2); },
         [=](double lat, double lon, double& gamma, double& k) {
             double x, y;
             // 12.2 E lies in the UTM zone from 12 to 18 E, whose central meridian is 15 E.
             GeographicLib::TransverseMercator(a, f, 0.9996)
                 .Forward(15.0, lat, lon, x, y, gamma, k);
         },
         54.5, 12.2},
        {"transverse Mercator",
         [] {
             return with_origin(projection_system(testing_systems::kGrs80, 5), 49.0, 9.0, 0.9996, 0,
                                0);
         },
         [=](double lat, double lon, double& gamma, double& k) {
             double x, y;
             GeographicLib::TransverseMercator(a, f, 0.9996).Forward(9.0, lat, lon, x, y, gamma, k);
         },
         53.0, 11.5},
    };
}

// Column-major, so the first three numbers are the derivatives by north. With gamma = 2 degrees
// and k = 0.9996 they are 0.99899, -0.03489 and 0. The inverse is the transposed rotation divided
// by k, and the height passes through unchanged in both.
void conformal_j(double gamma_deg, double k, bool forward, double j[9]) {
    const double c = std::cos(gamma_deg * kDeg), s = std::sin(gamma_deg * kDeg);
    const double f[9] = {k * c, -k * s, 0, k * s, k * c, 0, 0, 0, 1};
    const double i[9] = {c / k, s / k, 0, -s / k, c / k, 0, 0, 0, 1};
    // The size is taken from the local array; j is only a pointer here, so sizeof j would copy too
    // little.
    std::memcpy(j, forward ? f : i, sizeof f);
}

// Works out J S J' independently of the library and compares the sigmas and correlations drawn
// from it with those in the output record.
void expect_propagated(const DB_koord& in, const double j[9], const DB_koord& out,
                       const std::string& what) {
    double s[9], js[9], c[9], jt[9];
    covariance(in, s);
    for (int r = 0; r < 3; ++r)
        for (int q = 0; q < 3; ++q) jt[3 * q + r] = j[3 * r + q];
    multiply(j, s, js);
    multiply(js, jt, c);
    // The variances are on the diagonal at 0, 4 and 8. The covariances used below are c[3] for xy,
    // c[6] for xz and c[7] for yz.
    const double sx = std::sqrt(c[0]), sy = std::sqrt(c[4]), sz = std::sqrt(c[8]);
    EXPECT_NEAR(out.sx, sx, 1e-9 * sx) << what;
    EXPECT_NEAR(out.sy, sy, 1e-9 * sy) << what;
    EXPECT_NEAR(out.sz, sz, 1e-12) << what;
    EXPECT_NEAR(out.rxy, c[3] / (sx * sy), 1e-8) << what;
    EXPECT_NEAR(out.rxz, c[6] / (sx * sz), 1e-8) << what;
    EXPECT_NEAR(out.ryz, c[7] / (sy * sz), 1e-8) << what;
}

TEST(DispatchAnalytic, CovarianceTurnsByTheReferenceConvergence) {
    for (const AnalyticCase& a : analytic_cases()) {
        LUSK_SYS_DTM sys = a.make();
        double gamma, k;
        a.reference(a.lat, a.lon, gamma, k);
        // Near zero convergence a turn the wrong way would look almost the same as the right one,
        // and the test would prove little.
        ASSERT_GT(std::fabs(gamma), 0.5) << a.name;  // far enough from the central meridian
        const DB_koord in = with_test_sigmas(geographic(a.lat, a.lon, 10.0));
        const Converted p = project(sys, in);
        ASSERT_EQ(p.rc, 0) << a.name;
        double j[9];
        conformal_j(gamma, k, true, j);
        expect_propagated(in, j, p.out, std::string(a.name) + " forward");
        // The propagated accuracy is replaced by the test values, so the inverse is checked
        // against a known input.
        const DB_koord projected = with_test_sigmas(p.out);
        const Converted q = unproject(sys, projected);
        ASSERT_EQ(q.rc, 0) << a.name;
        conformal_j(gamma, k, false, j);
        expect_propagated(projected, j, q.out, std::string(a.name) + " inverse");
        // Isotropic sigmas only scale.
        const Converted iso = project(sys, with_sigmas(in, 0.01, 0.01, 0.01, 0, 0, 0));
        // k is the scale on the ellipsoid, with no reduction for the point's height of 10 m. Such
        // a reduction would change the sigma by about 0.01 * 10 / 6.4e6 = 1.6e-8, far beyond the
        // tolerance.
        EXPECT_NEAR(iso.out.sx, 0.01 * k, 1e-11) << a.name;
        EXPECT_NEAR(iso.out.sy, 0.01 * k, 1e-11) << a.name;
        EXPECT_NEAR(iso.out.rxy, 0.0, 1e-12) << a.name;
    }
}

TEST(DispatchAreas, NumericJacobiansHaveUnitColumns) {
    for (const Area& area : areas()) {
        // Analytic Jacobians are left out because their horizontal columns have length k (or 1 / k
        // for the inverse), not 1.
        if (area.jacobian == Jacobian::kAnalytic) continue;
        LUSK_SYS_DTM sys = area.make();
        const Converted p = project(sys, geographic(area.lat_max, area.lon_min, 3.0));
        ASSERT_EQ(p.rc, 0) << area.name;
        const Converted q = unproject(sys, p.out);
        ASSERT_EQ(q.rc, 0) << area.name;
        for (const Converted* c : {&p, &q})
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(std::hypot(c->jac[3 * k], c->jac[3 * k + 1], c->jac[3 * k + 2]), 1.0,
                            1e-12)
                    << area.name << " column " << k;
    }
}

TEST(DispatchCodes, UnknownIdsGiveTheZeroRecord) {
    for (int id : {0, 13, -1, 65535}) {
        LUSK_SYS_DTM sys = projection_system(testing_systems::kBessel, id);
        const DB_koord in = geographic(50.0, 10.0);
        DB_koord out{1, 2, 3, 4, 5, 6, 7, 8, 9};
        double jac[9] = {9, 9, 9, 9, 9, 9, 9, 9, 9};
        for (auto fn : {tr_BLh2HRh, tr_HRh2BLh, tr_BLh2RHh, tr_RHh2BLh}) {
            // The previous function has already cleared the record, so a nonzero value is put back
            // to show that this one clears it as well.
            out.x = 1.0;
            EXPECT_EQ(fn(&in, &sys, &out, jac), 65535) << id;
            const DB_koord zero{};
            EXPECT_EQ(std::memcmp(&out, &zero, sizeof out), 0) << id;
            // The record is cleared on an unknown id, but the caller's Jacobian keeps its old
            // contents; callers must look at the return code before using it.
            EXPECT_EQ(jac[0], 9.0);
        }
    }
}

TEST(DispatchCodes, NullArguments) {
    LUSK_SYS_DTM sys = lambert_2sp();
    const DB_koord in = geographic(50.0, 10.0);
    for (auto fn : {tr_BLh2HRh, tr_HRh2BLh, tr_BLh2RHh, tr_RHh2BLh, tr_HRh2xyh, tr_xyh2HRh}) {
        EXPECT_EQ(fn(nullptr, &sys, nullptr, nullptr), -1);
        EXPECT_EQ(fn(&in, nullptr, nullptr, nullptr), -1);
    }
    // These return the derivative itself and have no separate error code, so a missing system
    // shows up as 0.
    EXPECT_EQ(cdecl_dEdLon(0.5, nullptr), 0.0);
    EXPECT_EQ(cdecl_dNdLat(0.5, nullptr), 0.0);
    // out and jac are optional; in may be out.
    EXPECT_EQ(tr_BLh2HRh(&in, &sys, nullptr, nullptr), 0);
    DB_koord shared = in;
    const Converted p = project(sys, in);
    // Input and output are the same record. The result must match a conversion into a separate
    // record byte for byte, which fails if a field is overwritten before it has been read.
    EXPECT_EQ(tr_BLh2HRh(&shared, &sys, &shared, nullptr), 0);
    EXPECT_EQ(std::memcmp(&shared, &p.out, sizeof shared), 0);
}

TEST(DispatchEastingFirst, ExchangesAxesSigmasAndJacobian) {
    for (const Area& area : areas()) {
        LUSK_SYS_DTM sys = area.make();
        const DB_koord in = with_test_sigmas(geographic(area.lat_max, area.lon_min, 10.0));
        const Converted hr = project(sys, in);
        Converted rh{0, {}, {}};
        rh.rc = tr_BLh2RHh(&in, &sys, &rh.out, rh.jac);
        ASSERT_EQ(rh.rc, 0);
        const DB_koord& a = hr.out;
        const DB_koord& b = rh.out;
        // The unary plus makes a temporary value, so EXPECT_EQ does not bind a reference to the
        // record's field. Equality is exact because the axes are exchanged, not computed again.
        EXPECT_EQ(+b.x, +a.y);
        EXPECT_EQ(+b.y, +a.x);
        EXPECT_EQ(+b.z, +a.z);
        EXPECT_EQ(+b.sx, +a.sy);
        EXPECT_EQ(+b.sy, +a.sx);
        EXPECT_EQ(+b.rxy, +a.rxy);
        // Exchanging x and y turns the x-z correlation into the y-z one and the reverse, while rxy
        // is symmetric and stays.
        EXPECT_EQ(+b.rxz, +a.ryz);
        EXPECT_EQ(+b.ryz, +a.rxz);
        for (int c = 0; c < 3; ++c) {  // rows 1 and 2 exchanged
            EXPECT_EQ(rh.jac[3 * c], hr.jac[3 * c + 1]);
            EXPECT_EQ(rh.jac[3 * c + 1], hr.jac[3 * c]);
            EXPECT_EQ(rh.jac[3 * c + 2], hr.jac[3 * c + 2]);
        }
        // Back from the easting-first record to the same point and accuracy.
        Converted back{0, {}, {}};
        back.rc = tr_RHh2BLh(&rh.out, &sys, &back.out, back.jac);
        ASSERT_EQ(back.rc, 0);
        const Converted direct = unproject(sys, hr.out);
        // Both ways back must agree to the last bit, in position and in accuracy.
        EXPECT_EQ(std::memcmp(&back.out, &direct.out, sizeof back.out), 0) << area.name;
        // Here the exchanged axes are the input, so the Jacobian's columns change places, where
        // the forward direction exchanged its rows.
        for (int r = 0; r < 3; ++r) {  // columns 1 and 2 exchanged
            EXPECT_EQ(back.jac[r], direct.jac[3 + r]);
            EXPECT_EQ(back.jac[3 + r], direct.jac[r]);
        }
    }
}

TEST(DispatchLocal, LocalTransformationOfProjectedCoordinates) {
    LUSK_SYS_DTM sys = lambert_2sp();
    sys.loc.dimensions = 0;  // not looked at
    // The shifts take off the false northing and easting of the Lambert system, leaving small
    // local coordinates.
    sys.loc.tra[0] = -2800000.0;
    sys.loc.tra[1] = -4000000.0;
    sys.loc.tra[2] = 5.0;
    sys.loc.rot[2] = 1e-4;
    sys.loc.precise = 1;
    testing_systems::set_text(sys.loc.sequence, "XYZ");
    fill_LUSK_SYS_DTM(&sys);
    const DB_koord in = with_test_sigmas(DB_koord{2812345.6, 4023456.7, 88.0, 0, 0, 0, 0, 0, 0});
    Converted local{0, {}, {}};
    ASSERT_EQ(tr_HRh2xyh(&in, &sys, &local.out, local.jac), 0);
    // A passive turn about the height axis, then the shift.
    const double c = std::cos(1e-4), s = std::sin(1e-4);
    // In numbers, x = 12345.6 + 402.346 - 0.014 = 12747.932 and, on the next line, y = 23456.7 -
    // 281.235 - 0.020 = 23175.445. The rotation is taken about the zero point of the projected
    // coordinates, so even 1e-4 rad moves the point by hundreds of metres.
    EXPECT_NEAR(local.out.x, c * in.x + s * in.y - 2800000.0, 1e-6);
    EXPECT_NEAR(local.out.y, -s * in.x + c * in.y - 4000000.0, 1e-6);
    EXPECT_NEAR(local.out.z, 93.0, 1e-9);
    // The positive sign tells the passive turn from an active one, which would have -s here.
    EXPECT_NEAR(local.jac[3], s, 1e-15);  // row 1, column 2
    Converted back{0, {}, {}};
    ASSERT_EQ(tr_xyh2HRh(&local.out, &sys, &back.out, back.jac), 0);
    EXPECT_NEAR(back.out.x, in.x, 1e-6);
    EXPECT_NEAR(back.out.y, in.y, 1e-6);
    expect_same_accuracy(back.out, in, 1e-12, "local");
    EXPECT_EQ(tr_HRh2xyh(&in, &sys, nullptr, nullptr), 0);
}

TEST(DispatchDerivatives, MetresPerRadianAgainstGeographicLib) {
    for (const EllipsoidCase& e : {testing_systems::kBessel, testing_systems::kGrs80}) {
        LUSK_SYS_DTM sys = testing_systems::make_system(e);
        const GeographicLib::Ellipsoid reference(e.a, 1.0 / e.finv);
        for (double lat : {-80.0, -30.0, 0.0, 47.3, 54.9, 89.0}) {
            // The library takes radians and the reference degrees. Metres per radian of latitude
            // are the meridional radius of curvature.
            EXPECT_NEAR(cdecl_dNdLat(lat * kDeg, &sys), reference.MeridionalCurvatureRadius(lat),
                        1e-6)
                << lat;
            // Metres per radian of longitude are the transverse radius times cos(lat), the radius
            // of the parallel: the semi-major axis at the equator, and only about 112 km at 89
            // degrees.
            EXPECT_NEAR(cdecl_dEdLon(lat * kDeg, &sys),
                        reference.TransverseCurvatureRadius(lat) * std::cos(lat * kDeg), 1e-6)
                << lat;
        }
    }
}

}  // namespace
