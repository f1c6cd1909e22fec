// Sequential estimation with a moving window: the batch result when the
// window holds everything, the bounded window of a large partition, the
// zero-curvature rows of a cell without points, and the failures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "partition_fixture.h"
#include "plane_test_support.h"
#include "tr_model_seq_fixture.h"
#include "trafokern/kv_tr_model_grid.h"
#include "wx_log_capture.h"

namespace {

struct ExpectedPolynom {
    const char* name;
    double c[9];
};
#include "tr_model_batch_expected.inc"

using model_test::FieldGrid;
using model_test::kHalfCell;

// Larger than every partition of these tests.
constexpr double kWholeRegion = 1e6;

template <class F>
std::string Quiet(F&& f) {
    testing::internal::CaptureStdout();
    f();
    return testing::internal::GetCapturedStdout();
}

XPolyWithParentList& ListX(CKvTrModelGrid& m) {
    return m.GetPolynomGrid()->GetPolynomListX();
}

// The largest difference between the X coefficients of two estimates of the
// same partition.
double WorstDifference(CKvTrModelGrid& a, CKvTrModelGrid& b) {
    double worst = 0;
    for (CXPolyWithParent* p : ListX(a)) {
        const CXPolyWithParent* q = b.GetPolyMapX()[p->GetName()];
        for (int k = 0; k < p->GetM() * p->GetN(); ++k)
            worst = std::fmax(worst, std::fabs(p->GetParameter()[k] - q->GetParameter()[k]));
    }
    return worst;
}

// Nothing of a computation stays attached to the polynomials and points.
void ExpectNothingAttached(FieldGrid& g) {
    for (XPolyWithParentList* list : {&g.model->GetPolynomGrid()->GetPolynomListX(),
                                      &g.model->GetPolynomGrid()->GetPolynomListY(),
                                      &g.model->GetPolynomGrid()->GetPolynomListZ()})
        for (CXPolyWithParent* p : *list) {
            EXPECT_EQ(p->GetUserData(), nullptr) << p->GetName();
            EXPECT_EQ(p->GetDependencyData(), nullptr) << p->GetName();
        }
    for (const auto& [name, d] : *g.areas[0]->GetPoints()) EXPECT_EQ(d->GetUserData(), nullptr);
}

TEST(TrModelSeqTest, RadiusOverTheRegionGivesTheExactBatchSolution) {
    FieldGrid g(2, 2);
    // The areas of the exact solution in place of the field.
    XFlaecheList fixture;
    fixture.DeleteContents(true);
    const std::string config = "plain " + g.dir.Write("p_s.txt", kSourcePlain) + ' ' +
                               g.dir.Write("p_t.txt", kTargetPlain) + "\nsigma " +
                               g.dir.Write("s_s.txt", kSourceSigma) + ' ' +
                               g.dir.Write("s_t.txt", kTargetSigma) + '\n';
    testing::internal::CaptureStderr();
    ASSERT_EQ(ReadAreaConfigFile(g.dir.Write("fixture.cfg", config), fixture, false), 0);
    testing::internal::GetCapturedStderr();
    auto model = std::make_unique<model_test::WindowProbe>();
    Quiet([&] { model->Create(g.dir.Path("pol.cfg"), &g.kind); });
    model->Add(fixture[0], true);
    model->Add(fixture[1], true);
    model->SetUp(0.09, 0.01, 1e-10, 1.6e-5, 50, kHalfCell, 0, false, 0.004, -1, kWholeRegion);
    const std::string out = Quiet([&] { model->Compute(true, false, false); });
    EXPECT_NE(out.find("InitSequentialCompute calculated minimum model size 3\n"),
              std::string::npos);
    // Everything enters with the first polynomial and leaves with the last.
    EXPECT_EQ(model->largestActive, 4);
    EXPECT_EQ(model->GetNConstr(), kIndependentConstraints);
    double worst = 0;
    for (const ExpectedPolynom& e : kExpectedX) {
        const CXPolyWithParent* p = model->GetPolyMapX()[e.name];
        for (int k = 0; k < 9; ++k) {
            worst = std::fmax(worst, std::fabs(p->GetParameter()[k] - e.c[k]));
            EXPECT_NEAR(p->GetParameter()[k], e.c[k], 1e-9) << e.name << ' ' << k;
        }
    }
    std::printf("worst deviation from the exact solution: %.3g\n", worst);
}

TEST(TrModelSeqTest, RadiusOverTheRegionGivesTheBatchResult) {
    FieldGrid batch(6, 6), seq(6, 6);
    batch.SetUp(0, -1, -1);
    seq.SetUp(0, -1, kWholeRegion);
    Quiet([&] {
        batch.model->Compute(true, true, true);
        seq.model->Compute(true, true, true);
    });
    EXPECT_EQ(seq.model->largestActive, 36);
    const double worst = WorstDifference(*seq.model, *batch.model);
    std::printf("worst deviation from the batch result: %.3g\n", worst);
    EXPECT_LT(worst, 1e-9);
    for (const char* name : {"A_0_0", "A_5_5"})
        EXPECT_NEAR(seq.model->GetPolyMapY()[name]->GetParameter()[0],
                    batch.model->GetPolyMapY()[name]->GetParameter()[0], 1e-9);
    ExpectNothingAttached(seq);
}

TEST(TrModelSeqTest, SmallRadiusBoundsTheWindow) {
    FieldGrid batch(8, 8), seq(8, 8);
    batch.SetUp(0, -1, -1);
    seq.SetUp(0, -1, 1);
    seq.model->SetVerbose(true);
    std::string out;
    Quiet([&] { batch.model->Compute(true, false, false); });
    out = Quiet([&] { seq.model->Compute(true, false, false); });
    // Cells touching at an edge or a corner: four later neighbours, and the
    // rows before, at and after the current cell: 2·8 + 3.
    EXPECT_NE(out.find("InitSequentialCompute calculated minimum model size 4\n"),
              std::string::npos);
    EXPECT_EQ(seq.model->largestActive, 19);
    EXPECT_NE(out.find("(in a set of 19)\n"), std::string::npos);
    EXPECT_EQ(out.find("(in a set of 20)\n"), std::string::npos);
    EXPECT_EQ(seq.model->largestState, 1 + 19 * 9);
    EXPECT_EQ(seq.model->activeAtEnd, 0);
    EXPECT_EQ(seq.model->invoked, 64);
    EXPECT_EQ(seq.model->transferred, 64);
    EXPECT_EQ(seq.model->zeroCurvature, 0);
    // A retired polynomial no longer follows later rows; measured once at
    // 3.2e-05 for this field (coordinate units, against coefficients of
    // about 0.1).
    const double worst = WorstDifference(*seq.model, *batch.model);
    std::printf("worst deviation from the batch result: %.3g\n", worst);
    EXPECT_LT(worst, 5e-5);
    ExpectNothingAttached(seq);
}

TEST(TrModelSeqTest, CellWithoutPointsGetsZeroCurvature) {
    FieldGrid g(6, 6, "3 3 3 3 3 3", "A_2_3");
    g.SetUp(0, -1, 1);
    std::unique_ptr<CXKvException> e;
    Quiet([&] { e = Thrown([&] { g.model->Compute(true, true, true); }); });
    ASSERT_FALSE(e) << e->GetErrorText();
    EXPECT_EQ(g.model->zeroCurvature, 3);
    const double h = kHalfCell / 2;
    const char* components[] = {"X", "Y", "Z"};
    XPolyWithParentStringMap* maps[] = {&g.model->GetPolyMapX(), &g.model->GetPolyMapY(),
                                        &g.model->GetPolyMapZ()};
    for (int c = 0; c < 3; ++c) {
        CXPolyWithParent* p = (*maps[c])["A_2_3"];
        const double x0 = p->GetX0(), y0 = p->GetY0();
        const double centre = p->GetPolynomValue(x0, y0);
        const double dxx =
            p->GetPolynomValue(x0 + h, y0) + p->GetPolynomValue(x0 - h, y0) - 2 * centre;
        const double dyy =
            p->GetPolynomValue(x0, y0 + h) + p->GetPolynomValue(x0, y0 - h) - 2 * centre;
        std::printf("%s second differences at the centre: %.3g %.3g\n", components[c], dxx, dyy);
        EXPECT_LT(std::fabs(dxx), 0.005) << components[c];
        EXPECT_LT(std::fabs(dyy), 0.005) << components[c];
        // The neighbours' continuity carries the field into the cell.
        EXPECT_NEAR(centre, model_test::SmoothField(c, x0, y0), 0.02) << components[c];
    }
}

TEST(TrModelSeqTest, FailuresReleaseEverything) {
    // An order of 2 on the border has no derivative rows.
    FieldGrid g(2, 2);
    g.SetUp(0, 2, 1);
    std::unique_ptr<CXKvException> e;
    Quiet([&] { e = Thrown([&] { g.model->Compute(true, false, false); }); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetCode(), 903);
    EXPECT_EQ(e->GetMessage(), "constrain order not supported");
    ExpectNothingAttached(g);
    // The same estimator computes once the order is corrected.
    g.SetUp(0, 1, 1);
    Quiet([&] { e = Thrown([&] { g.model->Compute(true, true, true); }); });
    EXPECT_FALSE(e) << e->GetErrorText();
    ExpectNothingAttached(g);
    EXPECT_EQ(g.model->activeAtEnd, 0);
}

// The packed Q of a reservation for a parameters.
int ReservedQ(int a) {
    return (a + 20) * (a + 21) / 2 + 1;
}

TEST(TrModelSeqTest, FailedReservationsFallBackToSmallerOnes) {
    // Nine coefficients, four later neighbours: 144 parameters first.
    FieldGrid plain(8, 8), retried(8, 8);
    plain.SetUp(0, -1, 1);
    retried.SetUp(0, -1, 1);
    retried.model->failExactly = ReservedQ(144);
    Quiet([&] { plain.model->Compute(true, false, false); });
    const std::string out = Quiet([&] { retried.model->Compute(true, false, false); });
    EXPECT_NE(out.find("Warning: first try to allocate memory for 164 parameters failed\n"),
              std::string::npos);
    EXPECT_EQ(out.find("Warning: first try to allocate memory for 128 parameters failed\n"),
              std::string::npos);
    EXPECT_EQ(WorstDifference(*plain.model, *retried.model), 0);

    // Not even one neighbourhood (36 parameters) fits.
    FieldGrid g(8, 8);
    g.SetUp(0, -1, 1);
    g.model->failAbove = ReservedQ(36) - 1;
    std::unique_ptr<CXKvException> e;
    const std::string failed =
        Quiet([&] { e = Thrown([&] { g.model->Compute(true, false, false); }); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetCode(), 911);
    EXPECT_EQ(e->GetMessage(), "KInitReserveMemory(36) failed finally\n");
    EXPECT_NE(failed.find("Warning: first try to allocate memory for 56 parameters failed\n"),
              std::string::npos);
    ExpectNothingAttached(g);
    // A window that outgrows what the heap gives fails as it grows.
    g.model->failAbove = ReservedQ(144);
    Quiet([&] { e = Thrown([&] { g.model->Compute(true, false, false); }); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetCode(), 963);
    ExpectNothingAttached(g);
}

TEST(TrModelSeqTest, Errors) {
    // Rounding is refused with a radius, the values stored.
    CKvTrModelGrid rounding;
    auto e = Thrown(
        [&] { rounding.SetUp(0.09, 0.01, 1e-10, 1.6e-5, 50, kHalfCell, 0, true, 0.004, -1, 10); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetCode(), 960);
    EXPECT_TRUE(rounding.IsSequential());

    // A partition without polynomials.
    TempDir dir;
    CXPolynomArtNorm kind;
    CKvTrModelGrid empty;
    Quiet([&] { empty.Create(dir.Write("pol.cfg", "# none\n"), &kind); });
    empty.SetUp(0.09, 0.01, 1e-10, 1.6e-5, 50, kHalfCell, 0, false, 0.004, -1, 10);
    Quiet([&] { e = Thrown([&] { empty.Compute(true, false, false); }); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetCode(), 951);
    EXPECT_EQ(e->GetMessage(), "SequentialCompute(), empty poly list");

    // A line whose area has no polynomial.
    FieldGrid g(2, 2);
    g.SetUp(0, -1, 1);
    g.model->GetPolyMapX().erase("A_1_1");
    Quiet([&] { e = Thrown([&] { g.model->Compute(true, false, false); }); });
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->GetCode() == 942 || e->GetCode() == 943) << e->GetCode();
    ExpectNothingAttached(g);
}

}  // namespace
