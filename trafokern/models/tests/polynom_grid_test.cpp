// The polynomial grid: cells, neighbours, merging, width coding,
// statistics, and the text files it reads and writes.
#include "trafokern/polynom_grid.h"

#include <gtest/gtest.h>
#include <wx/file.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "plane_test_support.h"
#include "polynom_grid_test_support.h"
#include "wx_log_capture.h"

namespace {

using grid_test::AddCells;
using grid_test::Block;
using grid_test::CellLists;

// The expected value is 2^32 - 1 even where unsigned long has 64 bits, so the ids have to be cut
// to 32 bits explicitly.
constexpr unsigned long kWrapped = 4294967295UL;  // cell -1 in 32 bits

// The arguments of such a function are component, column, row and coefficient index.
double Zero(int, int, int, int) {
    return 0;
}

// A grid with lower-left corner (1000, 2000) and cells of 1000 m.
class PolynomGridCells : public ::testing::Test {
  protected:
    void SetUp() override {
        CellLists lists;
        // Three by three cells with one coefficient each. The lists are kept sorted by y0, then
        // x0, so cell (col, row) is item 3 * row + col. The rows are not built here, because these
        // tests work on the lists alone.
        AddCells(lists, 1000, 2000, 500, Block(3, 3), 1, 1, Zero);
        grid.ReadPolList(lists.x, lists.y, lists.z);
    }
    CXPolynomGridRows grid;
};

TEST_F(PolynomGridCells, CellIdsFloorAndWrapTo32Bits) {
    ASSERT_EQ(grid.GetXOrigin(), 1000);
    ASSERT_EQ(grid.GetYOrigin(), 2000);
    ASSERT_EQ(grid.GetNormierung(), 500);
    struct Case {
        double value;
        unsigned long x;
        unsigned long y;
    } cases[] = {
        {1999.9, 0, kWrapped},  // y: below the y origin
        {2000, 1, 0},           // a border belongs to the cell above it
        {2999.999, 1, 0},
        {3000, 2, 1},
        {999, kWrapped, kWrapped - 1},
        {1000 + 1000 * (4294967296.0 + 5), 5, 4},  // beyond 32 bits: the low bits
        {-1e300, 0, 0},                            // far beyond 64 bits: multiples of 2^32
    };
    // Each value is used for both axes. The y origin is 1000 m higher, exactly one cell, so the y
    // id is one less than the x id: 999 gives floor(-0.001) = -1 in x and floor(-1.001) = -2 in y.
    // At -1e300 that difference is lost in rounding.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(grid.CompXId(c.value), c.x);
        EXPECT_EQ(grid.CompYId(c.value), c.y);
    }
}

TEST_F(PolynomGridCells, PointBelongsToTheCellRightOfAndAboveABorder) {
    CXPolyWithParent* centre = grid.GetPolynomListX().Item(4)->GetData();  // cell (1, 1)
    ASSERT_EQ(centre->GetX0(), 2500);
    ASSERT_EQ(centre->GetY0(), 3500);
    // The cell covers 2000 to 3000 in x and 3000 to 4000 in y. The lower and left borders are part
    // of it, the upper and right ones are not, so a border point has exactly one owner among
    // adjacent cells.
    CXKvPoint onLowerLeftBorder = Pt(2000, 3000);
    CXKvPoint onUpperRightBorder = Pt(3000, 4000);
    CXKvPoint justInside = Pt(2999.999, 3999.999);
    EXPECT_TRUE(grid.IsPointOnPolynom(&onLowerLeftBorder, centre));
    EXPECT_FALSE(grid.IsPointOnPolynom(&onUpperRightBorder, centre));
    EXPECT_TRUE(grid.IsPointOnPolynom(&justInside, centre));
}

