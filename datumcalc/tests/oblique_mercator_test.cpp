// Oblique Mercator (ids 8 and 9) against the EPSG worked example.
#include "oblique_mercator.h"

#include <gtest/gtest.h>

#include <cmath>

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

}  // namespace
