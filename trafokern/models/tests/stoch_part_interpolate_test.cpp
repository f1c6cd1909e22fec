// The residual interpolation against an independent evaluation
// (stoch_part_expected.py), neighbour and influence queries.
#include <gtest/gtest.h>

#include <cmath>

#include "stoch_part_test_support.h"
#include "trafokern/stoch_part_comp.h"

using namespace stoch_test;

namespace {

// Checks the residual correction of TrRestfehler against tabulated results, and the queries that
// find reference points near a position. The table tests write the reference points to text files,
// read them into a part and correct each query point in place. The other tests hand small records
// straight to SetSStochPart, so that distances and residuals can be worked out by hand. Distance,
// correlation length and y factor must be set before TrRestfehler is called without explicit
// settings; otherwise it throws.
struct ExpRef {
    const char* name;
    double computed[3];
    double target[3];
};

struct ExpQuery {
    const char* what;
    double point[3];
    bool keepHeight;
    double expected[3];
    bool inside;
};

#include "stoch_part_expected.inc"

class StochPartInterpolation : public TempDirTest {
  protected:
    // The part of the 20 reference points of the table, read from files.
    void ReadTablePoints(CXTrStochPart& part) {
        std::string computed, target;
        char line[200];
        for (const ExpRef& r : kExpRefs) {
            // 17 significant digits carry a double through text unchanged, so the part works with
            // exactly the coordinates of the table.
            std::snprintf(line, sizeof line, "%s %.17g %.17g %.17g\n", r.name, r.computed[0],
                          r.computed[1], r.computed[2]);
            computed += line;
            std::snprintf(line, sizeof line, "%s %.17g %.17g %.17g\n", r.name, r.target[0],
                          r.target[1], r.target[2]);
            target += line;
        }
        WriteFile(Path("computed.txt"), computed);
        WriteFile(Path("target.txt"), target);
        wxFileName c = FileName(Path("computed.txt"));
        wxFileName t = FileName(Path("target.txt"));
        part.ReadRefPoints(c, t);
    }
};

CXKvPoint At(double x, double y, double z) {
    return CXKvPoint("Q", x, y, z, 0, 0, 0, 0, 0, 0);
}

TEST_F(StochPartInterpolation, AgreesWithTheIndependentEvaluation) {
    CXTrStochPartComp part;
    ReadTablePoints(part);
    part.SetDistance(kExpDistance);
    part.SetKorrelationLen(kExpCorrLen);
    part.SetYFactor(kExpYFactor);
    double worst = 0;
    for (const ExpQuery& q : kExpQueries) {
        SCOPED_TRACE(q.what);
        // TrRestfehler changes the point it is given, so each query starts from a new one.
        CXKvPoint p = At(q.point[0], q.point[1], q.point[2]);
        EXPECT_EQ(part.TrRestfehler(p, q.keepHeight), q.inside);
        const double got[3] = {p.x(), p.y(), p.z()};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(got[i], q.expected[i], 1e-12);
            worst = std::max(worst, std::fabs(got[i] - q.expected[i]));
        }
    }
    std::printf("worst deviation from the independent evaluation: %.3g m\n", worst);
}

// No setter is called on this part: the settings go in as arguments, and the result has to match
// the first query of the table.
TEST_F(StochPartInterpolation, ExplicitSettingsAndTheIgnoredFlag) {
    CXTrStochPart part;
    ReadTablePoints(part);
    const ExpQuery& q = kExpQueries[0];
    double d = kExpDistance, l = kExpCorrLen;
    const double f = kExpYFactor;
    CXKvPoint p = At(q.point[0], q.point[1], q.point[2]);
    EXPECT_EQ(part.TrRestfehler(p, d, l, f, true, false), q.inside);
    EXPECT_NEAR(p.x(), q.expected[0], 1e-12);
}

