// Oblique Mercator (ids 8 and 9) against the EPSG worked example.
#include "oblique_mercator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "ellipsoid.h"
#include "projection_test_support.h"

using namespace projection_testing;

namespace {

// The EPSG example (Borneo): centre 4 N 115 E, azimuth 53 18'56.9537",
// skew angle 53 07'48.3685", kc 0.99984.
const double kAlpha = dms(53, 18, 56.9537), kGamma = dms(53, 7, 48.3685);
const double kFalseEasting = 590476.87, kFalseNorthing = 442857.65;
const DB_koord kPoint = geographic(dms(5, 23, 14.1129), dms(115, 48, 19.8196));
constexpr double kEasting = 679245.73, kNorthing = 596562.78;
constexpr double kUc = 738096.09;  // published centre offset

LUSK_SYS_DTM om_system(int variant, double alpha = kAlpha, double lat = 4.0) {
    LUSK_SYS_DTM sys = projection_system(kEverest1967, 0);
    EXPECT_EQ(_fill_dtmsys_prj_with_om_parameters(&sys, lat * kDeg, 115.0 * kDeg, alpha * kDeg,
                                                  (alpha - kAlpha + kGamma) * kDeg, 0.99984,
                                                  kFalseEasting, kFalseNorthing, variant),
              0);
    return sys;
}

TEST(ObliqueMercatorEpsg, CentreVariantReproducesTheExample) {
    LUSK_SYS_DTM sys = om_system(1);
    ASSERT_EQ(+sys.pjc.pjc_id, 8);
    const Converted p = project(sys, kPoint);
    ASSERT_EQ(p.rc, 0);
    WorstDeviation forward("oblique Mercator EPSG forward"),
        inverse("oblique Mercator EPSG inverse");
    // The published values are rounded to 0.01 m: ours round to them.
    forward.add(std::hypot(p.out.x - kNorthing, p.out.y - kEasting));
    EXPECT_LE(std::fabs(p.out.x - kNorthing), 0.005);
    EXPECT_LE(std::fabs(p.out.y - kEasting), 0.005);
    const DB_koord published{kNorthing, kEasting, 0, 0, 0, 0, 0, 0, 0};
    const Converted q = unproject(sys, published);
    ASSERT_EQ(q.rc, 0);
    inverse.add(geographic_distance(q.out, kPoint));
    EXPECT_LT(inverse.worst(), 0.005 * std::sqrt(2.0));
}

TEST(ObliqueMercatorEpsg, CentreOffsetAndNaturalOriginVariant) {
    LUSK_SYS_DTM centre = om_system(1), natural = om_system(0);
    ASSERT_EQ(+natural.pjc.pjc_id, 9);
    const datumcalc::Ellg g = datumcalc::load_ellg(centre);
    datumcalc::OmPar par;
    int variant = -1;
    ASSERT_EQ(datumcalc::om_init_from_record(centre.pjc, g.data(), par, variant), 0);
    EXPECT_EQ(variant, 1);
    EXPECT_NEAR(par.uc, kUc, 0.01);
    // Id 9 counts u from the natural origin: the same point moved by the
    // centre offset turned through the skew angle.
    const Converted a = project(centre, kPoint), b = project(natural, kPoint);
    ASSERT_EQ(b.rc, 0);
    EXPECT_NEAR(b.out.x - a.out.x, par.uc * par.cos_gammac, 1e-6);
    EXPECT_NEAR(b.out.y - a.out.y, par.uc * par.sin_gammac, 1e-6);
}

// Forward and inverse agree on both sides of the natural origin's meridian
// (about 109.7 E here) and the centre's, for every variant, up to the
// truncation of the inverse's latitude series (about 0.01 mm).
TEST(ObliqueMercatorRoundTrip, EverySideOfTheOrigin) {
    struct Case {
        const char* what;
        LUSK_SYS_DTM sys;
    };
    Case cases[] = {
        {"natural origin", om_system(0)},
        {"centre", om_system(1)},
        {"centre, azimuth 90", om_system(2, 90.0)},
        {"southern centre", om_system(1, kAlpha, -4.0)},
    };
    WorstDeviation worst("oblique Mercator round trip");
    for (Case& c : cases) {
        for (double lat = -6.0; lat <= 12.0; lat += 2.0) {
            for (double lon = 106.0; lon <= 121.0; lon += 1.5) {
                const DB_koord in = geographic(lat, lon, 7.0);
                const Converted p = project(c.sys, in);
                ASSERT_EQ(p.rc, 0) << c.what;
                const Converted q = unproject(c.sys, p.out);
                ASSERT_EQ(q.rc, 0) << c.what;
                const double d = geographic_distance(q.out, in);
                worst.add(d);
                EXPECT_LT(d, 2e-5) << c.what << " " << lat << " " << lon;
                EXPECT_EQ(+q.out.z, 7.0);
            }
        }
    }
}

TEST(ObliqueMercatorRoundTrip, WestOfTheNaturalOriginStaysNearTheCentre) {
    LUSK_SYS_DTM sys = om_system(1);
    const Converted east = project(sys, geographic(4.0, 115.0));
    const Converted west = project(sys, geographic(4.0, 108.0));
    // The centre maps to the false origin; a point 770 km west lies that far from it.
    EXPECT_NEAR(east.out.x, kFalseNorthing, 1e-6);
    EXPECT_NEAR(east.out.y, kFalseEasting, 1e-6);
    const double d = std::hypot(west.out.x - kFalseNorthing, west.out.y - kFalseEasting);
    EXPECT_GT(d, 7.5e5);
    EXPECT_LT(d, 8.0e5);
}

TEST(ObliqueMercatorSetup, DegenerateConstantsAreRefused) {
    LUSK_SYS_DTM sys = om_system(1);
    sys.pjc.pjc_scale = 0.0;  // A = 0
    DB_koord out{1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(tr_BLh2HRh(&kPoint, &sys, &out, nullptr), -10);
    EXPECT_EQ(+out.x, 0.0);
    EXPECT_EQ(tr_HRh2BLh(&kPoint, &sys, &out, nullptr), -10);
    LUSK_SYS_DTM pole = om_system(1, kAlpha, 90.0);
    EXPECT_EQ(tr_BLh2HRh(&kPoint, &pole, &out, nullptr), -10);
}

TEST(ObliqueMercatorPoles, StayFinite) {
    LUSK_SYS_DTM sys = om_system(0);
    for (double lat : {90.0, -90.0}) {
        const Converted p = project(sys, geographic(lat, 115.0));
        ASSERT_EQ(p.rc, 0);
        EXPECT_TRUE(std::isfinite(p.out.x) && std::isfinite(p.out.y)) << lat;
        const Converted q = unproject(sys, p.out);
        EXPECT_NEAR(q.out.x, lat * kDeg, 1e-9) << lat;
    }
}

// Azimuth exactly 90 degrees: the natural origin lies a quarter turn of the
// aposphere from the centre, exactly. GRS 67, centre 47.144 N 19.049 E.
constexpr EllipsoidCase kGrs67{"GRS 67", 6378160.0, 298.247167427};
constexpr double kLat90 = 47.14439372222222, kLon90 = 19.04857177777778;
constexpr double kFalseEasting90 = 650000.0, kFalseNorthing90 = 200000.0;

LUSK_SYS_DTM om_system_90(double alpha = 90.0) {
    LUSK_SYS_DTM sys = projection_system(kGrs67, 0);
    EXPECT_EQ(_fill_dtmsys_prj_with_om_parameters(&sys, kLat90 * kDeg, kLon90 * kDeg, alpha * kDeg,
                                                  alpha * kDeg, 0.99993, kFalseEasting90,
                                                  kFalseNorthing90, alpha == 90.0 ? 2 : 1),
              0);
    return sys;
}

TEST(ObliqueMercatorAzimuth90, CentreMapsToTheFalseOrigin) {
    LUSK_SYS_DTM sys = om_system_90();
    const Converted c = project(sys, geographic(kLat90, kLon90));
    ASSERT_EQ(c.rc, 0);
    EXPECT_NEAR(c.out.x, kFalseNorthing90, 1e-6);
    EXPECT_NEAR(c.out.y, kFalseEasting90, 1e-6);
}

// PROJ's omerc counted from the natural origin (+no_uoff), shifted so that
// its centre lands on the false origin, over the area around the centre.
// PROJ rounds the natural origin at exactly 90 degrees as this library did
// (its centre maps 13 cm off), so it is the reference only near 90 degrees.
std::vector<std::pair<double, double>> proj_omerc(double alpha, const std::vector<DB_koord>& at);

TEST(ObliqueMercatorAzimuth90, AgreesWithProjNearlyThere) {
    if (std::system("command -v cct >/dev/null 2>&1") != 0) GTEST_SKIP() << "PROJ's cct missing";
    std::vector<DB_koord> points{geographic(kLat90, kLon90)};
    for (double lat = 45.5; lat <= 49.0; lat += 0.5)
        for (double lon = 16.0; lon <= 23.0; lon += 1.0) points.push_back(geographic(lat, lon));
    for (double alpha : {60.0, 89.0, 89.9}) {
        const auto proj = proj_omerc(alpha, points);
        ASSERT_EQ(proj.size(), points.size()) << alpha;
        LUSK_SYS_DTM sys = om_system_90(alpha);
        WorstDeviation worst("oblique Mercator against PROJ at azimuth " + std::to_string(alpha));
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Converted p = project(sys, points[i]);
            ASSERT_EQ(p.rc, 0);
            const double de = p.out.y - kFalseEasting90 - (proj[i].first - proj[0].first);
            const double dn = p.out.x - kFalseNorthing90 - (proj[i].second - proj[0].second);
            worst.add(std::hypot(de, dn));
        }
        EXPECT_LT(worst.worst(), 1e-6) << alpha;
    }
}

// Easting and northing of PROJ's omerc on the test's system, one per point.
std::vector<std::pair<double, double>> proj_omerc(double alpha, const std::vector<DB_koord>& at) {
    char dir[] = "/tmp/om90XXXXXX";
    if (!mkdtemp(dir)) return {};
    const std::string in_file = std::string(dir) + "/in.txt";
    std::FILE* f = std::fopen(in_file.c_str(), "w");
    for (const DB_koord& p : at) std::fprintf(f, "%.17g %.17g 0 0\n", p.y / kDeg, p.x / kDeg);
    std::fclose(f);
    char options[200];
    std::snprintf(options, sizeof options,
                  "+lat_0=%.17g +lonc=%.17g +alpha=%.17g +gamma=%.17g +k_0=0.99993 +no_uoff",
                  kLat90, kLon90, alpha, alpha);
    const std::string command =
        "cct -d 9 +proj=omerc +a=6378160 +rf=298.247167427 " + std::string(options) + " " + in_file;
    std::vector<std::pair<double, double>> result;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        double e = 0, n = 0, z = 0, t = 0;
        while (std::fscanf(pipe, "%lf %lf %lf %lf", &e, &n, &z, &t) == 4) result.emplace_back(e, n);
        pclose(pipe);
    }
    std::remove(in_file.c_str());
    rmdir(dir);
    return result;
}

}  // namespace
