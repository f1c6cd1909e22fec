// The main road through a patched Niedersachsen state, NISA7P_P53, with a
// constant and with a linear patch; each patch in a process of its own, as
// the patch cache lives for the process. The reference values come from
// PROJ 9.1.1 `cct`:
//   ET2LS: +proj=pipeline +step +proj=unitconvert +xy_in=deg +xy_out=rad
//     +step +proj=cart +a=6378137 +rf=298.257223564
//     +step +inv +proj=helmert +x=589.1655 +y=69.567 +z=405.3367 +s=9.209069
//       +rx=0.570436 +ry=0.108824 +rz=3.337317 +exact +convention=coordinate_frame
//     +step +inv +proj=cart +ellps=bessel
//     +step +proj=geogoffset +dlat=-0.036 +dlon=-0.072 +dh=-0.5
//     +step +proj=tmerc +lat_0=0 +lon_0=9 +k=1 +x_0=3500000 +ellps=bessel
//   (lon_0=6, x_0=2500000 in strip 2)
//   LS2ET: inverse tmerc, cart (bessel), the NISA7P Helmert above forward,
//     the inverse DB_REF Helmert (+x=584.96358 +y=107.71742 +z=413.80669
//     +s=7.992235 +rx=-1.1155214628 +ry=-0.282433989 +rz=3.1384490633),
//     inverse cart, geogoffset +dlat=0.036 +dlon=0.072 +dh=0.5, cart, the
//     DB_REF Helmert forward, inverse cart on a=6378137, rf=298.257223564.
#include <gtest/gtest.h>

#include <GeographicLib/Constants.hpp>
#include <GeographicLib/TransverseMercator.hpp>

#include "germany_test_support.h"
#include "pipelines_test_support.h"

