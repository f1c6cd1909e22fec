// The three stages of a parameter set and their order, the sinusoidal
// projection and the header fields a caller sets.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "paramset_test_support.h"
#include "stoch_part_test_support.h"
#include "trafokern/kv_exception.h"

namespace {

using paramset_test::NewGrid;
using paramset_test::NewPart;
using paramset_test::NewSet;
using paramset_test::NewSystem;
using paramset_test::TestPoints;
using stoch_test::Catch;

struct Expected {
    double x, y, z;
};

// The test points shifted by `cct -d 9 +proj=helmert +x=582 +y=105 +z=414
// +s=8.3 +rx=-1.04 +ry=-0.35 +rz=3.08 +convention=coordinate_frame +exact`
// (PROJ 9), in the order of TestPoints.
const Expected kShifted[10] = {
    {3900283.423785041, 699727.365697486, 5000452.410721523},
    {3900358.430788755, 700154.368106478, 5000455.412772135},
    {3900433.428683709, 699971.365452546, 5000458.411747065},
    {3900508.426578663, 699788.362798613, 5000461.410721996},
    {3900583.433582377, 700215.365207604, 5000464.412772610},
    {3900658.431477331, 700032.362553672, 5000467.411747540},
    {3900733.429372285, 699849.359899739, 5000470.410722471},
    {3900808.436375999, 700276.362308731, 5000473.412773085},
    {3900883.434270952, 700093.359654799, 5000476.411748014},
    {3900958.432165906, 699910.357000866, 5000479.410722945},
};

// The set holds nothing but a reference system, so TrPoint skips the grid and the residuals and
// its result is the bare datum shift. Without a grid or a part it must not fail, or no stage could
// be tested alone. The 1e-6 m bound applies to the worst of all 30 coordinates.
TEST(ParamSetStages, SevenParameterShiftAgreesWithProj) {
    CXTrVeskar set;
    set.SetReferenceSystem(NewSystem().release());
    const std::vector<CXKvPoint> points = TestPoints();
    double worst = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        CXKvPoint p = points[i];
        set.TrPoint(p);  // the only stage the set holds
        worst = std::max({worst, std::fabs(p.x() - kShifted[i].x), std::fabs(p.y() - kShifted[i].y),
                          std::fabs(p.z() - kShifted[i].z)});
    }
    std::printf("worst deviation from PROJ: %.3g m\n", worst);
    EXPECT_LT(worst, 1e-6);
}

// The same point is converted directly through tr_ECF2XYZ, and the two DB_koord records are
// compared byte by byte, so the accuracy fields must agree exactly, not just the position. The
// check on rxy is needed beside it: if both paths left the correlations at their input, 0.1, the
// records would still be equal.
TEST(ParamSetStages, SevenParameterShiftCarriesTheAccuracy) {
    CXTrVeskar set;
    set.SetReferenceSystem(NewSystem().release());
    CXKvPoint p = TestPoints()[3];
    CXKvKoord reference = p;
    ASSERT_EQ(reference.tr_ECF2XYZ(*NewSystem()), 0);
    set.TrPoint7P(p);
    const DB_koord got = p.get_koord(), want = reference.get_koord();
    EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0);
    EXPECT_NE(p.rxy(), 0.1) << "the correlations are rotated with the point";
    EXPECT_EQ(p.GetName(), "P3");
}

TEST(ParamSetStages, AFailingDatumConversionLeavesThePoint) {
    // A datum-change module that cannot be found: the datum library writes no
    // result, and the point must not receive the previous point's.
    auto system = NewSystem();
    system->m_sys.dtm.dtmtype = 1;
    std::strcpy(system->m_sys.dtm.dtm_ident, "trafokern_no_such_module:shift@");
    CXTrVeskar set;
    set.SetReferenceSystem(system.release());
    CXKvPoint p = TestPoints()[0];
    const DB_koord before = p.get_koord();
    // The test asks only for a nonzero code and leaves its value open; the rule it keeps is that
    // TrPoint throws before it changes any byte of the point.
    EXPECT_NE(Catch([&] { set.TrPoint(p); }).code, 0);
    const DB_koord after = p.get_koord();
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
}