TEST_F(PolynomGridCells, FindPolynomLetsTheLastMatchWinAndContinuesAfterFound) {
    XPolyWithParentList list;
    CXPolyWithParent* cell0 = grid.GetPolynomListX().Item(0)->GetData();
    CXPolyWithParent* cell1 = grid.GetPolynomListX().Item(1)->GetData();
    // The Y list holds its own object for the same cell. The pointers differ although the geometry
    // is equal, which lets the test tell which of the two matches was returned.
    CXPolyWithParent* cell0Again = grid.GetPolynomListY().Item(0)->GetData();
    list.Append(cell0);
    list.Append(cell1);
    list.Append(cell0Again);
    CXKvPoint p = Pt(1100, 2100);
    // The pointer is both input and output. Null searches the whole list; otherwise the search
    // starts behind the given polynomial.
    CXPolyWithParent* found = nullptr;
    grid.FindPolynom(p, list, &found);
    EXPECT_EQ(found, cell0Again);
    found = cell1;
    grid.FindPolynom(p, list, &found);
    EXPECT_EQ(found, cell0Again);
    // With nothing left to search the pointer keeps its old value, so a caller can't take a
    // non-null result as proof of a new match.
    found = cell0Again;  // nothing after it
    grid.FindPolynom(p, list, &found);
    EXPECT_EQ(found, cell0Again);
}

TEST_F(PolynomGridCells, ExtractPolynomsTakesNeighboursWithinInclusiveBounds) {
    XPolyWithParentList x, y, z;
    x.Append(grid.GetPolynomListX().Item(0)->GetData());  // emptied, not released
    grid.ExtractPolynoms(x, y, z, 2500, 3500, 0);
    ASSERT_EQ(x.GetCount(), 1u);
    EXPECT_EQ(x.Item(0)->GetData(), grid.GetPolynomListX().Item(4)->GetData());
    EXPECT_EQ(z.GetCount(), 1u);
    // The neighbouring cells begin exactly 500 m from the point (2500, 3500). A margin of 500
    // therefore takes all eight of them and 499.999 takes none. The output lists are refilled on
    // each call, so the counts don't add up.
    grid.ExtractPolynoms(x, y, z, 2500, 3500, 500);
    EXPECT_EQ(x.GetCount(), 9u);
    EXPECT_EQ(y.GetCount(), 9u);
    EXPECT_EQ(z.GetCount(), 9u);
    grid.ExtractPolynoms(x, y, z, 2500, 3500, 499.999);
    EXPECT_EQ(x.GetCount(), 1u);
    // From a corner cell only its three neighbours lie within reach.
    grid.ExtractPolynoms(x, y, z, 1500, 2500, 500);
    EXPECT_EQ(x.GetCount(), 4u);
}

TEST(PolynomGridCellsNormalisationZero, NoCellHoldsAnything) {
    CellLists lists;
    // With normalisation 0 the cells have no width, and computing an id divides by zero. The tests
    // pin the outcome: an id that no row contains, and the same error codes as for a gap in the
    // grid.
    AddCells(lists, 1000, 2000, 0, {{0, 0}}, 1, 1, Zero);
    CXPolynomGridRows grid;
    grid.ReadPolList(lists.x, lists.y, lists.z);
    grid.BuildPolynomRows();
    CXPolyWithParent* only = grid.GetPolynomListX().GetFirst()->GetData();
    CXKvPoint atOrigin = Pt(only->GetX0(), only->GetY0());
    EXPECT_EQ(grid.CompXId(only->GetX0()), kWrapped);  // 0 / 0
    EXPECT_EQ(grid.CompXId(5000), kWrapped);           // inf
    // Even the centre is not inside, because a half-open interval from x0 to x0 is empty.
    EXPECT_FALSE(grid.IsPointOnPolynom(&atOrigin, only));
    EXPECT_EQ(Thrown([&] { grid.TrPoint(atOrigin); })->GetCode(), 100);
    double dx, dy, dz;
    EXPECT_EQ(Thrown([&] { grid.GetValues(1000, 2000, dx, dy, dz); })->GetCode(), 106);
}