namespace {

using germany_test::Germany;
using germany_test::PatchSpec;
using germany_test::WritePatch;
using namespace pipelines_test;

const PatchSpec kNisa7P53 = {"NISA7P",     53,          "Hannover Nord", "DHDN 53", "LS 153",
                             "EPSG:31467", "BESSEL 53", "GK 53",         "DHHN2016"};

class PatchScenario : public testing::Test {
  protected:
    void SetUp() override {
        static bool processUsed = false;
        if (processUsed) GTEST_SKIP() << "needs a process of its own";
        processUsed = true;
    }
    // Writes the patch, builds the object and sets up the mode.
    void Start(const germany_test::PatchGrid& grid, const germany_test::PatchField& field) {
        WritePatch(installation, "p53.bin", kNisa7P53, grid, field);
        g.Init();
    }
    int SetUp(const char* mode, int inFormat, int outFormat) {
        g.SetTransformation(mode);
        return g.InitTransformation("NISA7P_P53", 0, 0, false, 0, 0, 0, inFormat, outFormat, false,
                                    0);
    }
    germany_test::Installation installation;
    Germany g;
};

// xP = 1e-5 degrees, yP = 2e-5 degrees, Z = 0.5 m everywhere, over
// 51-56 N x 6-12 E: beyond the DB_REF rasters' north edge (55.49 N).
double ConstantField(int k, double, double) {
    const double value[] = {1e-5, 2e-5, 0.5};
    return value[k];
}
const germany_test::PatchGrid kConstantGrid = {51.0, 6.0, 11, 13, 0.5};

struct MainRoadCase {
    double lat, lon, h;              // ETRS89, degrees
    double e, n, H;                  // GK
    double latBack, lonBack, hBack;  // LS2ET of (e, n, H)
};

const MainRoadCase kMainRoad[] = {
    {52.3759, 9.7320, 100, 3549920.752288, 5804981.769606, 56.361536, 52.3759000000596,
     9.7319999998341, 100.0000082179904},
    {53.1, 8.8, 30, 3486673.554507, 5885325.945077, -11.845304, 53.1000000000575, 8.7999999998256,
     30.0000084871426},
    {52.5, 7.2, 50, 2581530.413066, 5819215.746930, 6.220198, 52.5000000000597, 7.1999999998400,
     50.0000085122883},
    {52.05, 7.4, 0, 2596080.111392, 5769391.668547, -44.999683, 52.0500000000588, 7.3999999998338,
     0.0000084778294},
};

TEST_F(PatchScenario, ConstantPatch) {
    Start(kConstantGrid, ConstantField);
    {
        WorstDeviation worst("ET2LS, constant patch");
        ASSERT_EQ(SetUp("ETLS", 1, 2), 0);
        for (const MainRoadCase& c : kMainRoad) {
            const DB_koord in = Geographic(c.lat, c.lon, c.h);
            DB_koord out;
            EXPECT_EQ(g.TrPointET2LS(&in, &out), 100) << c.lat;
            worst.Check(out, Record(c.e, c.n, c.H), false, 2e-4, "ET2LS");
        }
        // The same point as UTM with its zone (format 2) and cartesian (0).
        const DB_koord inputs[][2] = {
            {Record(32549829.857904, 5803100.337684, 100), {}},
            {Record(3845824.833147, 659589.760612, 5028525.355189), {}},
        };
        const int formats[] = {2, 0};
        for (int i = 0; i < 2; ++i) {
            ASSERT_EQ(SetUp("ETLS", formats[i], 2), 0);
            DB_koord out;
            EXPECT_EQ(g.TrPointET2LS(&inputs[i][0], &out), 100);
            worst.Check(out, Record(kMainRoad[0].e, kMainRoad[0].n, kMainRoad[0].H), false, 2e-4,
                        formats[i] == 2 ? "UTM input" : "cartesian input");
        }
    }
    {
        WorstDeviation worst("LS2ET, constant patch");
        ASSERT_EQ(SetUp("LSET", 2, 1), 0);
        for (const MainRoadCase& c : kMainRoad) {
            const DB_koord in = Record(c.e, c.n, c.H);
            DB_koord out;
            EXPECT_EQ(g.TrPointLS2ET(&in, &out), 100) << c.lat;
            worst.Check(out, Geographic(c.latBack, c.lonBack, c.hBack), true, 2e-4, "LS2ET");
        }
    }
}

TEST_F(PatchScenario, ConstantPatchAccuracyAndCounts) {
    Start(kConstantGrid, ConstantField);
    ASSERT_EQ(SetUp("ETLS", 1, 2), 0);
    // Isotropic sigmas pass the rotations unchanged; the scale of the
    // Helmert and the projection's scale remain.
    const DB_koord in = Geographic(52.3759, 9.7320, 100, 0.01);
    DB_koord out;
    ASSERT_EQ(g.TrPointET2LS(&in, &out), 100);
    const GeographicLib::TransverseMercator bessel(6377397.155, 1 / 299.1528128, 1);
    double lat, lon, gamma, k;
    bessel.Reverse(9, out.x - 3500000, out.y, lat, lon, gamma, k);
    EXPECT_NEAR(out.sx, 0.01 * k / (1 + 9.209069e-6), 1e-9);
    EXPECT_NEAR(out.sy, 0.01 * k / (1 + 9.209069e-6), 1e-9);
    EXPECT_NEAR(out.sz, 0.01 / (1 + 9.209069e-6), 1e-9);

    // North of the DB_REF rasters N, zp and nn fail in both passes; beyond
    // the patch its three components fail too, and count for a state whose
    // patch carries the whole correction.
    const DB_koord insidePatch = Geographic(55.7, 9.5, 10);
    EXPECT_EQ(g.TrPointET2LS(&insidePatch, &out), 106);
    const DB_koord outsidePatch = Geographic(56.5, 9.5, 10);
    EXPECT_EQ(g.TrPointET2LS(&outsidePatch, &out), 112);
}

// xP = 5e-4 (B - 52) + 3e-4 (L - 9.4), yP = 4e-4 (B - 52) + 2e-4 (L - 9.4)
// degrees and Z = 0.1 + 0.2 (B - 52) + 0.3 (L - 9.4) m over 52-52.8 N x
// 9.4-10.2 E: bilinear interpolation reproduces it exactly. The reference
// samples it at J2 = J1 - (xP, yP)(J1), J1 being the DB_REF position of
// PROJ's DB_REF Helmert (+x=-584.9567 +y=-107.7277 +z=-413.8036
// +s=-7.992171 +rx=1.1155257601 +ry=0.2824170155 +rz=-3.1384505907), and
// feeds the result to the geogoffset of the pipeline above. Sampling once
// at J1 misses by 1 to 4 cm. The patch file stores its nodes quantised in
// steps of about 1e-8 degrees, so the tolerance is 1 mm here.
double LinearField(int k, double lat, double lon) {
    const double a[] = {5e-4, 4e-4, 0.2}, b[] = {3e-4, 2e-4, 0.3}, c[] = {0, 0, 0.1};
    return c[k] + a[k] * (lat - 52) + b[k] * (lon - 9.4);
}

TEST_F(PatchScenario, LinearPatchTwoPasses) {
    Start({52.0, 9.4, 5, 5, 0.2}, LinearField);
    ASSERT_EQ(SetUp("ETLS", 1, 2), 0);
    const struct {
        double lat, lon, h, e, n, H;
    } cases[] = {
        {52.3759, 9.7320, 100, 3549907.625258, 5804950.658911, 56.586244},
        {52.61, 10.05, 40, 3571173.917421, 5831242.565557, -2.794850},
    };
    WorstDeviation worst("ET2LS, linear patch");
    for (const auto& c : cases) {
        const DB_koord in = Geographic(c.lat, c.lon, c.h);
        DB_koord out;
        EXPECT_EQ(g.TrPointET2LS(&in, &out), 100);
        worst.Check(out, Record(c.e, c.n, c.H), false, 1e-3, "two passes");
    }
}

}  // namespace
