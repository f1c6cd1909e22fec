// Batch estimation of the polynomial grid: the split between polynomials
// and area shifts, the weights of stochastic points, an exact solution of
// the constrained problem, the constraints themselves, rounding, the result
// file and the transformed points.
#include <gtest/gtest.h>
#include <wx/file.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "locale_scope.h"
#include "partition_fixture.h"
#include "plane_test_support.h"
#include "trafokern/kv_tr_model_grid.h"
#include "wx_log_capture.h"

namespace {

// Reference coefficients of one cell's polynomial, nine for the degrees 3 x 3. The type is
// declared ahead of the include so that the included text can use it.
struct ExpectedPolynom {
    const char* name;
    double c[9];
};
#include "tr_model_batch_expected.inc"

using model_test::AlongLine;
using model_test::kHalfCell;
using model_test::PartitionFiles;

// Runs f with the standard output captured (the estimator always lists).
template <class F>
std::string Quiet(F&& f) {
    // Google Test allows one capture of standard output at a time, so calls of Quiet must not be
    // nested. If f throws, the capture is not ended; tests that expect an exception therefore
    // catch it with Thrown inside f.
    testing::internal::CaptureStdout();
    f();
    return testing::internal::GetCapturedStdout();
}

// Both source and target hold the text of a point file, not its path.
struct AreaText {
    std::string name, source, target;
};

// An estimator on rows x cols cells with the given degrees, and its areas.
struct Batch {
    Batch(int rows, int cols, const std::string& degrees) {
        // The list owns the areas read into it and deletes them.
        areas.DeleteContents(true);
        files = model_test::WritePartition(dir, "", rows, cols);
        std::string config;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                config += model_test::PolConfigLine(
                    "A_" + std::to_string(r) + "_" + std::to_string(c), files, degrees);
        model = std::make_unique<CKvTrModelGrid>();
        Quiet([&] { model->Create(dir.Write("pol.cfg", config), &kind); });
        // The default is continuity of order 0 on the inner lines and no border condition; -1
        // switches either one off. Tests that need something else call SetUp again before
        // computing.
        SetUp(0, -1);
    }
    // The areas, added with the given free-shift flags.
    void Areas(const std::vector<AreaText>& texts, const std::vector<bool>& free) {
        std::string config;
        // Each configuration line names the area, its source file and its target file. The files
        // are named after the area, so area names must differ within one Batch.
        for (const AreaText& a : texts)
            config += a.name + ' ' + dir.Write(a.name + "_s.txt", a.source) + ' ' +
                      dir.Write(a.name + "_t.txt", a.target) + '\n';
        testing::internal::CaptureStderr();
        ASSERT_EQ(ReadAreaConfigFile(dir.Write("areas.cfg", config), areas, false), 0);
        testing::internal::GetCapturedStderr();
        // Flag k belongs to areas[k], counted from the start of the list. Call this once per
        // Batch, with no more flags than areas; an area without a flag is not added to the model.
        for (size_t k = 0; k < free.size(); ++k) model->Add(areas[k], free[k]);
    }
    void SetUp(long stet, long border, bool rounding = false, double precision = 0.004) {
        // 0.09 and 0.01 are the prior variances of polynomial coefficients and area shifts, 1.6e-5
        // is the variance of an ordinary observation and 50 the distance of the parallels used by
        // the higher orders. The last -1 selects the batch mode.
        model->SetUp(0.09, 0.01, 1e-10, 1.6e-5, 50, kHalfCell, stet, rounding, precision, border,
                     -1);
    }
    // The name must be that of an existing cell: indexing a map with an unknown key adds an entry
    // for it.
    CXPolyWithParent* X(const char* name) { return model->GetPolyMapX()[name]; }
    CXPolyWithParent* Y(const char* name) { return model->GetPolyMapY()[name]; }
    CXPolyWithParent* Z(const char* name) { return model->GetPolyMapZ()[name]; }
    void ComputeX() {
        Quiet([&] {
            // This overload estimates the single component given by its last argument, 0 for X,
            // and leaves Y and Z as they are.
            model->Compute(model->GetPolynomGrid()->GetPolynomListX(), model->GetPolyMapX(), 0);
        });
    }