// A width is stored as a whole number of units plus a scale. The unit grows by 1000 with each
// scale: 0.001 at scale 0, 1 at scale 1, 1000 at scale 2 and 1000000 at scale 3. So 2000 becomes
// code 2 at scale 2.
TEST(PolynomGridWidth, CodesAndDecodesCellWidths) {
    const CXPolynomGrid grid;
    struct Case {
        double width;
        unsigned long code;
        unsigned long scale;
    } cases[] = {
        // The finest scale whose 1024 units reach the width, where it holds
        // the width exactly.
        {1.0, 1000, 0},
        {1.024, 1024, 0},
        {1000, 1000, 1},
        {1024, 1024, 1},
        {2000, 2, 2},
        {1024000, 1024, 2},
        {1024e6, 1024, 3},
        // Otherwise the coarsest scale that holds it exactly: never a rounded
        // width, which would move the cells.
        {1500, 1500, 1},
        {1.5e6, 1500, 2},
        {1024.5, 1024500, 0},
        {1024000.5, 1024000500, 0},
        {1024e6 + 1, 1024000001, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        unsigned long scale = 99;
        // For 1.5e6 the finest scale that reaches the width is 3, but 1.5 units are not whole, so
        // scale 2 with 1500 units is taken. For 1024.5 only scale 0 gives a whole number, 1024500.
        const unsigned long code = grid.GetWidth(c.width, scale);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(scale, c.scale);
        // GetWidthValue works in place: it takes the code in its first argument and replaces it
        // with the width.
        double back = static_cast<double>(code);
        grid.GetWidthValue(back, scale);
        EXPECT_NEAR(back, c.width, 1e-15 * c.width);
    }
    // No scale holds these exactly, or at all.
    for (double bad :
         {0.0, -1000.0, 1.0245, 1e-4, 5e15, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(bad);
        WxLogCapture log;
        // A return value of 0 marks the failure, and the scale keeps what the caller had in it;
        // the preset 7 shows up again in the log line. 1.0245 would need 1024.5 units at scale 0,
        // and 5e15 would need 5e9 units at scale 3, more than 32 bits hold.
        unsigned long scale = 7;
        EXPECT_EQ(grid.GetWidth(bad, scale), 0u);
        EXPECT_EQ(scale, 7u);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].text.find("Width - overflow in:"), std::string::npos);
        EXPECT_NE(log.lines()[0].text.find("scale:7.000000e+00"), std::string::npos);
    }
    double w = 5;
    unsigned long unknown = 9;
    // An unknown scale leaves the value as it is, without an error.
    grid.GetWidthValue(w, unknown);
    EXPECT_EQ(w, 5);
}

// Two grids of 1000 m cells for merging; the second may be changed first.
class PolynomGridMerge : public ::testing::Test {
  protected:
    // The value depends on the cell and not on the grid, so a cell filled into two grids gets
    // equal polynomials and can be merged. A refusal in the tests below thus comes from the change
    // made to b.
    static double Value(int c, int col, int row, int k) { return c + col * 10 + row * 100 + k; }
    void Fill(CXPolynomGridRows& grid, const std::vector<std::pair<int, int>>& cells,
              double norm = 500) {
        grid_test::Fill(grid, 0, 0, norm, cells, 2, 2, Value);
    }
};

