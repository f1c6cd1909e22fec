// Creation, geometry and index lookups of the double raster.
#include "trafokern/raster_double.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "raster_test_support.h"

namespace {

using raster_test::Catch;

// Checks how the double raster is created and how nodes, coordinates and cells are found in it.
// Nodes are numbered through row by row, and a row may have its own count and x offset, so a node
// lies at x0 + offset + column * dx and y0 + row * dy. The lookups differ in how they report a bad
// index: a zero count, false with zeroed coordinates, or -1 with or without a message. Creation
// errors are caught as codes, and the raster must survive them unchanged.
TEST(RasterDoubleCreate, RegularAndPerRowGeometry) {
    CXRasterDouble regular;
    regular.Create(10, 20, 3, 2, 0.5, 2.0);
    EXPECT_EQ(regular.GetNY(), 2u);
    EXPECT_EQ(regular.GetNX(1), 3u);
    EXPECT_EQ(regular.GetNX(2), 0u);
    EXPECT_EQ(regular.GetNNodes(), 6u);
    EXPECT_DOUBLE_EQ(regular.GetMaxX(), 11);
    EXPECT_DOUBLE_EQ(regular.GetMaxY(), 22);
    double x = 0;
    double y = 0;
    // Node 5 is row 1, column 2: x = 10 + 2 * 0.5 and y = 20 + 1 * 2.
    EXPECT_TRUE(regular.GetXY(5, x, y));
    EXPECT_DOUBLE_EQ(x, 11);
    EXPECT_DOUBLE_EQ(y, 22);

    const unsigned long counts[] = {2, 0, 4};
    const double offsets[] = {0.25, 9, -1};
    CXRasterDouble rows;
    rows.Create(10, 20, counts, 3, 0.5, 2.0, offsets);
    EXPECT_EQ(rows.GetNNodes(), 6u);
    EXPECT_DOUBLE_EQ(rows.GetOffsetX()[2], -1);
    // The empty row's offset puts no node beyond 10 + 0.25 + 0.5.
    EXPECT_DOUBLE_EQ(rows.GetMaxX(), 10.75);
    // Row 0 holds nodes 0 and 1 and row 1 none, so node 3 is column 1 of row 2: x = 10 - 1 + 0.5
    // and y = 20 + 2 * 2.
    EXPECT_TRUE(rows.GetXY(3, x, y));
    EXPECT_DOUBLE_EQ(x, 9.5);
    EXPECT_DOUBLE_EQ(y, 24);
    // Index 6 is one past the end. The coordinates are set to 0, so the previous results do not
    // linger.
    EXPECT_FALSE(rows.GetXY(6, x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST(RasterDoubleCreate, EmptyRasterHasOriginAsMaximaAndNoValues) {
    CXRasterDouble empty;
    empty.Create(3, 4, 5, 0, 1.0);
    EXPECT_EQ(empty.GetMaxX(), 3);
    EXPECT_EQ(empty.GetMaxY(), 4);
    double min = 0;
    double max = 0;
    empty.GetMinMaxValues(min, max);
    // The limits come back reversed, minimum above maximum, which tells a caller that there was no
    // value.
    EXPECT_EQ(min, DBL_MAX);
    EXPECT_EQ(max, -DBL_MAX);
    EXPECT_EQ(empty.GetNodes(), nullptr);
    EXPECT_TRUE(std::isnan(empty.GetValue(0)));
}

TEST(RasterDoubleCreate, KeepsScaleAndTransAndCopiesAreIndependent) {
    CXRasterDouble raster;
    // The raster has no nodes yet, so this call sets just scale and trans; Create must not put
    // them back to defaults.
    raster.SetGrid(nullptr, 4.0, 1.0);
    raster.Create(0, 0, 2, 2, 1.0);
    EXPECT_EQ(raster.GetScale(), 4.0);
    EXPECT_EQ(raster.GetTrans(), 1.0);
    raster.SetValue(0, 7);
    CXRasterDouble copy = raster;
    copy.SetValue(0, 8);
    // Writes through the returned pointer, which would reach the original too if the copy shared
    // its offset array.
    copy.GetOffsetX()[0] = 3;
    EXPECT_EQ(raster.GetValue(0), 7);
    EXPECT_EQ(raster.GetOffsetX()[0], 0);
    raster.ResetValues();
    EXPECT_EQ(raster.GetValue(0), 0);
    EXPECT_EQ(copy.GetValue(0), 8);
}

TEST(RasterDoubleCreate, CountsThatDoNotFitAreMemoryErrors) {
    CXRasterDouble raster;
    raster.Create(0, 0, 2, 2, 1.0);
    // 70000 x 70000 wraps 32 bits.
    EXPECT_EQ(Catch([&] { raster.Create(0, 0, 70000, 70000, 1.0); }).code, 1101);
    EXPECT_EQ(Catch([&] { raster.Create(0, 0, 1, 1ul << 40, 1.0); }).code, 1100);
    // Each row count fits 32 bits by itself, but the sum is 2^31, one more than the largest signed
    // 32-bit integer.
    const unsigned long big[] = {1ul << 30, 1ul << 30};
    const double offsets[] = {0, 0};
    EXPECT_EQ(Catch([&] { raster.Create(0, 0, big, 2, 1, 1, offsets); }).code, 1104);
    const unsigned long huge[] = {1ul << 40};
    const raster_test::Thrown thrown = Catch([&] { raster.Create(0, 0, huge, 1, 1, 1, offsets); });
    EXPECT_EQ(thrown.code, 1104);
    EXPECT_EQ(thrown.message, "not enough memory");
    // A failed Create leaves the raster as it was.
    EXPECT_EQ(raster.GetNNodes(), 4u);
}

TEST(RasterDoubleLookup, GetIndicesNeverGivesAnEmptyRow) {
    const unsigned long counts[] = {2, 0, 3, 0};
    const double offsets[] = {0, 0, 0, 0};
    CXRasterDouble raster;
    raster.Create(0, 0, counts, 4, 1, 1, offsets);
    // Row and column for the indices 0 to 4. Index 2 skips the empty row 1 and is the first node
    // of row 2.
    const int expected[][2] = {{0, 0}, {0, 1}, {2, 0}, {2, 1}, {2, 2}};
    for (int index = 0; index < 5; ++index) {
        // -7 is no possible result, so it shows whether an output was written.
        int row = -7;
        int col = -7;
        EXPECT_EQ(raster.GetIndices(index, &row, &col), 0);
        EXPECT_EQ(row, expected[index][0]) << index;
        EXPECT_EQ(col, expected[index][1]) << index;
    }
    // One before the first node and one past the last; on failure the outputs must stay untouched.
    for (int index : {-1, 5}) {
        int row = -7;
        int col = -7;
        EXPECT_EQ(raster.GetIndices(index, &row, &col), -1);
        EXPECT_EQ(row, -7);
        EXPECT_EQ(col, -7);
    }
    int row = 0;
    // A caller that needs only the row may pass null for the column.
    EXPECT_EQ(raster.GetIndices(3, &row, nullptr), 0);
    EXPECT_EQ(row, 2);
}

TEST(RasterDoubleLookup, GetIndexReportsBadIndices) {
    CXRasterDouble raster;
    raster.Create(0, 0, 3, 2, 1.0);
    // The row comes first: 1 * 3 + 2 = 5.
    EXPECT_EQ(raster.GetIndex(1, 2), 5);
    testing::internal::CaptureStderr();
    EXPECT_EQ(raster.GetIndex(2, 0), -1);
    EXPECT_EQ(raster.GetIndex(1, 3), -1);
    EXPECT_EQ(raster.GetIndex(-1, 0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              " wrong value for i: 2 (max nY allowed: 2)"
              " wrong value for j: 3 (max nX allowed: 3)"
              " wrong value for i: -1 (max nY allowed: 2)");
}

TEST(RasterDoubleLookup, CellIndicesOnEachAxis) {
    CXRasterDouble raster;
    raster.Create(0, 0, 4, 3, 1.0);
    struct Case {
        double a;
        int x;  // GetIndexX in row 0 (4 node lines)
        int y;  // GetIndexY (3 node lines)
    };
    // The last line belongs to the cell before it, so x = 3 gives 2. A position 5e-6 beyond gives
    // the last line's own index 3, and 2e-5 beyond gives -1. Just below an inner line it snaps up,
    // as 1 - 1e-10 gives 1, but below the origin there is no tolerance.
    const Case cases[] = {
        {0, 0, 0},        {1 - 1e-10, 1, 1},  {2, 2, 1},        {3, 2, -1},    {3 + 5e-6, 3, -1},
        {2 + 5e-6, 2, 2}, {3 + 2e-5, -1, -1}, {-1e-12, -1, -1}, {NAN, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(raster.GetIndexX(c.a, 0), c.x) << c.a;
        EXPECT_EQ(raster.GetIndexY(c.a), c.y) << c.a;
    }
    EXPECT_EQ(raster.GetIndexX(0.5, 3), -1);
    // With a row spacing of 0 no position has a cell, not even the origin.
    raster.SetWidhtY(0);
    EXPECT_EQ(raster.GetIndexY(1), -1);
    EXPECT_EQ(raster.GetIndexY(0), -1);
}

TEST(RasterDoubleLookup, ExistNodeFollowsEachRowsCount) {
    const unsigned long counts[] = {3, 1};
    const double offsets[] = {0, 0};
    CXRasterDouble raster;
    raster.Create(0, 0, counts, 2, 1, 1, offsets);
    // The column comes first here, the reverse of GetIndex: column 2 exists in row 0, which has 3
    // nodes, while row 1 has column 0 only.
    EXPECT_TRUE(raster.ExistNode(2, 0));
    EXPECT_FALSE(raster.ExistNode(1, 1));
    EXPECT_FALSE(raster.ExistNode(0, 2));
    EXPECT_FALSE(raster.ExistNode(-1, 0));
    EXPECT_TRUE(raster.ExistIndexY(1));
    EXPECT_FALSE(raster.ExistIndexY(2));
}

}  // namespace
