/*
 * Checks the conversions of CXKvKoord between geodetic, projected, cartesian, earth-fixed and
 * local coordinates, with GeographicLib as the independent reference for projected and cartesian
 * values. A CXLuskSysDtm is set up first and handed to each conversion, which overwrites the
 * coordinate in place, standard deviations and correlations included, and returns 0 or an error
 * code. The same x and y therefore hold latitude and longitude in radians after one call and
 * northing and easting in metres after another. Round trips run on one object and are compared
 * with a saved copy or the input values.
 */
#include "trafokern/kv_koord.h"

#include <gtest/gtest.h>

#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/TransverseMercator.hpp>
#include <cmath>
#include <cstring>
#include <functional>

#include "trafokern/lusk_sys_dtm.h"

namespace {

// GeographicLib takes degrees and CXKvKoord radians, so this factor belongs at each crossing
// between the two.
constexpr double kDeg = M_PI / 180;
constexpr double kArcSecond = 4.84813681109536e-6;

// Points across Germany as (latitude, longitude offset from the central
// meridian) in degrees, within the +-1.7 degrees of the comparisons.
const struct {
    double lat, dlon;
} kPoints[] = {
    {47.4, -1.6}, {47.9, 1.65}, {48.8, 0.0},  {49.6, -0.7}, {50.5, 1.2},   {51.3, -1.69},
    {52.5, 1.25}, {53.2, 0.3},  {53.9, -1.1}, {54.6, 1.6},  {55.05, -0.4},
};

double FlatteningOf(const CXLuskSysDtm& sys) {
    // The record holds the inverse flattening while GeographicLib wants the flattening itself:
    // 299.1528128 becomes about 0.00334277.
    const double finv = sys.m_sys.ell.finv;
    return 1 / finv;
}

double AxisOf(const CXLuskSysDtm& sys) {
    const double a = sys.m_sys.ell.a;
    return a;
}

// The central meridian and the easting added for a longitude (degrees).
struct Zone {
    double lon0, easting;
};
using ZoneOf = std::function<Zone(double lon)>;

// Checks tr_BLh2HRh at the points about the meridian `centre` against
// GeographicLib's transverse Mercator with k0 in the zone that zoneOf names,
// the northing shifted by northingOffset; then the round trip back.
void ExpectProjection(CXLuskSysDtm& sys, double centre, double k0, const ZoneOf& zoneOf,
                      double northingOffset = 0.0) {
    const GeographicLib::TransverseMercator tm(AxisOf(sys), FlatteningOf(sys), k0);
    for (const auto& p : kPoints) {
        const double lon = centre + p.dlon;
        const Zone zone = zoneOf(lon);
        double east, north, gamma, k;
        // GeographicLib counts east from zone.lon0 and north from the equator, without false
        // offsets, hence the additions in the comparisons below; k is the point scale.
        tm.Forward(zone.lon0, p.lat, lon, east, north, gamma, k);

        CXKvKoord koord(p.lat * kDeg, lon * kDeg, 100.0, 0.01, 0.01, 0.02, 0, 0, 0);
        // A failed ASSERT leaves only this helper; the calling test goes on with its next
        // statement.
        ASSERT_EQ(koord.tr_BLh2HRh(sys), 0);
        EXPECT_NEAR(koord.x(), north + northingOffset, 1e-3) << p.lat << " " << lon;
        EXPECT_NEAR(koord.y(), east + zone.easting, 1e-3) << p.lat << " " << lon;
        EXPECT_EQ(koord.z(), 100.0);
        // A conformal map stretches equally in all directions, so the equal, uncorrelated input
        // deviations of 0.01 both grow by k and stay uncorrelated. The height's deviation is not
        // scaled.
        EXPECT_NEAR(koord.sx() / 0.01, k, 1e-9) << p.lat << " " << lon;
        EXPECT_NEAR(koord.sy() / 0.01, k, 1e-9) << p.lat << " " << lon;
        EXPECT_NEAR(koord.rxy(), 0.0, 1e-9);
        EXPECT_NEAR(koord.sz(), 0.02, 1e-12);

        ASSERT_EQ(koord.tr_HRh2BLh(sys), 0);
        // 1e-9 radians is about 6 mm on the ground.
        EXPECT_NEAR(koord.x(), p.lat * kDeg, 1e-9);
        EXPECT_NEAR(koord.y(), lon * kDeg, 1e-9);
        EXPECT_NEAR(koord.sx() / 0.01, 1.0, 1e-9);
    }
}

ZoneOf Fixed(double lon0, double easting) {
    // Captured by value, because the returned function outlives the parameters.
    return [=](double) { return Zone{lon0, easting}; };
}

TEST(KvKoordProjection, GaussKruegerAutomaticStripOnBessel) {
    CXLuskSysDtm sys("bessel");
    sys.SetProjParams("GK", 0, 0);
    // Points more than 1.5 degrees off 9 E lie in the strips beside it.
    ExpectProjection(sys, 9.0, 1.0, [](double lon) {
        // Strips are 3 degrees wide about multiples of 3: 10.65 gives floor(4.05) = 4, so meridian
        // 12 and easting 4500000, while 7.4 gives floor(2.97) = 2, so meridian 6 and 2500000.
        const double strip = std::floor((lon + 1.5) / 3);
        return Zone{3 * strip, strip * 1e6 + 500000.0};
    });
}

TEST(KvKoordProjection, GaussKruegerForcedStripFour) {
    CXLuskSysDtm sys("BESSEL");
    sys.SetProjParams("GK", 4, 1);
    ExpectProjection(sys, 12.0, 1.0, Fixed(12.0, 4500000.0));
    // A point at 9 E goes about the 12 degree meridian too.
    ExpectProjection(sys, 10.3, 1.0, Fixed(12.0, 4500000.0));
}

TEST(KvKoordProjection, UtmWithZonePrefixOnGrs80) {
    CXLuskSysDtm sys("GRS80");
    sys.SetProjParams("UTM", 0, 0);
    // Strip 0 leaves the zone to the longitude, so one system serves both centres: 9 E lies in
    // zone 32 and 15 E in zone 33. The zone number stands in the millions before the usual 500000.
    ExpectProjection(sys, 9.0, 0.9996, Fixed(9.0, 32500000.0));
    ExpectProjection(sys, 15.0, 0.9996, Fixed(15.0, 33500000.0));
}

TEST(KvKoordProjection, TransverseMercatorWithOrigin) {
    CXLuskSysDtm sys("GRS80");
    const double lat0 = 51.0, lon0 = 10.5, k0 = 0.9999;
    sys.SetProjParamsTransverseMercator(lat0, lon0, k0, 400000.0, -200000.0);
    const GeographicLib::TransverseMercator tm(AxisOf(sys), FlatteningOf(sys), k0);
    double x0, y0;
    tm.Forward(lon0, lat0, lon0, x0, y0);
    // The false northing applies at lat0, but GeographicLib counts from the equator. Its northing
    // of the origin, y0, about 5.65 million metres, is therefore taken off along with the 200000.
    ExpectProjection(sys, lon0, k0, Fixed(lon0, 400000.0), -200000.0 - y0);
}

TEST(KvKoordProjection, GaussKruegerExample) {
    CXLuskSysDtm sys("bessel");
    sys.SetProjParams("GK", 0, 0);
    CXKvKoord koord(52.5 * kDeg, 10.25 * kDeg, 100.0, 0.001, 0.001, 0.001, 0, 0, 0);
    ASSERT_EQ(koord.tr_BLh2HRh(sys), 0);
    // The Bessel axis and inverse flattening are literals here, not read back from the system, so
    // a wrong ellipsoid in the record cannot cancel out. 10.25 is below 10.5 and stays in strip 3.
    const GeographicLib::TransverseMercator tm(6377397.155, 1 / 299.1528128, 1.0);
    double east, north;
    tm.Forward(9.0, 52.5, 10.25, east, north);
    EXPECT_NEAR(koord.x(), north, 1e-3);
    EXPECT_NEAR(koord.y(), 3500000.0 + east, 1e-3);
    EXPECT_EQ(koord.z(), 100.0);
}

TEST(KvKoordGeocentric, AgreesWithGeographicLib) {
    CXLuskSysDtm sys("BESSEL");
    const GeographicLib::Geocentric earth(AxisOf(sys), FlatteningOf(sys));
    const double heights[] = {-50.0, 0.0, 123.456, 2962.0};
    for (const auto& p : kPoints) {
        for (double h : heights) {
            const double lon = 10.0 + p.dlon;
            double X, Y, Z;
            earth.Forward(p.lat, lon, h, X, Y, Z);
            CXKvKoord koord(p.lat * kDeg, lon * kDeg, h, 0.001, 0.001, 0.001, 0, 0, 0);
            ASSERT_EQ(koord.tr_BLh2XYZ(sys), 0);
            EXPECT_NEAR(koord.x(), X, 1e-4);
            EXPECT_NEAR(koord.y(), Y, 1e-4);
            EXPECT_NEAR(koord.z(), Z, 1e-4);

            // Back from GeographicLib's own cartesian values.
            CXKvKoord xyz(X, Y, Z, 0.001, 0.001, 0.001, 0, 0, 0);
            ASSERT_EQ(xyz.tr_XYZ2BLh(sys), 0);
            // Turns 0.1 mm on the ground into radians by dividing by roughly the earth's radius,
            // which gives about 1.6e-11.
            EXPECT_NEAR(xyz.x(), p.lat * kDeg, 1e-4 / 6.4e6);
            EXPECT_NEAR(xyz.y(), lon * kDeg, 1e-4 / 6.4e6);
            EXPECT_NEAR(xyz.z(), h, 1e-4);
        }
    }
}

TEST(KvKoordChained, ProjectedToCartesianAndBack) {
    CXLuskSysDtm sys("BESSEL");
    sys.SetProjParams("GK", 0, 0);
    const GeographicLib::Geocentric earth(AxisOf(sys), FlatteningOf(sys));
    double X, Y, Z;
    earth.Forward(52.5, 10.25, 100.0, X, Y, Z);

    // The deviations and correlations all differ, so that a swapped or dropped covariance term
    // shows after the round trip.
    CXKvKoord koord(52.5 * kDeg, 10.25 * kDeg, 100.0, 0.01, 0.02, 0.03, 0.1, 0.2, 0.3);
    ASSERT_EQ(koord.tr_BLh2HRh(sys), 0);
    // The reference is taken after the projection, because the chain below starts and ends in
    // projected coordinates.
    const CXKvKoord projected = koord;
    ASSERT_EQ(koord.tr_HRh2XYZ(sys), 0);
    EXPECT_NEAR(koord.x(), X, 1e-4);
    EXPECT_NEAR(koord.y(), Y, 1e-4);
    EXPECT_NEAR(koord.z(), Z, 1e-4);
    ASSERT_EQ(koord.tr_XYZ2HRh(sys), 0);
    EXPECT_NEAR(koord.x(), projected.x(), 1e-6);
    EXPECT_NEAR(koord.y(), projected.y(), 1e-6);
    EXPECT_NEAR(koord.z(), projected.z(), 1e-6);
    // The covariance goes through both steps and comes back.
    EXPECT_NEAR(koord.sx(), projected.sx(), 1e-9);
    EXPECT_NEAR(koord.sy(), projected.sy(), 1e-9);
    EXPECT_NEAR(koord.sz(), projected.sz(), 1e-9);
    EXPECT_NEAR(koord.ryz(), projected.ryz(), 1e-9);
}

TEST(KvKoordDatum, EarthFixedToDatumAndBack) {
    CXLuskSysDtm sys("BESSEL");
    sys.Set7P(582.0, 105.0, 414.0, 8.3, -1.04, -0.35, 3.08);
    const CXKvKoord start(3900000.0, 700000.0, 5000000.0, 0.01, 0.02, 0.03, 0.1, 0.2, 0.3);
    CXKvKoord koord = start;
    ASSERT_EQ(koord.tr_ECF2XYZ(sys), 0);
    // Two conversions that do nothing would also pass the round trip, so the shift itself has to
    // show first.
    EXPECT_GT(std::fabs(koord.x() - start.x()), 500.0);
    ASSERT_EQ(koord.tr_XYZ2ECF(sys), 0);
    EXPECT_NEAR(koord.x(), start.x(), 1e-6);
    EXPECT_NEAR(koord.y(), start.y(), 1e-6);
    EXPECT_NEAR(koord.z(), start.z(), 1e-6);
    EXPECT_NEAR(koord.sz(), start.sz(), 1e-9);
    EXPECT_NEAR(koord.rxz(), start.rxz(), 1e-9);
}

TEST(KvKoordDatum, SmallAngleZRotation) {
    CXLuskSysDtm sys("BESSEL");
    sys.SetUsePreciseFormula(0);
    sys.Set7P(0, 0, 0, 0, 0, 0, 1.0);
    const double X = 3900000.0, Y = 700000.0, Z = 5000000.0, rz = kArcSecond;
    CXKvKoord koord(X, Y, Z, 0.001, 0.001, 0.001, 0, 0, 0);
    ASSERT_EQ(koord.tr_ECF2XYZ(sys), 0);
    // With rz of one arc second, x grows by about 3.39 m and y shrinks by about 18.91 m. An exact
    // rotation would differ by X * rz * rz / 2, about 0.05 mm, in x, which the tolerance of 1e-7
    // tells apart.
    EXPECT_NEAR(koord.x(), X + rz * Y, 1e-7);
    EXPECT_NEAR(koord.y(), Y - rz * X, 1e-7);
    EXPECT_NEAR(koord.z(), Z, 1e-7);
}

TEST(KvKoordLocal, ProjectedToLocalAndBack) {
    CXLuskSysDtm sys("BESSEL");
    sys.m_sys.loc.tra[0] = 100.0;
    sys.m_sys.loc.tra[1] = -200.0;
    sys.m_sys.loc.rot[2] = 30.0 * kArcSecond;
    // The local parameters were written straight into the record, past any setter, so the
    // constants derived from them have to be filled by hand before converting.
    sys.FillLuskSys();
    const CXKvKoord start(5800000.0, 3500000.0, 50.0, 0.01, 0.01, 0.01, 0, 0, 0);
    CXKvKoord koord = start;
    ASSERT_EQ(koord.tr_HRh2xyh(sys), 0);
    EXPECT_GT(std::fabs(koord.x() - start.x()) + std::fabs(koord.y() - start.y()), 50.0);
    ASSERT_EQ(koord.tr_xyh2HRh(sys), 0);
    EXPECT_NEAR(koord.x(), start.x(), 1e-6);
    EXPECT_NEAR(koord.y(), start.y(), 1e-6);
    EXPECT_NEAR(koord.z(), start.z(), 1e-6);
}

// Failures of the datum library reach the caller as its codes.
TEST(KvKoordFailure, UnknownProjectionReturnsItsCode) {
    CXLuskSysDtm sys("BESSEL");  // pjc_id 0
    CXKvKoord koord(0.9, 0.17, 100.0, 0.01, 0.01, 0.01, 0, 0, 0);
    EXPECT_EQ(koord.tr_BLh2HRh(sys), 65535);
    DB_koord zero;
    std::memset(&zero, 0, sizeof zero);
    // A failed projection leaves zeros in the whole record, so the input is lost and a caller who
    // needs it must keep a copy.
    EXPECT_EQ(std::memcmp(koord.GetKoord(), &zero, sizeof zero), 0);

    // A chained conversion returns the first failure though its second step works.
    CXKvKoord projected(5800000.0, 3500000.0, 100.0, 0.01, 0.01, 0.01, 0, 0, 0);
    EXPECT_EQ(projected.tr_HRh2XYZ(sys), 65535);
    CXKvKoord cartesian(3900000.0, 700000.0, 5000000.0, 0.01, 0.01, 0.01, 0, 0, 0);
    // The step to latitude and longitude needs no projection and works, so this code comes from
    // the second step.
    EXPECT_EQ(cartesian.tr_XYZ2HRh(sys), 65535);
}

TEST(KvKoordFailure, MissingDatumModuleReturnsItsCodeAndKeepsTheRecord) {
    CXLuskSysDtm sys("BESSEL");
    sys.m_sys.dtm.dtmtype = 1;
    // A datum type of 1 makes the conversion depend on the module named in this field, and no
    // module of that name exists.
    std::strcpy(sys.m_sys.dtm.dtm_ident, "trafokern_no_such_module:shift@");
    const CXKvKoord start(3900000.0, 700000.0, 5000000.0, 0.01, 0.01, 0.01, 0, 0, 0);
    CXKvKoord koord = start;
    EXPECT_NE(koord.tr_ECF2XYZ(sys), 0);
    const DB_koord before = start.get_koord();
    // Unlike a failed projection, a failed datum step leaves the coordinate byte for byte as it
    // was.
    EXPECT_EQ(std::memcmp(koord.GetKoord(), &before, sizeof before), 0);
}

TEST(KvKoord, ConstructionAndAccess) {
    const CXKvKoord fromNull(static_cast<const DB_koord*>(nullptr));
    const double defaults[9] = {0, 0, 0, 0.001, 0.001, 0.001, 0, 0, 0};
    const DB_koord d = fromNull.get_koord();
    // Compares the nine doubles as raw memory, so it also fixes their order: x, y, z, then the
    // three deviations, then rxy, rxz and ryz. A null source gives deviations of 0.001, not 0.
    EXPECT_EQ(std::memcmp(&d, defaults, sizeof defaults), 0);

    CXKvKoord k(1, 2, 3, 4, 5, 6, 7, 8, 9);
    // x() and ryz() return references into the record, so writing through them changes what GetX
    // and get_koord give.
    k.x() += 10;
    k.ryz() = -9;
    EXPECT_EQ(k.GetX(), 11);
    EXPECT_EQ(k.SetY(-2), 0);
    EXPECT_EQ(k.get_koord().y, -2);
    EXPECT_EQ(k.get_koord().ryz, -9);
    k.SetAllTo(0.5);
    EXPECT_EQ(k.get_koord().rxz, 0.5);
    k.Init();
    const DB_koord i = k.get_koord();
    EXPECT_EQ(std::memcmp(&i, defaults, sizeof defaults), 0);
}

TEST(KvKoord, HeightCorrectionsAndAxisExchange) {
    CXKvKoord k(1, 2, 100, 4, 5, 6, 7, 8, 9);
    EXPECT_EQ(k.tr_h2H(47.11), 0);
    // The undulation is subtracted, 100 - 47.11 = 52.89, and tr__H2h adds it again.
    EXPECT_NEAR(k.z(), 52.89, 1e-12);
    EXPECT_EQ(k.tr__H2h(47.11), 0);
    EXPECT_NEAR(k.z(), 100.0, 1e-12);

    // Sets an exact value again, since the memcmp below would not forgive a rounding left by the
    // two corrections.
    k.SetZ(3);
    k.xy2yx();
    // Exchanging the axes also swaps sx with sy and rxz with ryz; rxy stays 7 because it is
    // symmetric in x and y.
    const double expected[9] = {2, 1, 3, 5, 4, 6, 7, 9, 8};
    const DB_koord r = k.get_koord();
    EXPECT_EQ(std::memcmp(&r, expected, sizeof expected), 0);
    DB_koord record = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    CXKvKoord::xy2yx(&record);
    EXPECT_EQ(std::memcmp(&record, expected, sizeof expected), 0);
}

}  // namespace