// TrPoint is checked against its three stages done by hand. Each stage works on the position the
// previous one left: the shift moves P3 from x = 3899875.125 to 3900508.427, across the cell
// border at 3900500, so the grid must be read after the shift. The swapped path takes the grid
// first and shows that these fixtures make such a mistake visible.
TEST(ParamSetStages, ShiftThenGridThenResiduals) {
    auto set = NewSet();
    // The stages by hand, each from an object of its own.
    auto system = NewSystem();
    auto grid = NewGrid();
    auto part = NewPart();
    double worst = 0, orderEffect = 0;
    for (CXKvPoint p : TestPoints()) {
        CXKvPoint expected = p;
        ASSERT_EQ(expected.tr_ECF2XYZ(*system), 0);
        double dx, dy, dz;
        // The three corrections are fetched at the shifted position before any of them is added;
        // the lookup must not see a half-corrected x or y.
        grid->GetValues(expected.x(), expected.y(), dx, dy, dz);
        expected.x() += dx;
        expected.y() += dy;
        expected.z() += dz;
        part->TrRestfehler(expected, false);

        // The grid taken before the shift, at the unshifted position.
        CXKvPoint swapped = p;
        grid->TrPoint(swapped);
        ASSERT_EQ(swapped.tr_ECF2XYZ(*system), 0);
        part->TrRestfehler(swapped, false);

        set->TrPoint(p);
        worst = std::max({worst, std::fabs(p.x() - expected.x()), std::fabs(p.y() - expected.y()),
                          std::fabs(p.z() - expected.z())});
        // Here the largest effect is kept, not the smallest: it is enough that one of the ten
        // points tells the two orders apart by more than 0.1 m, far above the 1e-9 m allowed for
        // the right order.
        orderEffect = std::max(orderEffect, std::fabs(swapped.x() - expected.x()) +
                                                std::fabs(swapped.y() - expected.y()));
    }
    EXPECT_LT(worst, 1e-9);
    EXPECT_GT(orderEffect, 0.1) << "the fixture must tell the orders apart";
}

// An absent component makes its stage do nothing, whereas a stochastic part without settings
// throws. The first half uses an empty set, the second a part with a record but no settings, the
// last a full set.
TEST(ParamSetStages, StagesNeedTheirComponents) {
    CXTrVeskar empty;
    CXKvPoint p = TestPoints()[0];
    const DB_koord before = p.get_koord();
    empty.TrPoint(p);
    const DB_koord after = p.get_koord();
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    // The outputs are preset to distinct values, since a call without a grid must leave them as
    // they are: 7 + 8 + 9 = 24.
    double vx = 7, vy = 8, vz = 9;
    empty.GetValuesPolynomical(3900000, 700000, vx, vy, vz);
    EXPECT_EQ(vx + vy + vz, 24);
    EXPECT_FALSE(empty.GetShouldWriteAfterAdd());
    SPoint3DList list;
    // The list owns its entries from here on and deletes them itself, so the test need not free
    // the neighbours it receives.
    list.DeleteContents(true);
    empty.GetNeighbours(p, list);
    EXPECT_TRUE(list.IsEmpty());

    // The stochastic part's settings are the caller's: unset, it refuses.
    CXTrVeskar unset;
    auto part = std::make_unique<CXTrStochPartComp>();
    // One reference point is present, so the refusal comes from the settings that Configure would
    // have made and not from an empty record.
    SStochasticPartV2 record = stoch_test::Record({{0, 3900400, 699800, 5000450, 0.02, 0, 0}});
    part->SetSStochPart(&record);
    unset.SetStochPart(part.release());
    EXPECT_EQ(Catch([&] { unset.TrPoint(p); }).code, 556);
    EXPECT_EQ(Catch([&] { unset.GetNeighbours(p, list); }).code, 556);

    // With the full set: the grid's values and the part's neighbours.
    auto set = NewSet();
    set->GetValuesPolynomical(3899600, 699600, vx, vy, vz);
    double gx, gy, gz;
    NewGrid()->GetValues(3899600, 699600, gx, gy, gz);
    EXPECT_EQ(vx, gx);
    EXPECT_EQ(vz, gz);
    // The farthest reference point, 3, is 600 m and 540 m away in x and y, about 807 m in all. The
    // z of 0 lies some 5000 km from the reference points, so the count of 6 also shows that the
    // search measures in the plane.
    CXKvPoint near("N", 3900400, 699810, 0, 0, 0, 0, 0, 0, 0);
    set->GetNeighbours(near, list);
    EXPECT_EQ(list.GetCount(), 6u);  // all within 1000 m
}

// Angles are in degrees, x0, easting and northing in metres; lon0Deg is the central meridian.
struct SinusCase {
    double lonDeg, latDeg, x0, lon0Deg;
    double easting, northing;
};

// `echo "lon lat 0 0" | cct -d 9 +proj=sinu +R=6378137 +lon_0=LON0 +x_0=X0`
// (PROJ 9).
const SinusCase kSinus[] = {
    {139.5, 35.25, 500000, 135, 909086.549365513, 3924012.050462893},
    {135, 0, 500000, 135, 500000.0, 0.0},
    {9.75, 52.375, 500000, 135, -8011930.607912393, 5830358.330297703},
    {-3.5, -41.125, 500000, 135, -11113828.154402245, -4578014.058873376},
    {179.9, 89.5, 500000, 135, 543617.363614272, 9963094.425997986},
    {9.75, 52.375, 3500000, 9, 3550969.644358757, 5830358.330297703},
    {10.5, 48.0, 3500000, 9, 3611730.917561094, 5343335.558077131},
};