    TempDir dir;
    PartitionFiles files;
    // Create receives the address of this object. Members are destroyed in reverse order, so
    // standing before the model it outlives it.
    CXPolynomArtNorm kind;
    XFlaecheList areas;  // declared before the model, which goes first
    std::unique_ptr<CKvTrModelGrid> model;
};

// The two areas of the exact solution, both with free shifts.
void AddFixtureAreas(Batch& b, bool free) {
    // The flag goes to both areas: true estimates their shifts, false holds them at zero.
    b.Areas({{"plain", kSourcePlain, kTargetPlain}, {"sigma", kSourceSigma, kTargetSigma}},
            {free, free});
}

std::vector<double> Coefficients(const CXPolynom* p) {
    // Copies the M x N coefficients, so the result stays as a snapshot when the model computes
    // again.
    return std::vector<double>(p->GetParameter(), p->GetParameter() + p->GetM() * p->GetN());
}

// Ten points inside one cell with the same difference in all components.
AreaText TenDifferences(const std::string& name, double d) {
    AreaText a{name, "", ""};
    for (int k = 0; k < 10; ++k) {
        // The points run from (100, 200) to (433, 677), well inside the first cell, which is 2000
        // wide.
        const int x = 100 + 37 * k, y = 200 + 53 * k;
        const std::string id = name + std::to_string(k);
        a.source += id + ' ' + std::to_string(x) + ' ' + std::to_string(y) + " 40\n";
        char line[128];
        std::snprintf(line, sizeof line, "%s %.6f %.6f %.6f\n", id.c_str(), x + d, y + d, 40 + d);
        a.target += line;
    }
    return a;
}

TEST(TrModelBatchTest, PriorSplitsTheOffsetBetweenPolynomialAndShift) {
    const double qll = 1.6e-5;
    struct Case {
        bool free;
        // The mean of ten differences has the variance qll / 10 = 1.6e-6. With a free shift the
        // polynomial gets 0.1 * 0.09 / (0.09 + 0.01 + 1.6e-6), about 0.0899986; with the shift
        // held it gets 0.1 * 0.09 / (0.09 + 1.6e-6), about 0.0999982.
        double expected;
    } cases[] = {
        // Prior variances 0.09 and 0.01: the polynomial takes 9/10.
        {true, 0.09 / (1 + qll)},
        // The shift held at zero: the polynomial alone against its prior.
        {false, 0.1 / (1 + qll / (10 * 0.09))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.free);
        Batch b(1, 1, "1 1 1 1 1 1");
        b.Areas({TenDifferences("a", 0.1)}, {c.free});
        // The single cell has no inner line, and asking for continuity there would end in an
        // exception, so the default set-up is replaced.
        b.SetUp(-1, -1);
        Quiet([&] { b.model->Compute(true, true, true); });
        for (CXPolyWithParent* p : {b.X("A_0_0"), b.Y("A_0_0"), b.Z("A_0_0")})
            EXPECT_NEAR(p->GetParameter()[0], c.expected, 1e-12);
    }
}

TEST(TrModelBatchTest, StochasticPointsWeighByTheirOwnSigmas) {
    Batch b(1, 1, "1 1 1 1 1 1");
    // The three extra numbers on each target line are the sigmas of X, Y and Z. The shift is held
    // at zero below, so the polynomial alone takes up the differences.
    AreaText a{"w", "p1 300 400 40\np2 900 1100 40\n",
               "p1 300.1 400.3 40.5 0.01 0.03 0.05\np2 900.2 1100.4 40.6 0.02 0.04 0.06\n"};
    b.Areas({a}, {false});
    b.SetUp(-1, -1);
    Quiet([&] { b.model->Compute(true, true, true); });
    const double l[3][2] = {{0.1, 0.2}, {0.3, 0.4}, {0.5, 0.6}};
    const double s[3][2] = {{0.01, 0.02}, {0.03, 0.04}, {0.05, 0.06}};
    CXPolyWithParent* p[] = {b.X("A_0_0"), b.Y("A_0_0"), b.Z("A_0_0")};
    for (int c = 0; c < 3; ++c) {
        // The prior acts as an observation of zero with variance 0.09: it adds to the denominator
        // only. For X the numerator is 0.1 / 0.0001 + 0.2 / 0.0004 = 1500 and the denominator
        // 11.11 + 10000 + 2500, which gives about 0.119893. The general qll plays no part here.
        double num = 0, den = 1 / 0.09;
        for (int k = 0; k < 2; ++k) {
            num += l[c][k] / (s[c][k] * s[c][k]);
            den += 1 / (s[c][k] * s[c][k]);
        }
        EXPECT_NEAR(p[c]->GetParameter()[0], num / den, 1e-9) << c;
    }
}

TEST(TrModelBatchTest, AgreesWithTheExactConstrainedSolution) {
    Batch b(2, 2, "3 3 3 3 3 3");
    AddFixtureAreas(b, true);
    // Runs with the set-up of the constructor, order 0 on inner lines and no border condition; the
    // reference coefficients hold for just this choice.
    b.ComputeX();
    // Twelve samples on four inner lines; the fourth at the centre node
    // follows from the other three and is dropped.
    EXPECT_EQ(b.model->GetNConstr(), kIndependentConstraints);
    double worst = 0;
    for (const ExpectedPolynom& e : kExpectedX) {
        const CXPolyWithParent* p = b.X(e.name);
        for (int k = 0; k < 9; ++k) {
            worst = std::fmax(worst, std::fabs(p->GetParameter()[k] - e.c[k]));
            EXPECT_NEAR(p->GetParameter()[k], e.c[k], 1e-9) << e.name << ' ' << k;
        }
    }
    std::printf("worst deviation from the exact solution: %.3g\n", worst);
}

TEST(TrModelBatchTest, NeighboursAgreeAlongInnerLinesAndTheirParallels) {
    // Each order adds one parallel on which neighbours must agree: order 0 the line itself, order
    // 1 also the parallel at +50, order 2 also the one at -50. The 50 must match the distance
    // passed in Batch::SetUp.
    struct Case {
        long stet;
        std::vector<double> offsets;
    } cases[] = {{0, {0}}, {1, {0, 50}}, {2, {0, 50, -50}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stet);
        Batch b(2, 2, "3 3 3 3 3 3");
        AddFixtureAreas(b, true);
        b.SetUp(c.stet, -1);
        b.ComputeX();
        double worst = 0;
        for (const SLine* line : *b.model->GetPolygonList()->GetInnerLines()) {
            // Which neighbour comes first does not matter, since only the absolute difference is
            // used.
            CXPolyWithParent* p = b.X(line->secondArea.c_str());
            CXPolyWithParent* r = b.X(line->firstArea.c_str());
            for (double offset : c.offsets)
                AlongLine(*line, offset, [&](double x, double y) {
                    worst = std::fmax(
                        worst, std::fabs(p->GetPolynomValue(x, y) - r->GetPolynomValue(x, y)));
                });
        }
        EXPECT_LT(worst, 1e-9);
        // The data still pull the polynomials away from zero.
        EXPECT_GT(std::fabs(b.X("A_0_0")->GetParameter()[0]), 0.01);
    }
}

TEST(TrModelBatchTest, BorderOrderZeroMakesThePolynomialsVanishOnTheBorder) {
    // Along the border lines of constant x the polynomials vary with m, along
    // those of constant y with n.
    for (const char* degrees : {"3 3 3 3 3 3", "4 3 4 3 4 3", "3 5 3 5 3 5"}) {
        SCOPED_TRACE(degrees);
        Batch b(2, 2, degrees);
        AddFixtureAreas(b, true);
        // Continuity on the inner lines is off, so only the border condition acts.
        b.SetUp(-1, 0);
        std::string out;
        testing::internal::CaptureStdout();
        b.model->Compute(b.model->GetPolynomGrid()->GetPolynomListX(), b.model->GetPolyMapX(), 0);
        out = testing::internal::GetCapturedStdout();
        // The listing must show that the border step was entered, besides the values checked
        // below.
        EXPECT_NE(out.find("PATCH Einfuehrung der Randbedingungen an Aussenkante\n"),
                  std::string::npos);
        double worst = 0;
        for (const SLine* line : *b.model->GetPolygonList()->GetOutsideLines()) {
            // An outside line has the area name -1 on the side that faces away from the grid, so
            // the polynomial to test is that of the other side.
            const wxString& cell = line->firstArea == "-1" ? line->secondArea : line->firstArea;
            CXPolyWithParent* p = b.X(cell.c_str());
            AlongLine(*line, 0, [&](double x, double y) {
                worst = std::fmax(worst, std::fabs(p->GetPolynomValue(x, y)));
            });
        }
        EXPECT_LT(worst, 1e-9);
    }
}

TEST(TrModelBatchTest, WithoutConstraintsEachPolynomialIsItsOwnFit) {
    Batch grid(2, 2, "3 3 3 3 3 3");
    // The shifts are held at zero because a free shift is shared by all points of its area and
    // would tie the cells together.
    AddFixtureAreas(grid, false);
    grid.SetUp(-1, -1);
    grid.ComputeX();
    // One cell over the same points: those outside it are not observed.
    Batch single(1, 1, "3 3 3 3 3 3");
    AddFixtureAreas(single, false);
    single.SetUp(-1, -1);
    single.ComputeX();
    const std::vector<double> a = Coefficients(grid.X("A_0_0"));
    const std::vector<double> s = Coefficients(single.X("A_0_0"));
    ASSERT_EQ(a.size(), s.size());
    for (size_t k = 0; k < a.size(); ++k) EXPECT_NEAR(a[k], s[k], 1e-12) << k;
    // Guards against a trivial match: another cell with other points must have other coefficients.
    EXPECT_NE(a, Coefficients(grid.X("A_1_1")));
}

TEST(TrModelBatchTest, RoundingGivesMultiplesOfThePrecision) {
    Batch b(2, 2, "3 3 3 3 3 3");
    AddFixtureAreas(b, true);
    b.SetUp(-1, -1, true, 0.004);
    b.ComputeX();
    double worst = 0;
    for (CXPolyWithParent* p : b.model->GetPolynomGrid()->GetPolynomListX())
        for (double c : Coefficients(p))
            worst = std::fmax(worst, std::fabs(c - std::round(c / 0.004) * 0.004));
    EXPECT_LT(worst, 1e-12);
    EXPECT_EQ(b.model->GetNConstr(), 0);
}

// Reaches the state of the estimator, to round chosen values.
class RoundingProbe : public CKvTrModelGrid {
  public:
    void Run(XPolyWithParentList& list) {
        SetUp(0.09, 0.01, 1e-10, 1.6e-5, 50, kHalfCell, -1, true, 0.004, -1, -1);
        // The state is cleared first, then the polynomials and the shifts are set up; only after
        // that can a row refer to the parameters. No area was added, so the two polynomials with
        // two coefficients each make up the four parameters.
        ClearForCompute();
        KInitPolynome(list);
        KInitShifts();
        // Correlate the parameters: observe their sum, then set the value.
        const double ones[4] = {1, 1, 1, 1};
        SRow row;
        row.Add(1, 4, ones);
        // Without the correlation, fixing one parameter would not move the others, and the test
        // could not tell whether a later pass disturbs a value already fixed.
        Quiet([&] { IntroduceRow(row, 0.05, 1e-4, false); });
        m_X[0] = 0.0123;
        Quiet([&] { ComputeRounding(list); });
    }
    double Value(int k) const { return m_X[k]; }
};

TEST(TrModelBatchTest, RoundedValueStaysExactThroughLaterPasses) {
    XPolyWithParentList list;
    list.DeleteContents(true);
    for (int k = 0; k < 2; ++k) {
        auto* p = new CXPolyWithParent;
        // Grade 2 x 1 gives each polynomial two coefficients, so the rounding needs two passes.
        p->SetPolynomGrade(2, 1);
        list.Append(p);
    }
    RoundingProbe probe;
    probe.Run(list);
    // Pass 0 fixes parameter 0 of both, pass 1 parameter 1 of both.
    EXPECT_NEAR(probe.Value(0), 0.012, 1e-15);
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(probe.Value(k), std::round(probe.Value(k) / 0.004) * 0.004, 1e-14) << k;
    // Run leaves the working data attached to the polynomials, so the test deletes it and clears
    // the pointer before the list deletes the polynomials.
    for (CXPolyWithParent* p : list) {
        delete static_cast<SPolynomData*>(p->GetUserData());
        p->SetUserData(nullptr);
    }
}

TEST(TrModelBatchTest, ProgressAndTraceLines) {
    Batch b(2, 2, "3 3 3 3 3 3");
    AddFixtureAreas(b, true);
    // Order 1, a border condition and rounding together make every stage whose listing line is
    // checked below run.
    b.SetUp(1, 0, true, 0.004);
    b.model->SetVerbose(true);
    b.model->SetDebug(true);
    b.model->EnableProgressOutput(true);
    // Progress goes to standard error and the trace to standard output; the two captures are
    // separate and may overlap.
    testing::internal::CaptureStderr();
    const std::string out = Quiet([&] { b.model->Compute(true, false, false); });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("\ncomputing 4polynoms for dimension X now.\n"), std::string::npos);
    EXPECT_NE(err.find("Polynom 1/4 X, #Obs: "), std::string::npos);
    EXPECT_NE(err.find("Polynom 4/4 X, #Obs: "), std::string::npos);
    // The qll of 1.6e-5 shows as 0.0000 because this line has four decimals.
    for (const char* line : {"standard qll  =     0.0000\n", "compute constrains order 1\n",
                             "Einfuehrung der Kante mit Nachbarn NBR A_0_0 und NBL A_1_0\n",
                             "PATCH mit AQAT_BORDER:       1.0000e-10\n", "compute observations\n",
                             "ROUND with precision 4.000000e-03.\n", "init NEW_DEBUG polynoms:\n"})
        EXPECT_NE(out.find(line), std::string::npos) << line;
}

