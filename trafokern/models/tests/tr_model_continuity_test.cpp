// Continuity of the estimated grid across the inner lines of its partition,
// lines of constant x or y and an oblique one, when neighbouring
// polynomials have other degrees than each other, in the batch mode and the
// sequential mode.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "partition_fixture.h"
#include "plane_test_support.h"
#include "tr_model_seq_fixture.h"
#include "trafokern/kv_tr_model_grid.h"

namespace {

using model_test::AlongLine;
using model_test::CellDegrees;
using model_test::FieldGrid;

// Larger than every partition of these tests.
constexpr double kWholeRegion = 1e6;
constexpr int kCells = 4;

template <class F>
void Quiet(F&& f) {
    testing::internal::CaptureStdout();
    f();
    testing::internal::GetCapturedStdout();
}

// The largest difference between the two polynomials of an inner line, over
// all inner lines and all three components, on the lines moved by offset.
double WorstJump(CKvTrModelGrid& m, double offset) {
    double worst = 0;
    for (XPolyWithParentStringMap* map : {&m.GetPolyMapX(), &m.GetPolyMapY(), &m.GetPolyMapZ()})
        for (const SLine* line : *m.GetPolygonList()->GetInnerLines()) {
            CXPolyWithParent* p = (*map)[line->secondArea];
            CXPolyWithParent* r = (*map)[line->firstArea];
            AlongLine(*line, offset, [&](double x, double y) {
                worst = std::fmax(worst,
                                  std::fabs(p->GetPolynomValue(x, y) - r->GetPolynomValue(x, y)));
            });
        }
    return worst;
}

// The largest difference of the values of two estimates of one partition,
// on and beside every inner line.
double WorstDifference(CKvTrModelGrid& a, CKvTrModelGrid& b) {
    double worst = 0;
    XPolyWithParentStringMap* as[] = {&a.GetPolyMapX(), &a.GetPolyMapY(), &a.GetPolyMapZ()};
    XPolyWithParentStringMap* bs[] = {&b.GetPolyMapX(), &b.GetPolyMapY(), &b.GetPolyMapZ()};
    for (int c = 0; c < 3; ++c)
        for (const SLine* line : *a.GetPolygonList()->GetInnerLines())
            for (double offset : {-500.0, 500.0})
                AlongLine(*line, offset, [&](double x, double y) {
                    const wxString& cell = offset > 0 ? line->firstArea : line->secondArea;
                    worst = std::fmax(worst, std::fabs((*as[c])[cell]->GetPolynomValue(x, y) -
                                                       (*bs[c])[cell]->GetPolynomValue(x, y)));
                });
    return worst;
}

// Neighbours whose degrees differ along their common lines: in y (m, along
// the lines of constant x), in x (n, along the lines of constant y), or both.
struct DegreeCase {
    const char* name;
    CellDegrees degrees;
};
const DegreeCase kDegreeCases[] = {
    {"m 3, n 3", [](int, int) { return "3 3 3 3 3 3"; }},
    {"m 4, n 3", [](int, int) { return "4 3 4 3 4 3"; }},
    {"n 2 / 4", [](int r, int c) { return (r + c) % 2 ? "3 2 3 2 3 2" : "3 4 3 4 3 4"; }},
    {"m 2 / 4", [](int r, int c) { return (r + c) % 2 ? "2 3 2 3 2 3" : "4 3 4 3 4 3"; }},
    {"m 5, n 2 / m 2, n 5",
     [](int r, int c) { return (r + c) % 2 ? "5 2 5 2 5 2" : "2 5 2 5 2 5"; }},
};

TEST(TrModelContinuityTest, OrderZeroHoldsWhateverTheDegrees) {
    for (const DegreeCase& d : kDegreeCases) {
        for (double radius : {-1.0, kWholeRegion}) {
            SCOPED_TRACE(testing::Message() << d.name << (radius > 0 ? ", sequential" : ", batch"));
            FieldGrid g(kCells, kCells, d.degrees);
            g.SetUp(0, -1, radius);
            Quiet([&] { g.model->Compute(true, true, true); });
            const double jump = WorstJump(*g.model, 0);
            std::printf("%-20s %-10s order 0: largest jump %.3g\n", d.name,
                        radius > 0 ? "sequential" : "batch", jump);
            EXPECT_LT(jump, 1e-9);
        }
    }
}

// Two areas of a 4000 x 2000 rectangle split by the oblique line from
// (1800, 0) to (2200, 2000), with nine identical points each: along that
// line a polynomial varies with degree m + n - 2.
struct ObliqueSplit {
    ObliqueSplit(const std::string& west, const std::string& east, double radius) {
        areas.DeleteContents(true);
        const std::string points = dir.Write("points.txt",
                                             "Q0 0 0 0\nQ1 1800 0 0\nQ2 4000 0 0\n"
                                             "Q3 4000 2000 0\nQ4 2200 2000 0\nQ5 0 2000 0\n");
        // name, start, end, area to the left, area to the right
        const std::string lines = dir.Write("lines.txt",
                                            "D Q1 Q4 W E\nWB Q0 Q1 W -1\nEB Q1 Q2 E -1\n"
                                            "ER Q2 Q3 E -1\nET Q3 Q4 E -1\nWT Q4 Q5 W -1\n"
                                            "WL Q5 Q0 W -1\n");
        const std::string cells = dir.Write("areas.txt", "W 4 WB D WT WL\nE 4 EB ER ET D\n");
        const std::string files = ' ' + cells + ' ' + lines + ' ' + points + ' ';
        model = std::make_unique<CKvTrModelGrid>();
        Quiet([&] {
            model->Create(dir.Write("pol.cfg", "W" + files + west + "\nE" + files + east + "\n"),
                          &kind);
        });
        std::string source, target;
        for (int k = 0; k < 18; ++k) {
            const double x = 333.0 + 667.0 * (k % 6), y = 333.0 + 667.0 * (k / 6);
            char line[160];
            std::snprintf(line, sizeof line, "P%d %.3f %.3f 40\n", k, x, y);
            source += line;
            std::snprintf(
                line, sizeof line, "P%d %.6f %.6f %.6f\n", k, x + model_test::SmoothField(0, x, y),
                y + model_test::SmoothField(1, x, y), 40 + model_test::SmoothField(2, x, y));
            target += line;
        }
        ReadAreaConfigFile(dir.Write("field.cfg", "field " + dir.Write("s.txt", source) + ' ' +
                                                      dir.Write("t.txt", target) + '\n'),
                           areas, false);
        model->Add(areas[0], false);
        // Both polynomials have the normalisation 1100 (half their boxes'
        // width), so their cells are [0, 2200) and [2200, 4400) in x.
        model->SetUp(0.09, 0.01, 1e-10, 1.6e-5, 50, 1100, 0, false, 0.004, -1, radius);
    }