// Both functions work in place and the arguments change meaning: a goes in as latitude and comes
// out as easting, b as longitude and then northing. Angles are radians, except the central
// meridian in degrees. In the first row the easting is 500000 + 6378137 * (4.5 degrees in radians)
// * cos 35.25 = 909086.5. The height passes through unchanged.
TEST(ParamSetSinusoidal, AgreesWithProjAndInverts) {
    const double rad = M_PI / 180;
    double worst = 0, worstBack = 0;
    for (const SinusCase& c : kSinus) {
        double a = c.latDeg * rad, b = c.lonDeg * rad, h = 123.0;
        CXTrVeskar::tr_llh2cp(&a, &b, &h, c.x0, c.lon0Deg);
        worst = std::max({worst, std::fabs(a - c.easting), std::fabs(b - c.northing)});
        EXPECT_EQ(h, 123.0);
        CXTrVeskar::tr_cp2llh(&a, &b, &h, c.x0, c.lon0Deg);
        worstBack =
            std::max({worstBack, std::fabs(a - c.latDeg * rad), std::fabs(b - c.lonDeg * rad)});
    }
    std::printf("worst deviation from PROJ: %.3g m, round trip %.3g rad\n", worst, worstBack);
    EXPECT_LT(worst, 1e-6);
    EXPECT_LT(worstBack, 1e-12);
}

// Longitude gets the wider tolerance because the inverse divides by the cosine of the latitude,
// about 0.017 at 89 degrees, which magnifies rounding. Longitude -179 lies 188 degrees from the
// meridian 9 and must still come back as -179, not as 181.
TEST(ParamSetSinusoidal, RoundTripOverTheGlobeAndThePoles) {
    const double rad = M_PI / 180;
    for (double lat = -89.0; lat <= 89.0; lat += 8.9)
        for (double lon = -179.0; lon <= 179.0; lon += 17.9) {
            double a = lat * rad, b = lon * rad, h = 0;
            CXTrVeskar::tr_llh2cp(&a, &b, &h, 500000, 9);
            CXTrVeskar::tr_cp2llh(&a, &b, &h, 500000, 9);
            EXPECT_NEAR(a, lat * rad, 1e-12) << lat << " " << lon;
            EXPECT_NEAR(b, lon * rad, 1e-11) << lat << " " << lon;
        }
    // At a pole every longitude meets: the central meridian, not a division by 0.
    for (double sign : {1.0, -1.0}) {
        // The easting of 0 is 500000 m off the false easting, so even a point that is not on the
        // central meridian must yield that meridian at the pole.
        double a = 0, b = sign * 6378137.0 * M_PI / 2, h = 0;
        CXTrVeskar::tr_cp2llh(&a, &b, &h, 500000, 9);
        EXPECT_NEAR(a, sign * M_PI / 2, 1e-15);
        // This is an exact comparison, so the conversion from degrees has to be this very
        // division; multiplying by pi / 180 could differ in the last bit.
        EXPECT_EQ(b, 9 / 57.29577951308232);
    }
}

TEST(ParamSetHeader, GpsTimeIsStoredInWholeSeconds) {
    CXTrVeskar set;
    struct Case {
        double t;
        std::uint32_t stored;
    };
    // The fraction is cut off, not rounded. The largest case must stay last: it leaves 4294967295
    // in the field, which the refusals below expect to find unchanged.
    for (const Case c : {Case{345600.9, 345600}, Case{0.0, 0}, Case{4294967295.75, 4294967295u}}) {
        set.SetGPSTime(c.t);
        EXPECT_EQ(set.GetSKvTr()->gpsTime, c.stored) << c.t;
    }
    // Values the field cannot hold are refused, the field keeps its value.
    for (double t : {-0.5, 4294967296.0, std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity()}) {
        // The value must be tested before it is converted, as converting a double outside the
        // integer's range is undefined. Half a second below zero is refused although cutting it
        // would give 0, and NaN needs care because every ordered comparison with it is false.
        const auto thrown = Catch([&] { set.SetGPSTime(t); });
        EXPECT_EQ(thrown.code, 1) << t;
        EXPECT_EQ(thrown.message, "invalid GPS time");
        EXPECT_EQ(set.GetSKvTr()->gpsTime, 4294967295u);
    }
}

}  // namespace