TEST_F(PolynomGridMerge, RefusesIncompatibleGridsInOrder) {
    struct Case {
        const char* what;
        std::function<void(CXPolynomGridRows& a, CXPolynomGridRows& b)> change;
        int code;
        const char* message;
    } cases[] = {
        {"value kind before basis kind",
         [](CXPolynomGridRows&, CXPolynomGridRows& b) {
             // Both properties are made to differ, so the code shows which one is compared first.
             b.SetKindOfVals(3);
             b.SetPolynomArt(new CXPolynomArtNorm);
         },
         306, "objects are not compatible value kind"},
        {"basis kind",
         [](CXPolynomGridRows&, CXPolynomGridRows& b) { b.SetPolynomArt(new CXPolynomArtNorm); },
         308, "objects are not compatible polynom kind"},
        {"normalisation",
         [this](CXPolynomGridRows&, CXPolynomGridRows& b) {
             // The message reports the difference of the normalisations, 500.5 - 500 = 0.5, and
             // the largest difference still accepted.
             Fill(b, {{5, 5}}, 500.5);
         },
         307, "objects are not compatible in normalization 5.000000e-01 (border=1.000000e-15)"},
        {"different polynomial in a shared cell",
         [](CXPolynomGridRows&, CXPolynomGridRows& b) {
             // Item 0 of b is cell (1, 0), the one that a holds too. One changed coefficient in
             // one component is enough for the refusal.
             b.GetPolynomListY().Item(0)->GetData()->GetParameter()[3] += 0.001;
         },
         301, "different values for same polynom found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CXPolynomGridRows a, b;
        Fill(a, {{0, 0}, {1, 0}});
        Fill(b, {{1, 0}, {2, 0}});
        c.change(a, b);
        const auto thrown = Thrown([&] { a + b; });
        ASSERT_NE(thrown, nullptr);
        EXPECT_EQ(thrown->GetCode(), c.code);
        EXPECT_EQ(thrown->GetMessage(), c.message);
    }
    CXPolynomGridRows a;
    Fill(a, {{0, 0}});
    EXPECT_EQ(Thrown([&] { a + a; })->GetCode(), 103);
    // The cast changes only the static type of the right operand. It is still the same object, but
    // the refusal carries another code.
    EXPECT_EQ(Thrown([&] { a + static_cast<CXPolynomGrid&>(a); })->GetCode(), 303);
}

TEST_F(PolynomGridMerge, DisjointGridsAreFoundInBothAfterMerging) {
    CXPolynomGridRows a, b;
    Fill(a, {{2, 3}, {3, 3}});
    // The second grid reaches further down and to the left, so merging has to move the origin of
    // a. Cell (2, 3) had the ids (0, 0) relative to the old origin and has (2, 3) afterwards; rows
    // built before the merge would no longer fit.
    Fill(b, {{0, 0}, {0, 1}, {3, 3}});  // the cell (3, 3) is equal in both
    ASSERT_EQ(a.GetXOrigin(), 2000);
    ASSERT_EQ(a.GetYOrigin(), 3000);
    ASSERT_EQ(b.GetXOrigin(), 0);
    WxLogCapture log;
    a.SetVerbose(true);
    a + b;
    EXPECT_TRUE(a.GetShouldWriteAfterAdd());
    EXPECT_EQ(a.GetXOrigin(), 0);
    EXPECT_EQ(a.GetYOrigin(), 0);
    // Two cells plus three, less the shared one.
    EXPECT_EQ(a.GetPolynomListX().GetCount(), 4u);
    EXPECT_EQ(a.GetPolynomListZ().GetCount(), 4u);
    int same = 0;
    for (const LogLine& line : log.lines()) same += line.text == "same polynom found";
    EXPECT_EQ(same, 3);  // once per component
    for (auto [col, row] : std::vector<std::pair<int, int>>{{2, 3}, {3, 3}, {0, 0}, {0, 1}}) {
        SCOPED_TRACE(testing::Message() << col << " " << row);
        CXKvPoint p = Pt(col * 1000 + 500, row * 1000 + 500);
        // The test doesn't call BuildPolynomRows after the merge, so a + b itself has to bring the
        // rows up to date.
        CXPolynom* found = a.FindPolynom(p, a.GetRowsZ());
        ASSERT_NE(found, nullptr);
        // Coefficient 1 of the z component differs between the four cells: cell (2, 3) has 2 + 20
        // + 300 + 1 = 323, cell (0, 1) has 103.
        EXPECT_EQ(found->GetParameter()[1], Value(2, col, row, 1));
    }
    // Cell (1, 0) lies within the extent of the merged grid but came from neither side.
    CXKvPoint gap = Pt(1500, 500);
    EXPECT_FALSE(a.IsValidFor(gap));
}

// Statistics of coefficients by polynomial order.
TEST(PolynomGridStatistics, TwoSquarePolynomials) {
    CellLists lists;
    AddCells(lists, 0, 0, 500, {{0, 0}, {1, 0}}, 3, 3,
             [](int, int col, int, int k) { return col * 10.0 + k; });
    CXPolynomGrid grid;
    grid.ReadPolList(lists.x, lists.y, lists.z);
    SPolyStatVal3D stats{};
    // The values can't be fetched before they have been computed.
    EXPECT_EQ(Thrown([&] { grid.GetPolyStatValues(&stats); })->GetCode(), 305);
    grid.ComputeStdDevPolys();
    grid.GetPolyStatValues(&stats);
    // The highest order of a 3 by 3 polynomial is 2 + 2 = 4, which makes five entries counting
    // order 0.
    ASSERT_EQ(stats.nX, 5u);
    EXPECT_EQ(stats.nZ, 5u);
    // Order of coefficient k = 3i + j is i + j: orders of k 0..8 are
    // 0 1 2 1 2 3 2 3 4; the second polynomial adds 10 to each.
    struct Expected {
        std::uint32_t n;
        double sum, min, max, sumVV, sumSquares;
    } expected[] = {
        {2, 10, 0, 10, 50, 100},
        {4, 28, 1, 13, 104, 1 + 9 + 121 + 169},
        {6, 54, 2, 16, 166, 4 + 16 + 36 + 144 + 196 + 256},
        {4, 44, 5, 17, 104, 25 + 49 + 225 + 289},
        {2, 26, 8, 18, 50, 64 + 324},
    };
    for (int o = 0; o < 5; ++o) {
        SCOPED_TRACE(o);
        // sumVV is the sum of squared deviations from the mean, while rms uses the values
        // themselves. Order 0 has the values 0 and 10: mean 5, sumVV 25 + 25 = 50, standard
        // deviation sqrt(50 / 1), rms sqrt(100 / 2).
        const SStatVal& s = stats.x[o];
        const Expected& e = expected[o];
        EXPECT_EQ(s.n, e.n);
        EXPECT_EQ(s.f, e.n - 1);
        EXPECT_DOUBLE_EQ(s.sum, e.sum);
        EXPECT_DOUBLE_EQ(s.min, e.min);
        EXPECT_DOUBLE_EQ(s.max, e.max);
        EXPECT_DOUBLE_EQ(s.mean, e.sum / e.n);
        EXPECT_DOUBLE_EQ(s.sumVV, e.sumVV);
        EXPECT_DOUBLE_EQ(s.stdDev, std::sqrt(e.sumVV / (e.n - 1)));
        EXPECT_DOUBLE_EQ(s.rms, std::sqrt(e.sumSquares / e.n));
    }
}

TEST(PolynomGridStatistics, OrderFollowsTheCoefficientOrderOfNonSquarePolynomials) {
    // m = 2, n = 3: k = 2i + j belongs to order i + j, so the orders of k
    // 0..5 are 0 1 1 2 2 3.
    CellLists lists;
    AddCells(lists, 0, 0, 500, {{0, 0}}, 2, 3, [](int, int, int, int k) { return k; });
    CXPolynomGrid grid;
    grid.ReadPolList(lists.x, lists.y, lists.z);
    // The function allocates the array and sets the count; the caller owns the array and frees it
    // with delete[].
    SStatVal* stats = nullptr;
    unsigned int count = 0;
    grid.ComputeStdDevPolys(grid.GetPolynomListX(), &stats, count);
    ASSERT_EQ(count, 4u);
    // Reading the index as 3i + j instead would give the orders 0 1 2 1 2 3 and the sums 4 and 6
    // in the middle, not 3 and 7.
    const double sums[] = {0, 1 + 2, 3 + 4, 5};
    const std::uint32_t ns[] = {1, 2, 2, 1};
    for (unsigned o = 0; o < count; ++o) {
        EXPECT_EQ(stats[o].sum, sums[o]) << o;
        EXPECT_EQ(stats[o].n, ns[o]) << o;
    }
    delete[] stats;
}

TEST(PolynomGridStatistics, LaterLargerPolynomialsGrowTheOrdersButNotTheTable) {
    CellLists lists;
    // Cell (0, 0) sorts before (1, 0), so the polynomial with a single coefficient is the first in
    // each list.
    AddCells(lists, 0, 0, 500, {{0, 0}}, 1, 1, [](int, int, int, int) { return 1; });
    AddCells(lists, 0, 0, 500, {{1, 0}}, 3, 3, [](int, int, int, int k) { return k; });
    CXPolynomGrid grid;
    grid.ReadPolList(lists.x, lists.y, lists.z);
    grid.ComputeStdDevPolys();
    SPolyStatVal3D stats{};
    grid.GetPolyStatValues(&stats);
    ASSERT_EQ(stats.nY, 5u);
    // Both polynomials have a coefficient of order 0, with the values 1 and 0. The higher orders
    // come from the second one alone.
    EXPECT_EQ(stats.y[0].n, 2u);
    EXPECT_EQ(stats.y[0].sum, 1);
    EXPECT_EQ(stats.y[4].sum, 8);
    // The deviation divides by n - 1, which is 0 here, so the result is 0 / 0.
    EXPECT_TRUE(std::isnan(stats.y[4].stdDev));  // one coefficient: no deviation

    // The table is sized by the first polynomial: order 0 only.
    testing::internal::CaptureStdout();
    grid.GiveOverViewStdDevPolys();
    const std::string table = testing::internal::GetCapturedStdout();
    const std::string header =
        " Order    n    f        Sum      SumVV       Mean     StdDev        RMS\n";
    // The mean is 0.5 and sumVV 0.25 + 0.25 = 0.5. Standard deviation and rms agree here, as
    // sqrt(0.5 / 1) and sqrt(1 / 2).
    const std::string order0 =
        "     0    2    1   1.000000   0.500000   0.500000   0.707107   0.707107\n";
    EXPECT_EQ(table, "PolynomeX:\n" + header + order0 + "PolynomeY:\n" + header + order0 +
                         "PolynomeZ:\n" + header + order0);
}

TEST(PolynomGridStatistics, AnEmptyListLeavesNoCountBeyondItsArray) {
    CellLists lists;
    AddCells(lists, 0, 0, 500, {{0, 0}}, 3, 3, [](int, int, int, int k) { return k; });
    CXPolynomGrid grid;
    grid.ReadPolList(lists.x, lists.y, lists.z);
    // This first run leaves five orders behind. The run after ClearPolynoms still knows that
    // number, as its log line shows.
    grid.ComputeStdDevPolys();
    grid.ClearPolynoms();
    WxLogCapture log;
    grid.ComputeStdDevPolys();
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines()[0].text, "Filling pseudo stats NOrder 5");
    SPolyStatVal3D stats{};
    grid.GetPolyStatValues(&stats);
    // The count has to be 0 although the array pointer isn't null, so that a loop over the count
    // reads no entries.
    EXPECT_EQ(stats.nX, 0u);
    EXPECT_EQ(stats.nZ, 0u);
    ASSERT_NE(stats.x, nullptr);
    EXPECT_EQ(stats.x[0].n, 0u);
}