    TempDir dir;
    CXPolynomArtNorm kind;
    XFlaecheList areas;  // declared before the model, which goes first
    std::unique_ptr<CKvTrModelGrid> model;
};

TEST(TrModelContinuityTest, OrderZeroHoldsOnAnObliqueLine) {
    const struct {
        const char *west, *east;
    } cases[] = {{"4 3 4 3 4 3", "4 3 4 3 4 3"},
                 {"2 2 2 2 2 2", "4 4 4 4 4 4"},
                 {"5 2 5 2 5 2", "2 3 2 3 2 3"}};
    for (const auto& d : cases) {
        for (double radius : {-1.0, kWholeRegion}) {
            SCOPED_TRACE(testing::Message()
                         << d.west << " / " << d.east << (radius > 0 ? ", sequential" : ", batch"));
            ObliqueSplit g(d.west, d.east, radius);
            Quiet([&] { g.model->Compute(true, true, true); });
            ASSERT_EQ(g.model->GetPolygonList()->GetInnerLines()->size(), 1u);
            const double jump = WorstJump(*g.model, 0);
            std::printf("oblique %s / %s %-10s order 0: largest jump %.3g\n", d.west, d.east,
                        radius > 0 ? "sequential" : "batch", jump);
            EXPECT_LT(jump, 1e-9);
        }
    }
}

// The rows of orders 1 and 2 are introduced after those of order 0 and lie
// on parallels that the order-0 rows have nearly determined already: the
// filter's update holds them only to about 1e-8 .. 1e-6.
TEST(TrModelContinuityTest, OrdersOneAndTwoHoldOnTheLineAndItsParallels) {
    for (const DegreeCase& d : kDegreeCases) {
        for (long stet : {1L, 2L}) {
            SCOPED_TRACE(testing::Message() << d.name << ", order " << stet);
            FieldGrid g(kCells, kCells, d.degrees);
            g.SetUp(stet, -1, -1);
            Quiet([&] { g.model->Compute(true, true, true); });
            double worst = 0;
            for (double offset : {0.0, 50.0, -50.0}) {
                if (offset < 0 && stet < 2) continue;
                worst = std::fmax(worst, WorstJump(*g.model, offset));
            }
            std::printf("%-20s orders 0 .. %ld: largest jump %.3g\n", d.name, stet, worst);
            EXPECT_LT(worst, 1e-5);
        }
    }
}

// A polynomial leaves the window with the coefficients it has then; its
// neighbours still follow later observations, so a small radius leaves
// jumps on the lines of retired polynomials and differs from the batch
// result.
TEST(TrModelContinuityTest, SmallRadiusIsNotContinuousAtRetiredPolynomials) {
    for (const DegreeCase& d : kDegreeCases) {
        SCOPED_TRACE(d.name);
        FieldGrid batch(kCells, kCells, d.degrees), seq(kCells, kCells, d.degrees);
        batch.SetUp(0, -1, -1);
        seq.SetUp(0, -1, 1);
        Quiet([&] {
            batch.model->Compute(true, true, true);
            seq.model->Compute(true, true, true);
        });
        const double jump = WorstJump(*seq.model, 0);
        const double apart = WorstDifference(*seq.model, *batch.model);
        std::printf("%-20s radius 1: largest jump %.3g, from the batch result %.3g\n", d.name, jump,
                    apart);
        EXPECT_LT(jump, 0.02);
        EXPECT_LT(apart, 0.01);
    }
}

}  // namespace