TEST(TrModelBatchTest, ResultFileText) {
    Batch b(1, 1, "1 1 2 1 1 1");
    // Decimal points whatever the locale (where the German one is built).
    const LocaleScope german("de_DE.UTF-8");
    const double y[2] = {-0.5, 0.0004};
    const double x = 0.12345, z = 2.5;
    // The coefficients are set by hand, without a computation, so the expected text follows from
    // chosen values. Y has the degrees 2 1 and therefore two coefficients on its line.
    b.X("A_0_0")->SetPolynomParameter(1, 1, &x, nullptr, nullptr);
    b.Y("A_0_0")->SetPolynomParameter(2, 1, y, nullptr, nullptr);
    b.Z("A_0_0")->SetPolynomParameter(1, 1, &z, nullptr, nullptr);
    const std::string head =
        "# normalization: 1.0000e+03\n"
        "# a-pr-stddev  : 9.0000e-02\n"
        "# qll          : 1.6000e-05\n"
        "# aqat_border  : 1.0000e-10\n"
        "#\n"
        "# n-distance   : 5.0000e+01\n"
        "#\n"
        "1\n"
        "1 1 2 1 1 1 1000.00000 1000.00000\n";
    // The ring of corners is closed: P0_0 is repeated at the end, so four corners give the count
    // 5.
    const std::string tail =
        "5 P0_0 0.000000 0.000000 P0_1 2000.000000 0.000000 P1_1 2000.000000 2000.000000 "
        "P1_0 0.000000 2000.000000 P0_0 0.000000 0.000000 \n" +
        std::string(90, '#') + "\n";
    // The number of decimals rounds the value, while the text keeps fifteen places. With 3
    // decimals 0.12345 becomes 0.123 and 0.0004 becomes 0. With 0 decimals halves go upwards: 2.5
    // becomes 3 and -0.5 becomes 0, not -1.
    struct Case {
        int decimals;
        const char* coefficients;
    } cases[] = {
        {3,
         "A_0_0 0.123000000000000 \n-0.500000000000000 0.000000000000000 \n"
         "2.500000000000000 \n"},
        {0,
         "A_0_0 0.000000000000000 \n0.000000000000000 0.000000000000000 \n"
         "3.000000000000000 \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decimals);
        const std::string path = b.dir.Path("result" + std::to_string(c.decimals) + ".txt");
        b.model->WritePolInitFile(path, c.decimals);
        EXPECT_EQ(ReadFile(path), head + c.coefficients + tail);
    }
}

TEST(TrModelBatchTest, ResultFileReadsBackIntoTheGrid) {
    Batch b(2, 2, "3 3 3 3 3 3");
    AddFixtureAreas(b, true);
    Quiet([&] { b.model->Compute(true, true, true); });
    const std::string path = b.dir.Path("grid.txt");
    b.model->WritePolInitFile(path, 6);
    CXPolynomGrid read;
    wxFile file(path);
    {
        // Keeps log messages of the reader out of the test output.
        WxLogCapture log;
        read.ReadPolInitFile(file);
    }
    XPolyWithParentList* lists[] = {&read.GetPolynomListX(), &read.GetPolynomListY(),
                                    &read.GetPolynomListZ()};
    XPolyWithParentStringMap* maps[] = {&b.model->GetPolyMapX(), &b.model->GetPolyMapY(),
                                        &b.model->GetPolyMapZ()};
    for (int c = 0; c < 3; ++c) {
        ASSERT_EQ(lists[c]->GetCount(), 4u);
        for (CXPolyWithParent* p : *lists[c]) {
            // The cell is found from the position of the polynomial, so the test does not depend
            // on the order in the file. With cells 2000 wide an X0 of 3000 gives 1.5, cut to
            // column 1.
            const int col = static_cast<int>(p->GetX0() / (2 * kHalfCell));
            const int row = static_cast<int>(p->GetY0() / (2 * kHalfCell));
            const CXPolyWithParent* e =
                (*maps[c])["A_" + std::to_string(row) + "_" + std::to_string(col)];
            ASSERT_TRUE(e);
            EXPECT_EQ(p->GetNormierung(), kHalfCell);
            // The file was written with 6 decimals, so the expected value is the estimate rounded
            // the way the writer does it, halves upwards. The small tolerance then covers only the
            // conversion to text and back.
            for (int k = 0; k < 9; ++k)
                EXPECT_NEAR(p->GetParameter()[k],
                            std::floor(e->GetParameter()[k] * 1e6 + 0.5) / 1e6, 1e-15);
        }
    }
}

TEST(TrModelBatchTest, ComponentsAreIndependentAndRepeatable) {
    Batch b(2, 2, "3 3 3 3 3 3");
    AddFixtureAreas(b, true);
    // Snapshots taken before the run. The comparisons below are exact on purpose: a component that
    // is not computed must keep its coefficients bit for bit.
    const std::vector<double> y0 = Coefficients(b.Y("A_1_0")), z0 = Coefficients(b.Z("A_1_0"));
    Quiet([&] { b.model->Compute(true, false, false); });
    EXPECT_EQ(Coefficients(b.Y("A_1_0")), y0);
    EXPECT_EQ(Coefficients(b.Z("A_1_0")), z0);
    const std::vector<double> first = Coefficients(b.X("A_1_0"));
    // The second run starts from a model that already holds an estimate of X. Equal coefficients
    // show that neither the earlier result nor the other components enter into it.
    Quiet([&] { b.model->Compute(true, true, true); });
    EXPECT_EQ(Coefficients(b.X("A_1_0")), first);
    EXPECT_NE(Coefficients(b.Y("A_1_0")), y0);
    // The working data attached for the computation must be gone from each polynomial afterwards.
    for (CXPolyWithParent* p : b.model->GetPolynomGrid()->GetPolynomListX())
        EXPECT_EQ(p->GetUserData(), nullptr);
}

TEST(TrModelBatchTest, AFailedComputationLeavesNothingAttached) {
    Batch b(1, 1, "2 2 2 2 2 2");
    b.Areas({TenDifferences("a", 0.1)}, {true});
    b.SetUp(0, -1);  // one cell has no inner line
    std::unique_ptr<CXKvException> e;
    Quiet([&] { e = Thrown([&] { b.model->Compute(true, false, false); }); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetCode(), 926);
    // The points of the area must be detached as well, not only the polynomials, since a later run
    // uses the same points.
    for (const auto& [name, d] : *b.areas[0]->GetPoints()) EXPECT_EQ(d->GetUserData(), nullptr);
    // The same model must work again once the impossible condition is removed, which shows that
    // the failure left no state behind.
    b.SetUp(-1, -1);
    Quiet([&] { e = Thrown([&] { b.model->Compute(true, false, false); }); });
    EXPECT_FALSE(e) << (e ? e->GetErrorText() : "");
    // The differences are 0.1 throughout, so a constant term near zero would mean that the
    // observations were not used.
    EXPECT_GT(b.X("A_0_0")->GetParameter()[0], 0.05);
}

TEST(TrModelBatchTest, Errors) {
    Batch b(2, 2, "3 3 3 3 3 3");
    AddFixtureAreas(b, true);
    XPolyWithParentList& list = b.model->GetPolynomGrid()->GetPolynomListX();
    // A copy, so removing the cell leaves the model's own map complete for the cases that use it.
    XPolyWithParentStringMap partial = b.model->GetPolyMapX();
    partial.erase("A_1_1");
    auto compute = [&](XPolyWithParentStringMap& map, long component) {
        return Thrown([&] { b.model->Compute(list, map, component); });
    };
    struct Case {
        const char* what;
        long stet, border;
        bool partialMap;
        long component;
        int code;
        const char* message;
    } cases[] = {
        {"component", -1, -1, false, 3, 918, "no valid coordinate component"},
        {"inner area", 0, -1, true, 0, 925, "area A_0_1 or A_1_1 does not exists"},
        {"outside line", -1, 0, true, 0, 925, "keine Aussenkante"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        b.SetUp(c.stet, c.border);
        std::unique_ptr<CXKvException> e;
        Quiet([&] { e = compute(c.partialMap ? partial : b.model->GetPolyMapX(), c.component); });
        ASSERT_TRUE(e);
        EXPECT_EQ(e->GetCode(), c.code);
        EXPECT_EQ(e->GetMessage(), c.message);
        // Checked after each failure, because the next case runs on the same polynomials.
        for (CXPolyWithParent* p : list) EXPECT_EQ(p->GetUserData(), nullptr);
    }

    // An order beyond 2.
    std::unique_ptr<CXKvException> e;
    // The steps are called directly to hand over an order of 3. Thrown catches the exception, so
    // UninitPolynome still runs and releases the working data.
    Quiet([&] {
        b.model->InitPolynome(list);
        b.model->KInitPolynome(list);
        b.model->KInitShifts();
        e = Thrown([&] { b.model->CompStetBedAbl(list, b.model->GetPolyMapX(), 3); });
        b.model->UninitPolynome(list);
    });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetCode(), 903);
    EXPECT_EQ(e->GetMessage(), "contrain order not supported");

    // The result file.
    e = Thrown([&] { b.model->WritePolInitFile(b.dir.Path("missing/grid.txt"), 3); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetCode(), 923);
    EXPECT_NE(e->GetMessage().Find("could not open file"), wxNOT_FOUND);
    const std::string kept = b.dir.Write("kept.txt", "old contents\n");
    // This changes the model's own map, so it comes last in the test. The gap must be found before
    // the file is opened for writing; otherwise the old contents would be lost.
    b.model->GetPolyMapY().erase("A_0_1");
    e = Thrown([&] { b.model->WritePolInitFile(kept, 3); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetCode(), 924);
    EXPECT_EQ(ReadFile(kept), "old contents\n");
}

TEST(TrModelBatchTest, RefusesWhatItCannotCompute) {
    // Create was not called and there are no polynomials; both entry points must refuse with the
    // same code.
    CKvTrModelGrid empty;
    auto e = Thrown([&] { empty.Compute(true, true, true); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetCode(), 928);
    e = Thrown([&] { empty.TransformPoints(); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetCode(), 928);

    Batch b(1, 1, "1 1 1 1 1 1");
    b.Areas({TenDifferences("a", 0.1)}, {true});
    // A step of zero would fix every coefficient at NaN.
    b.SetUp(-1, -1, true, 0);
    // The exception is caught inside Quiet so that the capture of standard output is ended
    // properly.
    Quiet([&] { e = Thrown([&] { b.model->Compute(true, false, false); }); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetCode(), 929);
}

TEST(TrModelBatchTest, TransformPointsMovesEverySourcePoint) {
    Batch b(2, 2, "3 3 3 3 3 3");
    // A source point beyond the grid has no polynomial and stays.
    b.Areas({{"plain", std::string(kSourcePlain) + "OUT -500 -500 40\n", kTargetPlain}}, {true});
    Quiet([&] { b.model->Compute(true, true, true); });
    WxLogCapture log;
    b.model->TransformPoints();
    // Both lists are in the same order, so points are compared by index and the names confirm the
    // match.
    XKvPointList& out = *b.model->GetTransformedSourcePoints();
    XKvPointList& sources = *b.areas[0]->GetPointsSourceList();
    ASSERT_EQ(out.GetCount(), sources.GetCount());
    for (size_t k = 0; k < out.GetCount(); ++k) {
        CXKvPoint* s = sources[k];
        CXKvPoint* t = out[k];
        EXPECT_EQ(t->GetName(), s->GetName());
        // This must come before the cell is worked out: -500 / 2000 = -0.25 is cut to 0, so the
        // point would wrongly be looked up in A_0_0.
        if (s->GetName() == "OUT") {
            EXPECT_EQ(t->x(), s->x());
            continue;
        }
        const int col = static_cast<int>(s->x() / (2 * kHalfCell));
        const int row = static_cast<int>(s->y() / (2 * kHalfCell));
        const std::string cell = "A_" + std::to_string(row) + "_" + std::to_string(col);
        // The correction is evaluated at the source coordinates, not at the moved ones.
        EXPECT_NEAR(t->x(), s->x() + b.X(cell.c_str())->GetPolynomValue(s->x(), s->y()), 1e-9);
        EXPECT_NEAR(t->z(), s->z() + b.Z(cell.c_str())->GetPolynomValue(s->x(), s->y()), 1e-9);
    }
    bool logged = false;
    // The point without a polynomial does not stop the transformation; it is reported only in the
    // log, as exception 100.
    for (const LogLine& line : log.lines())
        logged = logged || line.text.find("exception nr 100") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
