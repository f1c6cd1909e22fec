// Rows of adjacent cells: how they are built, and lookup and transformation
// through them.
#include "trafokern/polynom_grid_rows.h"

#include <gtest/gtest.h>

#include <utility>

#include "plane_test_support.h"
#include "polynom_grid_test_support.h"

namespace {

// Cells (0, 0), (1, 0) and (3, 0) of one line of 1000 m cells; each
// polynomial is the constant 100 * component + col.
class PolynomGridRows : public ::testing::Test {
  protected:
    void SetUp() override {
        // The cells are listed out of order, so the tests also show that building the rows sorts
        // them. The normalisation 500 is half a cell width, which puts the centre of cell 3 at 3 *
        // 1000 + 500 = 3500.
        grid_test::Fill(grid, 0, 0, 500, {{3, 0}, {0, 0}, {1, 0}}, 1, 1,
                        [](int c, int col, int, int) { return 100.0 * c + col; });
    }
    CXPolynomGridRows grid;
};

TEST_F(PolynomGridRows, AGapSplitsALineIntoRowsOfAdjacentCells) {
    for (XPolynomRowList* rows : {&grid.GetRowsX(), &grid.GetRowsY(), &grid.GetRowsZ()}) {
        ASSERT_EQ(rows->size(), 2u);
        const CXPolynomRow& left = (*rows)[0];
        const CXPolynomRow& right = (*rows)[1];
        EXPECT_EQ(left.GetRowId(), 0u);
        EXPECT_EQ(left.GetOffset(), 0u);
        ASSERT_EQ(left.GetNPolynoms(), 2u);
        EXPECT_EQ(left.GetPolynoms()[0]->GetX0(), 500);
        EXPECT_EQ(left.GetPolynoms()[1]->GetX0(), 1500);
        EXPECT_EQ(right.GetRowId(), 0u);
        // Cell 2 is missing, so a second row starts at cell 3. The offset counts cells from the
        // grid origin, not from the end of the row before.
        EXPECT_EQ(right.GetOffset(), 3u);
        EXPECT_EQ(right.GetNPolynoms(), 1u);
    }
}

TEST_F(PolynomGridRows, FindsTheCellOrReportsItsAbsence) {
    // floor(3999 / 1000) = 3 selects the last cell, whose constants are 3, 103 and 203. They are
    // added to the coordinates, so z goes from 1 to 204.
    CXKvPoint p = Pt(3999, 10, "P7");
    p.z() = 1;
    grid.TrPoint(p);
    EXPECT_EQ(p.x(), 3999 + 3);
    EXPECT_EQ(p.y(), 10 + 103);
    EXPECT_EQ(p.z(), 1 + 203);
    double dx, dy, dz;
    // GetValues hands back the bare shifts of the cell, not moved coordinates: cell 0 has 0, 100
    // and 200.
    grid.GetValues(500, 999, dx, dy, dz);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dz, 200);

    // 2500 falls into the missing cell 2, between the two rows. TrPoint and GetValues refuse it
    // with different codes, and only TrPoint can name the point.
    CXKvPoint gap = Pt(2500, 500, "P8");
    const auto thrown = Thrown([&] { grid.TrPoint(gap); });
    ASSERT_NE(thrown, nullptr);
    EXPECT_EQ(thrown->GetCode(), 100);
    EXPECT_EQ(thrown->GetMessage(),
              "no polynom found for point P8 X:2500.000000 Y:500.000000 Z:0.000000");
    // A failed lookup leaves the point unmoved.
    EXPECT_EQ(gap.x(), 2500);
    const auto values = Thrown([&] { grid.GetValues(2500, 500, dx, dy, dz); });
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values->GetCode(), 106);
    EXPECT_EQ(values->GetMessage(), "no polynom found for coordinates X:2500.000000 Y:500.000000");
    EXPECT_FALSE(grid.IsValidFor(gap));
    for (double y : {-1.0, 1000.0}) {  // the rows above and below
        CXKvPoint outside = Pt(500, y);
        EXPECT_FALSE(grid.IsValidFor(outside)) << y;
    }
}

TEST_F(PolynomGridRows, APointLeftOfARowIsLookedUpInTheFollowingRows) {
    // The row starting at cell 3 first: cell 0 lies left of it, its index
    // wraps, and the search goes on to the row that holds it.
    for (XPolynomRowList* rows : {&grid.GetRowsX(), &grid.GetRowsY(), &grid.GetRowsZ()})
        std::swap((*rows)[0], (*rows)[1]);
    CXPolynom* found = grid.FindPolynom(500.0, 500.0, grid.GetRowsX());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetX0(), 500);
    // Cell 2 lies left of the row at 3, and its index 2 - 0 = 2 is just past the two polynomials
    // of the other row, so neither row holds it.
    EXPECT_EQ(grid.FindPolynom(2500.0, 500.0, grid.GetRowsX()), nullptr);
}

TEST_F(PolynomGridRows, ClearingThePolynomialsClearsTheRows) {
    // The rows point to the polynomials of the grid, so they have to go together with them.
    grid.ClearPolynoms();
    EXPECT_TRUE(grid.GetRowsZ().empty());
    EXPECT_EQ(grid.FindPolynom(500.0, 500.0, grid.GetRowsX()), nullptr);
}

TEST(PolynomGridRowsTransform, EvaluatesAllComponentsAtThePointsEntryPosition) {
    CXPolynomGridRows grid;
    // Every component is u^2 in the power basis: 0.25 at u = 0.5.
    grid_test::Fill(grid, 0, 0, 500, {{0, 0}}, 3, 3,
                    [](int, int, int, int k) { return k == 6 ? 1.0 : 0.0; });
    grid.SetPolynomArt(new CXPolynomArtNorm);
    CXKvPoint p = Pt(750, 400);
    // u = (750 - 500) / 500 = 0.5. If y were evaluated after x had moved to 750.25, u would be
    // 0.5005 and y would gain about 0.2505 instead of 0.25.
    grid.TrPoint(p);
    EXPECT_DOUBLE_EQ(p.x(), 750.25);
    EXPECT_DOUBLE_EQ(p.y(), 400.25);
    EXPECT_DOUBLE_EQ(p.z(), 0.25);
}

TEST(PolynomGridRowsOrder, RowsAreOrderedByRowIdThenPosition) {
    CXPolynomGridRows grid;
    grid_test::Fill(grid, 0, 0, 500, {{4, 2}, {0, 2}, {1, 0}, {7, 2}, {5, 2}}, 1, 1,
                    [](int, int, int, int) { return 0.0; });
    const XPolynomRowList& rows = grid.GetRowsY();
    ASSERT_EQ(rows.size(), 4u);
    const std::pair<unsigned, unsigned> idOffset[] = {{0, 1}, {2, 0}, {2, 4}, {2, 7}};
    const unsigned counts[] = {1, 1, 2, 1};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r].GetRowId(), idOffset[r].first) << r;
        EXPECT_EQ(rows[r].GetOffset(), idOffset[r].second) << r;
        EXPECT_EQ(rows[r].GetNPolynoms(), counts[r]) << r;
    }
}

}  // namespace