TEST(PolynomGridPolList, CopiesTheListsAndTakesOriginAndNormalisation) {
    CellLists lists;
    // The cells are given unsorted, and none lies in row 0. The origin is the lower-left corner of
    // the cells present, not the corner passed in, hence y = 200 + 1000.
    AddCells(lists, 100, 200, 500, {{2, 1}, {1, 2}, {0, 1}}, 1, 1,
             [](int c, int col, int row, int) { return c * 100 + col * 10 + row; });
    CXPolynomGrid grid;
    grid.ReadPolList(lists.x, lists.y, lists.z);
    EXPECT_EQ(grid.GetXOrigin(), 100);
    EXPECT_EQ(grid.GetYOrigin(), 1200);  // the lowest cell is in row 1
    EXPECT_EQ(grid.GetNormierung(), 500);
    // Reading the lists sets a basis kind without a call of SetPolynomArt.
    ASSERT_EQ(grid.GetPolArt()->GetPolynomKind(), 1u);
    // Own copies with the grid's basis kind, sorted by y0, then x0.
    const double zValues[] = {201, 221, 212};
    int i = 0;
    for (CXPolyWithParent* p : grid.GetPolynomListZ()) {
        EXPECT_EQ(lists.z.Find(p), nullptr);
        EXPECT_EQ(p->GetPolynomArt(), grid.GetPolArt());
        EXPECT_EQ(p->GetParameter()[0], zValues[i++]);
    }
}

