// The cell search and the bicubic spline on small in-memory grids: integer
// tangents, missing nodes beside and inside the cell, and every error code.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bcs_int.h"
#include "bkg_gcg_grid.h"
#include "gcg_image.h"

namespace {

using kvgeoidlib::BCSInt;
using kvgeoidlib::BkgGcgGrid;
using kvgeoidlib::kGcgNoValue;
using Spline = BCSInt<BkgGcgGrid, double>;

// A grid of rows × columns nodes 1° apart, north-west node at 50° N, 8° E,
// with the given values row by row.
BkgGcgGrid Grid(int rows, int columns, const std::vector<int>& values) {
    using gcg_image::Angle;
    const std::array<Angle, 6> angles = {
        Angle{50 - (rows - 1), 0, 0},   Angle{50, 0, 0}, Angle{8, 0, 0},
        Angle{8 + (columns - 1), 0, 0}, Angle{1, 0, 0},  Angle{1, 0, 0}};
    return BkgGcgGrid(gcg_image::Image(angles, rows, columns, [&](int r, int c) {
        return values[static_cast<std::size_t>(c + r * columns)];
    }));
}

// Four equal rows of the given four values, so that the column pass hands the
// row pass through unchanged.
BkgGcgGrid EqualRows(const std::vector<int>& row) {
    std::vector<int> values;
    for (int r = 0; r < 4; ++r) values.insert(values.end(), row.begin(), row.end());
    return Grid(4, static_cast<int>(row.size()), values);
}

constexpr int N = kGcgNoValue;

struct SplineCase {
    const char* what;
    std::vector<int> row;  // the four equal rows
    int column;
    double fc;
    int code;
    double value;
    double by_fc;
};

TEST(GcgSpline, RowPassTangentsAndMissingNeighbours) {
    // Cubic(t) = (2t³-3t²+1) p0 + (t³-2t²+t) m0 + (3t²-2t³) p1 + (t³-t²) m1
    const SplineCase cases[] = {
        // m0 = (3 - 0) / 2 = 1 in integers, not 1.5; m1 = (0 - 0) / 2 = 0
        {"integer tangent", {0, 0, 3, 0}, 1, 0.0, 0, 0.0, 1.0},
        {"integer tangent mid-cell", {0, 0, 3, 0}, 1, 0.5, 0, 0.125 + 1.5, -0.25 + 4.5},
        // (-3 - 0) / 2 truncates toward zero: -1, not -2
        {"negative tangent truncates", {0, 0, -3, 0}, 1, 0.0, 0, 0.0, -1.0},
        // a missing western neighbour becomes 2 · 10 - 20 = 0: m0 = 10
        {"missing west neighbour", {N, 10, 20, 40}, 1, 0.0, 0, 10.0, 10.0},
        // column 0 extrapolates the same way
        {"column 0", {10, 20, 40, 80}, 0, 0.0, 0, 10.0, 10.0},
        // a missing eastern neighbour becomes 2 · 20 - 10 = 30: m1 = (30 - 10) / 2
        {"missing east neighbour", {0, 10, 20, N}, 1, 1.0, 0, 20.0, 10.0},
        // the last column but one: g2 = 2 g1 - g0 = 30
        {"east edge", {0, 5, 10, 20}, 2, 1.0, 0, 20.0, 10.0},
        {"cell west node missing", {0, N, 20, 40}, 1, 0.5, 400, 0, 0},
        {"cell east node missing", {0, 10, N, 40}, 1, 0.5, 400, 0, 0},
        {"last column", {0, 10, 20, 40}, 3, 0.0, -20, 0, 0},
    };
    for (const SplineCase& c : cases) {
        SCOPED_TRACE(c.what);
        const BkgGcgGrid grid = EqualRows(c.row);
        const Spline spline(grid);
        double value = -1, by_fr = -1, by_fc = -1;
        ASSERT_EQ(spline.InterpolateWithGradient(1, c.column, 0.25, c.fc, &value, &by_fr, &by_fc),
                  c.code);
        double plain = -1;
        EXPECT_EQ(spline.Interpolate(1, c.column, 0.25, c.fc, &plain), c.code);
        if (c.code != 0) {
            EXPECT_EQ(value, -1) << "no output on failure";
            continue;
        }
        EXPECT_DOUBLE_EQ(value, c.value);
        EXPECT_DOUBLE_EQ(plain, c.value);
        EXPECT_DOUBLE_EQ(by_fc, c.by_fc);
        EXPECT_DOUBLE_EQ(by_fr, 0.0);
    }
}

TEST(GcgSpline, FailingRowsCountInHundreds) {
    std::vector<int> values(16, 100);
    values[1 + 2 * 4] = N;  // row 2 at the cell's west column
    {
        const BkgGcgGrid grid = Grid(4, 4, values);
        double v = 0;
        EXPECT_EQ(Spline(grid).Interpolate(1, 1, 0.5, 0.5, &v), 100);
    }
    values[2 + 3 * 4] = N;  // row 3 at the cell's east column
    {
        const BkgGcgGrid grid = Grid(4, 4, values);
        double v = 0;
        EXPECT_EQ(Spline(grid).Interpolate(1, 1, 0.5, 0.5, &v), 200);
        // the cell of row 2 uses rows 1 to 3: still two
        EXPECT_EQ(Spline(grid).Interpolate(2, 1, 0.5, 0.5, &v), 200);
        // the cell of row 0 uses rows 0 to 2 only
        EXPECT_EQ(Spline(grid).Interpolate(0, 1, 0.5, 0.5, &v), 100);
    }
}

TEST(GcgSpline, ColumnPassExtrapolatesMissingRowsLinearly) {
    // rows 0, 10, 30 (three rows): at row 0 R-1 = 2 · 0 - 10 = -10, so the
    // slope at fr = 0 is (10 + 10) / 2 = 10; at row 1 R2 = 2 · 30 - 10 = 50.
    const BkgGcgGrid grid = Grid(3, 2, {0, 0, 10, 10, 30, 30});
    const Spline spline(grid);
    double value = 0, by_fr = 0, by_fc = 0;
    ASSERT_EQ(spline.InterpolateWithGradient(0, 0, 0.0, 0.5, &value, &by_fr, &by_fc), 0);
    EXPECT_DOUBLE_EQ(value, 0.0);
    EXPECT_DOUBLE_EQ(by_fr, 10.0);
    ASSERT_EQ(spline.InterpolateWithGradient(1, 0, 1.0, 0.5, &value, &by_fr, &by_fc), 0);
    EXPECT_DOUBLE_EQ(value, 30.0);
    EXPECT_DOUBLE_EQ(by_fr, 20.0);  // (R2 - R0) / 2 = (50 - 10) / 2
    EXPECT_EQ(spline.Interpolate(2, 0, 0.0, 0.5, &value), -10);
}

struct LocateCase {
    const char* what;
    double lat, lon;
    int code, row, column;
    double fr, fc;
};

TEST(GcgLocateCell, EdgesAndOutside) {
    // 50° .. 47° N, 8° .. 11° E, 1° steps
    const BkgGcgGrid grid = Grid(4, 4, std::vector<int>(16, 0));
    const LocateCase cases[] = {
        {"north edge", 50.0, 9.5, 0, 0, 1, 0.0, 0.5},
        {"inside", 48.75, 8.25, 0, 1, 0, 0.25, 0.25},
        {"south edge row", 47.0, 9.0, 0, 3, 1, 0.0, 0.0},
        {"north of the grid", 50.0001, 9.0, -20, -1, -1, 0, 0},
        {"NaN latitude", std::nan(""), 9.0, -20, -1, -1, 0, 0},
        {"south of the last row", 45.99, 9.0, -21, -1, -1, 0, 0},
        {"west of the grid", 48.0, 7.9999, -22, -1, -1, 0, 0},
        {"NaN longitude", 48.0, std::nan(""), -22, -1, -1, 0, 0},
        {"east of the last column", 48.0, 12.0, -23, -1, -1, 0, 0},
    };
    for (const LocateCase& c : cases) {
        SCOPED_TRACE(c.what);
        int row = -1, column = -1;
        double fr = 0, fc = 0;
        ASSERT_EQ(grid.LocateCell(c.lat, c.lon, &row, &column, &fr, &fc), c.code);
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(column, c.column);
        EXPECT_NEAR(fr, c.fr, 1e-12);
        EXPECT_NEAR(fc, c.fc, 1e-12);
    }
    // the south edge lies in the last row, which has no row to the south
    int row = 0, column = 0;
    double fr = 0, fc = 0, value = 0;
    ASSERT_EQ(grid.LocateCell(47.0, 9.0, &row, &column, &fr, &fc), 0);
    EXPECT_EQ(Spline(grid).Interpolate(row, column, fr, fc, &value), -10);
}

TEST(GcgGridHeader, AnglesRowsAndColumns) {
    const BkgGcgGrid grid(gcg_image::Sample(400000));
    EXPECT_EQ(grid.Rows(), 61);
    EXPECT_EQ(grid.Columns(), 41);
    EXPECT_DOUBLE_EQ(grid.LatStep(), 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(grid.LonStep(), 1.5 / 60.0);
    EXPECT_EQ(grid.Angle(5).micro_seconds, 30000000);
    EXPECT_EQ(grid.At(0, 0), 400000);
    EXPECT_EQ(grid.At(60, 34), 400000 + 2 * 34 * 34 + 360);
    EXPECT_EQ(grid.At(60, 40), kGcgNoValue);
}

struct BadHeader {
    const char* what;
    std::array<gcg_image::Angle, 6> angles;
    int rows, columns;  // nodes written after the header
};

TEST(GcgGridHeader, InconsistentHeadersAreRefused) {
    using gcg_image::Angle;
    const Angle lat_min{50, 0, 0}, lat_max{51, 0, 0}, lon_min{8, 0, 0}, lon_max{9, 0, 0},
        step{0, 1, 0};
    const BadHeader cases[] = {
        {"zero latitude step", {lat_min, lat_max, lon_min, lon_max, Angle{0, 0, 0}, step}, 61, 61},
        {"negative longitude step",
         {lat_min, lat_max, lon_min, lon_max, step, Angle{0, -1, 0}},
         61,
         61},
        {"north below south", {lat_max, lat_min, lon_min, lon_max, step, step}, 61, 61},
        {"fewer nodes than rows and columns",
         {lat_min, lat_max, lon_min, lon_max, step, step},
         61,
         60},
        {"node count beyond int",
         {lat_min, Angle{2000000000, 0, 0}, lon_min, lon_max, Angle{0, 0, 1}, step},
         1,
         1},
        {"node bytes beyond 32 bits",
         {lat_min, Angle{50, 0, 65536}, lon_min, Angle{8, 0, 65536}, Angle{0, 0, 1},
          Angle{0, 0, 1}},
         1,
         1},
    };
    for (const BadHeader& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(
            BkgGcgGrid(gcg_image::Image(c.angles, c.rows, c.columns, [](int, int) { return 0; })),
            kvgeoidlib::InvalidGcgGrid);
    }
    std::vector<unsigned char> short_header(71, 0);
    try {
        BkgGcgGrid grid(short_header);
        FAIL() << "a 71-byte grid was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "BkgGcgGrid: file too small");
    }
}

}  // namespace
