// Grid projections and their datum records.
#include <gtest/gtest.h>

#include <GeographicLib/TransverseMercator.hpp>
#include <cmath>
#include <stdexcept>
#include <string>

#include "datumcalc_proj.h"
#include "dgm_datumcalc_params.h"

namespace kvdgm {
namespace {

// Runs f and returns the text of the std::range_error it throws.
template <class F>
std::string RangeErrorOf(F f) {
    try {
        f();
    } catch (const std::range_error& e) {
        return e.what();
    }
    // This text equals none of the expected messages, so a call that does not throw fails the
    // comparison. Other exception types are not caught here and fail the test on their own.
    return "(no range_error)";
}

TEST(Projections, ShuffleAxes) {
    // LLHProj swaps the first two coordinates and keeps the height: latitude 52 moves to y,
    // longitude 9 to x. IdProj leaves the order alone.
    const koord<double> llh = LLHProj().Forward({52, 9, 3});
    EXPECT_EQ(llh.x, 9);
    EXPECT_EQ(llh.y, 52);
    EXPECT_EQ(llh.h, 3);
    const koord<double> back = LLHProj().Inverse(llh);
    EXPECT_EQ(back.x, 52);
    EXPECT_EQ(back.y, 9);
    const koord<double> id = IdProj().Forward({52, 9, 3});
    EXPECT_EQ(id.x, 52);
    EXPECT_EQ(id.y, 9);
}

TEST(Projections, TablesRejectNumbersOutside) {
    LUSK_SYS_DTM record{};
    double p[7];
    EXPECT_EQ(RangeErrorOf([&] { DgmDatumcalcParams::Get7P(9, p); }),
              "DgmDatumcalcParams::Get7P dtm parameter out of range");
    EXPECT_EQ(RangeErrorOf([&] { DgmDatumcalcParams::Get7P(-1, p); }),
              "DgmDatumcalcParams::Get7P dtm parameter out of range");
    EXPECT_EQ(RangeErrorOf([&] { DgmDatumcalcParams::SetEll(5, record); }),
              "DgmDatumcalcParams::SetEll ell parameter out of range");
    EXPECT_EQ(RangeErrorOf([&] { DgmDatumcalcParams::SetProj(4, record); }),
              "DgmDatumcalcParams::SetProj() parameter out of range");
    EXPECT_EQ(RangeErrorOf([] { UtmProj(0, 61); }), "UtmProj zone parameter out of range");
    EXPECT_EQ(RangeErrorOf([] { UtmProj(0, -1); }), "UtmProj zone parameter out of range");
    // The constructor runs inside the lambda too, so only the exact text shows that SetParamsUTM
    // was the call that threw.
    EXPECT_EQ(RangeErrorOf([] { DatumcalcProj(0, 3, 0).SetParamsUTM(32); }),
              "SetParamsUTM() called inappropriately");
}

TEST(Projections, RecordsCarryTheTables) {
    // The arguments select the datum set, the ellipsoid and the projection, in this order.
    // EXPECT_EQ compares exactly, so the stored rotation must be the very double these divisions
    // give: 1.1155257601 arc seconds, about 5.408e-6 rad.
    const LUSK_SYS_DTM r = DgmDatumcalcParams::Build(1, 3, 2);
    // Unary + copies the packed record's members: no reference to them.
    EXPECT_EQ(+r.dtm.rot[0], 1.1155257601 / 3600 / 57.29577951308232);
    EXPECT_EQ(+r.dtm.tra[2], -413.8036);
    EXPECT_EQ(+r.dtm.scale, -7.992171);
    EXPECT_EQ(+r.dtm.precise, 1);
    EXPECT_STREQ(r.dtm.sequence, "XYZ");
    EXPECT_STREQ(r.ell.name, "BESSEL");
    EXPECT_EQ(+r.ell.a, 6377397.155);
    EXPECT_EQ(+r.pjc.pjc_id, 2);
    EXPECT_EQ(+DgmDatumcalcParams::Build(0, 0, 0).ell.finv, 298.257223564);
}

// UTM on GRS80 against GeographicLib's transverse Mercator (Krueger series,
// nanometre accuracy), with the zone in the millions of the easting.
TEST(Projections, UtmAgreesWithGeographicLib) {
    const GeographicLib::TransverseMercator tm(6378137, 1 / 298.257222101, 0.9996);
    struct Case {
        double lat, lon;
        int zone;  // 0: the point's own zone
    } cases[] = {{52.3, 9.7, 0}, {47.5, 7.9, 0},   {54.8, 13.4, 0},
                 {50.1, 5.9, 0}, {51.0, 12.5, 32}, {53.5, 11.0, 33}};
    double worst = 0;
    for (const Case& c : cases) {
        const UtmProj utm(0, c.zone);
        // Longitude 9.7 gives floor(189.7 / 6) + 1 = 32, with its central meridian at 6 * 32 - 183
        // = 9. The last two cases force a neighbouring zone, which puts the points 3.5 and 4
        // degrees from the meridian, beyond the usual 3.
        const int zone = c.zone ? c.zone : static_cast<int>(std::floor((c.lon + 180) / 6)) + 1;
        double x, y;
        tm.Forward(6.0 * zone - 183, c.lat, c.lon, x, y);
        const koord<double> en = utm.Forward({c.lat, c.lon, 0});
        // GeographicLib counts x from the central meridian, so zone 32 adds 32500000. The northing
        // needs no offset because all the points lie north of the equator.
        worst = std::max({worst, std::fabs(en.x - (zone * 1e6 + 500000 + x)), std::fabs(en.y - y)});
        const koord<double> back = utm.Inverse(en);
        EXPECT_NEAR(back.x, c.lat, 1e-9) << c.lat << " " << c.lon;
        EXPECT_NEAR(back.y, c.lon, 1e-9) << c.lat << " " << c.lon;
    }
    std::printf("worst UTM deviation %.3g m\n", worst);
    EXPECT_LT(worst, 1e-3);
}

// The pair was computed independently with a coordinate-frame Helmert
// transformation of set 1 from ETRS89 to Bessel.
TEST(Projections, DatumChangeToBessel) {
    const DatumcalcProjBLh bessel(1, 3);
    // Forward takes latitude first but returns longitude in x; Inverse restores the order. A
    // tolerance of 1e-7 degrees is about 1 cm on the ground, 1e-9 about 0.1 mm.
    const koord<double> b = bessel.Forward({51.0987251106, 6.6659628532, 0});
    EXPECT_NEAR(b.x, 6.6666666659, 1e-7);
    EXPECT_NEAR(b.y, 51.1000000002, 1e-7);
    const koord<double> e = bessel.Inverse(b);
    EXPECT_NEAR(e.x, 51.0987251106, 1e-9);
    EXPECT_NEAR(e.y, 6.6659628532, 1e-9);
}

}  // namespace
}  // namespace kvdgm