TEST(PolynomGridPolList, InconsistentListsLeaveTheGridEmpty) {
    CellLists lists;
    AddCells(lists, 0, 0, 500, Block(3, 1), 1, 1, Zero);
    // The z list is now one shorter than the x and y lists. A cell needs all three components, so
    // the whole input is refused instead of a part being read.
    lists.z.DeleteNode(lists.z.GetLast());
    CXPolynomGrid grid;
    testing::internal::CaptureStdout();
    grid.ReadPolList(lists.x, lists.y, lists.z);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "inconsistent number of polynoms for X, Y and Z component");
    EXPECT_TRUE(grid.GetPolynomListX().IsEmpty());
    // Nothing of the refused input is left: the normalisation is 1 rather than 500, and no basis
    // kind is set.
    EXPECT_EQ(grid.GetNormierung(), 1);
    EXPECT_EQ(grid.GetPolArt(), nullptr);
}

TEST(PolynomGridBasisKind, ReplacingItRepointsThePolynomials) {
    CXPolynomGridRows grid;
    // u^2 in the power basis, 2u^2 - 1 in the Chebyshev basis.
    grid_test::Fill(grid, 0, 0, 500, {{0, 0}}, 3, 3,
                    [](int, int, int, int k) { return k == 6 ? 1.0 : 0.0; });
    auto* power = new CXPolynomArtNorm;
    grid.SetPolynomArt(power);
    // The polynomials refer to the basis object of the grid, so each of them has to follow when it
    // is replaced.
    for (CXPolyWithParent* p : grid.GetPolynomListY()) EXPECT_EQ(p->GetPolynomArt(), power);
    double dx, dy, dz;
    // u = (750 - 500) / 500 = 0.5. The old basis would give 2 * 0.25 - 1 = -0.5, so 0.25 shows
    // that the new one is in use.
    grid.GetValues(750, 500, dx, dy, dz);
    EXPECT_DOUBLE_EQ(dx, 0.25);
}