// The correction uses residuals less their mean. With a single point the mean is the residual
// itself, 0.02 - 0.02 = 0 in x, so the point stays put at any distance and only the return value
// tells inside from outside.
TEST(StochPartInterpolationSingle, OneReferencePointGivesNoCorrection) {
    CXTrStochPart part;
    SStochasticPartV2 record = Record({{7, 1000.0, 2000.0, 30.0, 0.02, -0.03, 0.04}});
    part.SetSStochPart(&record);
    part.SetDistance(10);
    part.SetKorrelationLen(100);
    part.SetYFactor(1);
    for (double dx : {0.0, 5.0, 50.0, 5000.0}) {
        CXKvPoint p = At(1000.0 + dx, 2000.0, 30.0);
        EXPECT_EQ(part.TrRestfehler(p, false), dx <= 10.0) << dx;
        EXPECT_NEAR(p.x(), 1000.0 + dx, 1e-12);
        EXPECT_NEAR(p.y(), 2000.0, 1e-12);
        EXPECT_NEAR(p.z(), 30.0, 1e-12);
    }
}

TEST(StochPartInterpolationErrors, EmptyPartAndUnsetSettings) {
    CXTrStochPart empty;
    empty.SetDistance(1);
    empty.SetKorrelationLen(1);
    empty.SetYFactor(1);
    CXKvPoint p = At(1, 2, 3);
    auto thrown = Catch([&] { empty.TrRestfehler(p, false); });
    EXPECT_EQ(thrown.code, 555);
    EXPECT_EQ(thrown.message, "m_StochPart.Points[] not initialized");

    // Each setting missing on its own.
    for (int unset = 0; unset < 3; ++unset) {
        CXTrStochPart part;
        SStochasticPartV2 record = Record({{1, 0, 0, 0, 0.1, 0.1, 0.1}});
        part.SetSStochPart(&record);
        if (unset != 0) part.SetDistance(1);
        if (unset != 1) part.SetKorrelationLen(1);
        if (unset != 2) part.SetYFactor(1);
        thrown = Catch([&] { part.TrRestfehler(p, false); });
        EXPECT_EQ(thrown.code, 556) << unset;
        EXPECT_EQ(thrown.message, "stochastic part parameters not set");
        // The same p serves all rounds; a refused call must not have moved it.
        EXPECT_DOUBLE_EQ(p.x(), 1);
    }
    CXTrStochPart part;
    SPoint3DList list;
    // With DeleteContents(true) the list owns its entries and deletes them when it is cleared or
    // destroyed.
    list.DeleteContents(true);
    EXPECT_EQ(Catch([&] { part.GetNeighbours(p, list); }).code, 556);
}

TEST(StochPartNeighbours, NeighboursInfluenceAndExtract) {
    CXTrStochPartComp part;
    SStochasticPartV2 record = Record({{1, 100, 100, 1, 0.01, 0.02, 0.03},
                                       {2, 100, 108, 2, 0.04, 0.05, 0.06},
                                       {3, 130, 100, 3, 0.07, 0.08, 0.09}});
    part.SetSStochPart(&record);
    // The correlation length stays unset here: the neighbour queries do without it.
    part.SetDistance(10);
    part.SetYFactor(1.5);
    CXKvPoint p = At(100, 100, 0);
    SPoint3DList list;
    list.DeleteContents(true);
    part.GetNeighbours(p, list);
    // Point 2 lies 8 away in y, 12 with the y factor.
    ASSERT_EQ(list.GetCount(), 1u);
    EXPECT_EQ(list.GetFirst()->GetData()->id, 1u);
    list.Clear();
    // Explicit arguments take the place of the settings. With factor 1.0 point 2 is 8 away and
    // counts; point 3 is 30 away in x and does not.
    part.GetNeighbours(p, list, 10, 1.0);
    EXPECT_EQ(list.GetCount(), 2u);

    double d = 10, f = 1.5;
    EXPECT_TRUE(part.IsInInfluenceArea(p, d, f));
    // Points 1 and 3 are both 15 away from here, beyond the distance of 10.
    CXKvPoint away = At(115, 100, 0);
    EXPECT_FALSE(part.IsInInfluenceArea(away, d, f));

    SStochasticPartV2 out;
    // Points 1 and 3 lie exactly 15 away and are taken, so the limit itself is included. Point 2
    // is 15 off in x and 8 in y, 17 in all, and is left out.
    part.Extract(out, 115, 100, 10);  // within 15
    ASSERT_EQ(out.count, 2u);
    ASSERT_EQ(out.Points.size(), 2u);
    EXPECT_EQ(out.Points[0].id, 1u);
    EXPECT_EQ(out.Points[1].id, 3u);
    EXPECT_DOUBLE_EQ(out.Points[1].dz, 0.09);
}

}  // namespace
