// The point pipelines on the built-in grids: round trips over every state,
// the seven-parameter road, the result codes and the rules for points
// without height, BRA7 eastings, LD and DHHN92 heights.
#include <gtest/gtest.h>

#include <GeographicLib/Geocentric.hpp>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "germany_test_support.h"
#include "pipelines_test_support.h"
#include "trafokern/kv_exception.h"

namespace {

using namespace pipelines_test;

class Pipelines : public testing::Test {
  protected:
    void SetUp() override { g.Init(); }
    int Use(const char* mode, const char* land, int inFormat, int outFormat, int ld = 0,
            int heightFlags = 0, bool sevenParameters = false, double height = 0) {
        g.SetTransformation(mode);
        return g.InitTransformation(land, height, 0, false, ld, heightFlags, 0, inFormat, outFormat,
                                    sevenParameters, 0);
    }
    germany_test::Installation installation;
    germany_test::Germany g;
};

struct StatePoint {
    const char* code;
    double lat, lon;
};

// A point well inside each Land.
const StatePoint kStates[] = {
    {"BAWU", 48.7, 9.1},   {"BAYE", 48.9, 11.5}, {"BERL", 52.5, 13.4}, {"BERS", 52.5, 13.4},
    {"BRA7", 52.4, 13.0},  {"BRAN", 52.4, 13.0}, {"BRAO", 52.4, 13.0}, {"BREM", 53.08, 8.8},
    {"HAMB", 53.55, 10.0}, {"HESS", 50.6, 9.0},  {"MEVO", 53.6, 12.4}, {"NISA", 52.4, 9.7},
    {"NISA7P", 52.4, 9.7}, {"NOWE", 51.5, 7.5},  {"REPF", 49.9, 7.4},  {"SAAN", 51.9, 11.7},
    {"SAAR", 49.4, 7.0},   {"SACH", 51.0, 13.5}, {"SLHO", 54.2, 9.8},  {"THUE", 50.9, 11.0},
};

// A wrong sign doubles a correction instead of cancelling it, far beyond
// the tolerance.
TEST_F(Pipelines, RoundTripsOverEveryState) {
    struct Road {
        const char *there, *back;
        int ld;
    };
    const Road roads[] = {
        {"ETLS", "LSET", 0}, {"ETLD", "LDET", 1}, {"DBLS", "LSDB", 0}, {"DBLD", "LDDB", 1}};
    WorstDeviation worst("round trips");
    for (const StatePoint& s : kStates) {
        for (const Road& road : roads) {
            const std::string what = std::string(s.code) + " " + road.there;
            const DB_koord in = Geographic(s.lat, s.lon, 120);
            DB_koord mid, back;
            ASSERT_EQ(Use(road.there, s.code, 1, 2, road.ld), 0) << what;
            const bool fromEt = road.there[0] == 'E';
            const int r1 = fromEt ? g.TrPointET2LS(&in, &mid) : g.TrPointDB2LS(&in, &mid);
            EXPECT_EQ(r1, 100) << what;
            ASSERT_EQ(Use(road.back, s.code, 2, 1, road.ld), 0) << what;
            const int r2 = fromEt ? g.TrPointLS2ET(&mid, &back) : g.TrPointLS2DB(&mid, &back);
            EXPECT_EQ(r2, 100) << what;
            worst.Check(back, in, true, 1e-4, what);
        }
    }
    ASSERT_EQ(Use("ETDB", "AUTO", 1, 1), 0);
    for (const StatePoint& s : kStates) {
        const DB_koord in = Geographic(s.lat, s.lon, 120);
        DB_koord mid, back;
        EXPECT_EQ(g.TrPointET2DB(&in, &mid), 100);
        EXPECT_EQ(g.TrPointDB2ET(&mid, &back), 100);
        worst.Check(back, in, true, 1e-4, std::string("ETDB ") + s.code);
    }
}

// Without patch the NISA7P state carries the seven parameters alone; PROJ's
// pipeline of the patch test with a zero offset gives these figures.
TEST_F(Pipelines, Nisa7PWithoutPatch) {
    ASSERT_EQ(Use("ETLS", "NISA7P", 1, 2), 0);
    const DB_koord in = Geographic(52.3759, 9.7320, 100);
    DB_koord out;
    EXPECT_EQ(g.TrPointET2LS(&in, &out), 100);
    WorstDeviation worst("NISA7P without patch");
    worst.Check(out, Record(3549922.102799, 5804982.896003, 56.861536), false, 2e-4, "ET2LS");
}

// With the seven-parameter flag only the sub-states' parameters and the
// projection remain: no raster is sampled. PROJ 9.1.1 `cct` gives the
// figures: cart (a=6378137, rf=298.257223564), the state's Helmert for
// ETRS89 to the state (+exact +convention=coordinate_frame; NISA7P's
// inverted from its state-to-ETRS89 set), inverse cart and tmerc (k=1) on
// the state's ellipsoid (utm, zone 33, for BRAN and BRA7; cass with the
// origin 52.41864827777778 N 13.627203666666666 E, x_0=40000, y_0=10000
// for BERS). The height is the DB_REF one (DHDN on Bessel) but for NISA7P,
// so MEVO's and BRAO's are not their Krassowski heights.
TEST_F(Pipelines, SevenParameterRoad) {
    struct Case {
        const char* code;
        double lat, lon, h, e, n, H;
    };
    const Case cases[] = {
        {"NISA7P", 52.3759, 9.7320, 100, 3549922.102799, 5804982.896003, 56.861536},
        {"BAWU", 48.7, 9.1, 300, 3507436.797442, 5395830.350397, 248.166053},
        {"MEVO", 53.6, 12.4, 20, 4526607.987069, 5941618.352212, -19.863814},
        {"BRAN", 52.4, 13.0, 40, 33363933.070256, 5807410.745570, -3.106053},
        {"BRA7", 52.4, 13.0, 40, 3363933.070256, 5807410.745570, -3.106053},
        {"BERS", 52.5, 13.4, 40, 24691.016236, 19231.081774, -2.714723},
        {"BRAO", 52.4, 13.0, 40, 4568190.571267, 5808470.334115, -3.106053},
    };
    WorstDeviation worst("seven-parameter road");
    for (const Case& c : cases) {
        ASSERT_EQ(Use("ETLS", c.code, 1, 2, 0, 0, true), 0) << c.code;
        const DB_koord in = Geographic(c.lat, c.lon, c.h);
        DB_koord out;
        EXPECT_EQ(g.TrPointET2LS(&in, &out), 100) << c.code;
        worst.Check(out, Record(c.e, c.n, c.H), false, 2e-4, c.code);
    }
}

TEST_F(Pipelines, ResultCodes) {
    const DB_koord in = Geographic(52.4, 9.7, 50);
    const DB_koord reset = CXKvKoord().get_koord();
    DB_koord out;
    const auto expectReset = [&](const char* what) {
        EXPECT_EQ(std::memcmp(&out, &reset, sizeof out), 0) << what;
    };
    const auto dirty = [&] { out = Record(1, 2, 3, 4); };

    // No current state: the Landessystem side cannot be served.
    ASSERT_EQ(Use("ETLS", "AUTO", 1, 2), 0);
    dirty();
    EXPECT_EQ(g.TrPointET2LS(&in, &out), 6);
    expectReset("ET2LS without state");
    using RecordPipeline = int (CXTrVeskarGermany::*)(const DB_koord*, DB_koord*);
    const RecordPipeline landPipelines[] = {&CXTrVeskarGermany::TrPointLS2ET,
                                            &CXTrVeskarGermany::TrPointDB2LS,
                                            &CXTrVeskarGermany::TrPointLS2DB};
    for (RecordPipeline pipeline : landPipelines) {
        dirty();
        EXPECT_EQ((g.*pipeline)(&in, &out), 6);
        expectReset("without state");
    }
    double height = 7;
    EXPECT_EQ(g.GetNormalHeightLS(&in, &height), 6);

    // Cartesian on a Landessystem or DB_REF side.
    ASSERT_EQ(Use("LSET", "NISA", 0, 1), 0);
    dirty();
    EXPECT_EQ(g.TrPointLS2ET(&in, &out), 24);
    expectReset("LS2ET cartesian input");
    ASSERT_EQ(Use("ETDB", "NISA", 1, 0), 0);
    dirty();
    EXPECT_EQ(g.TrPointET2DB(&in, &out), 24);
    expectReset("ET2DB cartesian output");

    // An LD flag that names neither LS nor LD leaves out untouched.
    ASSERT_EQ(Use("LSET", "NISA", 2, 1, 2), 0);
    dirty();
    EXPECT_EQ(g.TrPointLS2ET(&in, &out), 96);
    EXPECT_EQ(out.z, 3);

    // Berlin Soldner ends at 51.49 N.
    ASSERT_EQ(Use("LSET", "BERS", 1, 1), 0);
    const DB_koord south = Geographic(51.48, 13.4, 50), north = Geographic(51.495, 13.4, 50);
    EXPECT_EQ(g.TrPointLS2ET(&south, &out), 105);
    EXPECT_EQ(g.TrPointLS2ET(&north, &out), 100);
    EXPECT_EQ(g.GetNormalHeightLS(&south, &height), 105);
    ASSERT_EQ(Use("ETLS", "BERS", 1, 1), 0);
    dirty();
    EXPECT_EQ(g.TrPointET2LS(&south, &out), 105);
    expectReset("ET2LS outside");

    // North of the DB_REF rasters N, zp and nn fail in both passes; the
    // unpatched NISA7P has no patch to sample.
    ASSERT_EQ(Use("ETLS", "NISA7P", 1, 2), 0);
    const DB_koord farNorth = Geographic(55.7, 9.5, 10);
    EXPECT_EQ(g.TrPointET2LS(&farNorth, &out), 106);

    // Cartesian input without height starts at 101 and is computed; the
    // seven-parameter road samples no raster that could fail so far below.
    ASSERT_EQ(Use("ETLS", "NISA7P", 0, 2, 0, 0, true), 0);
    const DB_koord cartesian = Record(3845824.833147, 659589.760612, -1e9);
    EXPECT_EQ(g.TrPointET2LS(&cartesian, &out), 101);

    // The conversions refuse unknown formats.
    CXKvKoord p(in);
    CXLuskSysDtm* system = g.GetEtrs89State()->GetSysDtmTarget();
    try {
        (void)g.TrPointIn2BLH(&p, system, 3);
        ADD_FAILURE() << "no exception";
    } catch (CXKvException* e) {
        EXPECT_EQ(e->GetCode(), 1400);
        EXPECT_EQ(e->GetMessage(), "TrPointIn2...(), Invalid input format.");
        delete e;
    }
    try {
        (void)g.TrPointBLH2Out(&p, system, -1, 0);
        ADD_FAILURE() << "no exception";
    } catch (CXKvException* e) {
        EXPECT_EQ(e->GetCode(), 1400);
        EXPECT_EQ(e->GetMessage(), "TrPointBLH2Out(), Invalid format requested.");
        delete e;
    }
}

TEST_F(Pipelines, PointsWithoutHeight) {
    DB_koord out;
    ASSERT_EQ(Use("ETLS", "NISA", 1, 2), 0);
    const DB_koord in = Geographic(52.4, 9.7, -1e9);
    EXPECT_EQ(g.TrPointET2LS(&in, &out), 100);
    EXPECT_EQ(out.z, -1e9);

    // Into cartesian ETRS89: the position at height 0.
    ASSERT_EQ(Use("LSET", "NISA", 2, 1), 0);
    const DB_koord ls = Record(3549920.0, 5804981.0, -1e9);
    DB_koord geographic, cartesian;
    ASSERT_EQ(g.TrPointLS2ET(&ls, &geographic), 100);
    EXPECT_EQ(geographic.z, -1e9);
    ASSERT_EQ(Use("LSET", "NISA", 2, 0), 0);
    ASSERT_EQ(g.TrPointLS2ET(&ls, &cartesian), 100);
    const GeographicLib::Geocentric wgs84(6378137, 1 / 298.257223564);
    double X, Y, Z;
    wgs84.Forward(geographic.x / kDeg, geographic.y / kDeg, 0, X, Y, Z);
    WorstDeviation worst("without height, cartesian");
    worst.Check(cartesian, Record(X, Y, Z), false, 1e-6, "LS2ET cartesian");
}

// BRA7 writes and reads the eastings of BRAN without the leading 3.
TEST_F(Pipelines, Bra7SevenDigitEastings) {
    const DB_koord in = Geographic(52.4, 13.0, 40);
    DB_koord bran, bra7;
    ASSERT_EQ(Use("ETLS", "BRAN", 1, 2), 0);
    ASSERT_EQ(g.TrPointET2LS(&in, &bran), 100);
    ASSERT_EQ(Use("ETLS", "BRA7", 1, 2), 0);
    ASSERT_EQ(g.TrPointET2LS(&in, &bra7), 100);
    EXPECT_GT(bran.x, 30000000);
    EXPECT_NEAR(bra7.x, bran.x - 30000000, 1e-6);
    EXPECT_NEAR(bra7.y, bran.y, 1e-6);

    DB_koord back;
    ASSERT_EQ(Use("LSET", "BRA7", 2, 1), 0);
    ASSERT_EQ(g.TrPointLS2ET(&bra7, &back), 100);
    WorstDeviation worst("BRA7 eastings");
    worst.Check(back, in, true, 1e-4, "BRA7 back");
}

TEST_F(Pipelines, LdAndDhhn92Heights) {
    const DB_koord in = Geographic(52.4, 9.7, 80);
    DB_koord out, db;
    for (const char* mode : {"DBLD", "LDDB"}) {
        ASSERT_EQ(Use(mode, "NISA", mode[0] == 'D' ? 1 : 2, mode[0] == 'D' ? 2 : 1, 1), 0);
        const DB_koord ls = Record(3549920.0, 5804981.0, 80);
        const DB_koord& input = mode[0] == 'D' ? in : ls;
        const int result =
            mode[0] == 'D' ? g.TrPointDB2LS(&input, &out) : g.TrPointLS2DB(&input, &out);
        EXPECT_EQ(result, 100) << mode;
        EXPECT_EQ(out.z, 80) << mode;
    }
    // ET2LS with LD keeps the DB_REF height: hr - N + zp, as ET2DB gives it
    // but sampled at the corrected position.
    ASSERT_EQ(Use("ETLD", "NISA", 1, 2, 1), 0);
    ASSERT_EQ(g.TrPointET2LS(&in, &out), 100);
    ASSERT_EQ(Use("ETDB", "NISA", 1, 1), 0);
    ASSERT_EQ(g.TrPointET2DB(&in, &db), 100);
    EXPECT_NEAR(out.z, db.z, 1e-5);

    // With DHHN92 output heights, LD hands the Landessystem height through.
    ASSERT_EQ(Use("LDET", "NISA", 2, 1, 1, 1), 0);
    const DB_koord ls = Record(3549920.0, 5804981.0, 42.5);
    ASSERT_EQ(g.TrPointLS2ET(&ls, &out), 100);
    EXPECT_EQ(out.z, 42.5);
}

}  // namespace