// Pol-init files of 1000 m cells, each given by its corners from one corner
// along an edge and closed by repeating the first; the second cell starts at
// its upper right corner.
class PolynomGridPolInit : public ::testing::Test {
  protected:
    // The leading numbers are the coefficient counts in two directions for x, y and z: four values
    // for x, one each for y and z. The 5 counts the corner lines, including the repeated first
    // one. The two lines at the end carry no data and must be skipped, or the next cell would be
    // read from the wrong place. Inside this fixture the name hides grid_test::Block.
    static std::string Block(const std::string& centre, const std::string& z,
                             const std::string& corners) {
        return "2 2 1 1 1 1 " + centre + " cell\n0.1 0.2 0.3 0.4\n0.5\n" + z + "\n5\n" + corners +
               "\nseparator\nline after it\n";
    }
    void Read(const std::string& text) {
        const std::string path = dir.Write("cells.txt", text);
        wxFile file(path);
        grid.ReadPolInitFile(file);
    }
    TempDir dir;
    CXPolynomGridRows grid;
};

TEST_F(PolynomGridPolInit, CellsGiveOriginNormalisationAndSortedLists) {
    WxLogCapture log;
    // The right cell comes first in the file, so the sorted lists reverse the order of reading.
    // The normalisation is half the edge between the corners, 1000 / 2, and the origin follows
    // from it: 5800500 - 500 = 5800000.
    Read("# two cells\n2\n" +
         Block("5801500 3500500", "7.5",
               "Q1 5802000 3501000\nQ2 5801000 3501000\nQ3 5801000 3500000\n"
               "Q4 5802000 3500000\nQ1 5802000 3501000") +
         Block("5800500 3500500", "2.5",
               "P1 5800000 3500000\nP2 5801000 3500000\nQ2 5801000 3501000\n"
               "P4 5800000 3501000\nP1 5800000 3500000"));
    EXPECT_EQ(grid.GetNormierung(), 500);
    EXPECT_EQ(grid.GetXOrigin(), 5800000);
    EXPECT_EQ(grid.GetYOrigin(), 3500000);
    ASSERT_EQ(grid.GetPolynomListZ().GetCount(), 2u);
    const CXPolyWithParent* first = grid.GetPolynomListZ().GetFirst()->GetData();
    EXPECT_EQ(first->GetX0(), 5800500);
    EXPECT_EQ(first->GetParameter()[0], 2.5);
    EXPECT_EQ(first->GetNormierung(), 500);
    // The last entry is the cell read first.
    const CXPolyWithParent* x = grid.GetPolynomListX().GetLast()->GetData();
    EXPECT_EQ(x->GetM(), 2);
    EXPECT_EQ(x->GetParameter()[3], 0.4);
    EXPECT_EQ(x->GetNormierung(), 500);  // set before the normalisation was known
    std::vector<std::string> texts;
    for (const LogLine& line : log.lines()) texts.push_back(line.text);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "set normalization to 500.000000"), 1);
    // The ten corner lines hold seven different names: each cell repeats its first corner, and Q2
    // belongs to both. P2 and Q3 have the same coordinates but count as two.
    EXPECT_EQ(texts.back(), "red 7 ppoints\n");

    // Reading the file fills only the lists; without this call TrPoint would have no rows to
    // search.
    grid.BuildPolynomRows();
    CXKvPoint p = Pt(5801999, 3500001);
    grid.TrPoint(p);
    EXPECT_DOUBLE_EQ(p.z(), 7.5);
}

TEST_F(PolynomGridPolInit, ReadingAgainReplacesThePolynomialsAndKeepsTheNormalisation) {
    // The first file sets the normalisation to 500, and the rows are built so that their removal
    // can be seen later.
    Read("1\n" + Block("5800500 3500500", "1",
                       "A 5800000 3500000\nB 5801000 3500000\n"
                       "C 5801000 3501000\nD 5800000 3501000\n"
                       "A 5800000 3500000"));
    grid.BuildPolynomRows();
    // This cell has edges of 500 m, which alone would give 250. The value from the first file
    // stays.
    Read("1\n" + Block("5800250 3500250", "1",
                       "A 5800000 3500000\nB 5800500 3500000\n"
                       "C 5800500 3500500\nD 5800000 3500500\n"
                       "A 5800000 3500000"));
    EXPECT_EQ(grid.GetPolynomListX().GetCount(), 1u);
    EXPECT_EQ(grid.GetNormierung(), 500);
    // The rows went with the polynomials they pointed to.
    EXPECT_TRUE(grid.GetRowsX().empty());
}

// The text summary, one line per cell.
TEST(PolynomGridSummary, WritesCountsDegreesAndCellsOrNothing) {
    TempDir dir;
    CellLists lists;
    AddCells(lists, 0, 0, 500, {{0, 0}, {1, 0}}, 1, 2,
             [](int c, int col, int, int k) { return c + col * 0.5 + k * 0.25; });
    CXPolynomGrid grid;
    grid.ReadPolList(lists.x, lists.y, lists.z);
    wxFileName file(dir.Path("sub/summary.txt"));
    grid.WritePolInitFileRtcmAscii(file);
    // The first line has the number of cells, the two coefficient counts for each of x, y and z,
    // and the normalisation. Each further line has the centre of a cell and then its x, y and z
    // coefficients: the second cell ends with 2 + 0.5 = 2.5 and 2.5 + 0.25 = 2.75.
    EXPECT_EQ(
        ReadFile(dir.Path("sub/summary.txt")),
        "2 1 2 1 2 1 2 500.00000\n"
        "500.00000 500.00000   0.00000   0.25000   1.00000   1.25000   2.00000   2.25000 \n"
        "1500.00000 500.00000   0.50000   0.75000   1.50000   1.75000   2.50000   2.75000 \n");

    // Lists of different lengths, and an empty grid: nothing is written.
    delete grid.GetPolynomListZ().GetLast()->GetData();
    // Removing the node doesn't delete the polynomial, which is why that is done first.
    grid.GetPolynomListZ().DeleteNode(grid.GetPolynomListZ().GetLast());
    CXPolynomGrid empty;
    for (CXPolynomGrid* g : {&grid, &empty}) {
        wxFileName none(dir.Path("none.txt"));
        WxLogCapture log;
        // The failure shows only in the log. The check of the lists has to come before the file is
        // opened, since not even an empty file may appear.
        g->WritePolInitFileRtcmAscii(none);
        EXPECT_FALSE(wxFileName::FileExists(dir.Path("none.txt")));
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].text, "error while writing file " + dir.Path("none.txt"));
    }
}

}  // namespace
