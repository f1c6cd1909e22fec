// The built-in byte raster of Germany.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "raster_test_support.h"
#include "trafokern/raster_x.h"

namespace {

// Pins down the raster that InitRasterWithDefaultAutoState loads into CXRasterX. Some tests ask
// for cells by position or index; another saves the raster compressed and decodes the runs
// straight from the file's bytes, so that it does not rely on the class's own reader. The fixture
// loads the raster anew for each test, after the temporary directory exists.
struct FileRun {
    std::int32_t count;
    int value;
    bool operator==(const FileRun&) const = default;
};

// The runs of a compressed file, taken from its bytes.
std::vector<FileRun> RunsOf(const std::string& file) {
    std::vector<FileRun> runs;
    // The runs start after 256 bytes of text, four 8-byte doubles and two 4-byte counts: 256 + 32
    // + 8 = 296. Each takes 5 bytes, a little-endian count and then the value; an incomplete run
    // at the end is left out.
    for (std::size_t p = 296; p + 5 <= file.size(); p += 5) {
        std::uint32_t count = 0;
        for (int i = 3; i >= 0; --i) count = (count << 8) | static_cast<unsigned char>(file[p + i]);
        runs.push_back({static_cast<std::int32_t>(count), static_cast<unsigned char>(file[p + 4])});
    }
    return runs;
}

class BuiltInRaster : public raster_test::TempDirTest {
  protected:
    void SetUp() override {
        TempDirTest::SetUp();
        m_raster.InitRasterWithDefaultAutoState(0);
    }
    CXRasterX m_raster;
};

TEST_F(BuiltInRaster, FindsTheFirstLandCells) {
    // Column (51.0 - 46.0) / 0.02 = 250, row (5.88 - 5.5) / 0.04 = 9.5, cut to 9, so the index is
    // 9 * 475 + 250 = 4525. It lies in the first run of 5s, cells 4523 to 4527.
    EXPECT_EQ(m_raster.GetIndex(51.0, 5.88), 4525);
    EXPECT_EQ(m_raster.GetValue(51.0, 5.88), 5);
    EXPECT_EQ(m_raster.GetWidhtX(), 0.02);
    EXPECT_EQ(m_raster.GetWidhtY(), 0.04);
    double x = 0;
    double y = 0;
    // 475 * 250 is one past the last cell. Index 475 starts the second row, one y width above the
    // origin.
    EXPECT_EQ(m_raster.GetCoordinatesFromIndex(475 * 250, &x, &y), -1);
    EXPECT_EQ(m_raster.GetCoordinatesFromIndex(475, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 46.0);
    EXPECT_DOUBLE_EQ(y, 5.54);
}

TEST_F(BuiltInRaster, PositionsJustBelowABoundaryBelongToTheNextCell) {
    const double x0 = 46.0;
    const double y0 = 5.5;
    const double dx = 0.02;
    // The tolerance lies between 0.5e-5 and 2e-5 of a cell width. It applies at the outer edges
    // too: a position just below the left edge is cell 0, and one just below the right edge is
    // already outside.
    EXPECT_EQ(m_raster.GetIndex(x0 + 3 * dx - 0.5e-5 * dx, y0), 3);
    EXPECT_EQ(m_raster.GetIndex(x0 - 0.5e-5 * dx, y0), 0);
    EXPECT_EQ(m_raster.GetIndex(x0 - 2e-5 * dx, y0), -1);
    EXPECT_EQ(m_raster.GetIndex(x0 + 475 * dx - 0.5e-5 * dx, y0), -1);
    EXPECT_EQ(m_raster.GetIndex(x0 + 475 * dx - 2e-5 * dx, y0), 474);
}

TEST_F(BuiltInRaster, RunTableHasItsFixedProperties) {
    wxFileName name(Path("de.bin"));
    ASSERT_EQ(m_raster.SaveRasterBinCompressed(name, 0), 0);
    const std::string file = raster_test::ReadFile(Path("de.bin"));
    const std::string text =
        "CXRasterX Compressed Raster Version 2.1 46.000000 5.500000 475 250 0.020000 0.040000";
    EXPECT_EQ(file.substr(0, text.size() + 1), text + '\0');
    const std::vector<FileRun> runs = RunsOf(file);
    // Stops the test on a wrong count, since the comparisons of head and tail below need enough
    // runs to read.
    ASSERT_EQ(runs.size(), 2441u);
    const std::vector<FileRun> head = {{4523, 0}, {5, 5}, {470, 0}, {6, 5}, {460, 0}, {2, 5},
                                       {7, 0},    {6, 5}, {32, 0},  {6, 5}, {420, 0}, {6, 5},
                                       {3, 0},    {9, 5}, {31, 0},  {7, 5}};
    const std::vector<FileRun> tail = {{13, 14}, {1, 0},   {1, 14}, {129, 0},
                                       {53, 13}, {285, 0}, {5, 14}, {5434, 0}};
    EXPECT_TRUE(std::equal(head.begin(), head.end(), runs.begin()));
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), runs.end() - tail.size()));

    int cells = 0;
    int zeros = 0;
    std::set<int> values;
    for (const FileRun& run : runs) {
        cells += run.count;
        if (run.value == 0) zeros += run.count;
        values.insert(run.value);
    }
    // The runs must cover the grid exactly: 475 * 250 = 118750.
    EXPECT_EQ(cells, 118750);
    EXPECT_EQ(zeros, 46746);
    const auto [smallest, largest] =
        std::minmax_element(runs.begin(), runs.end(),
                            [](const FileRun& a, const FileRun& b) { return a.count < b.count; });
    EXPECT_EQ(smallest->count, 1);
    EXPECT_EQ(largest->count, 5434);
    const std::set<int> codes = {0,  1,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,  13,  14,  15,
                                 16, 18, 33, 34, 35, 45, 67, 70, 79, 80, 96, 105, 110, 111, 112};
    EXPECT_EQ(values, codes);
}

TEST_F(BuiltInRaster, ReplacesTheRasterEachTime) {
    // The copy starts with the 99. Loading the raster into it must bring back the 5 there and
    // leave the 99 here, which also shows that the two share no cells.
    m_raster.SetValue(51.0, 5.88, 99);
    CXRasterX copy = m_raster;
    copy.InitRasterWithDefaultAutoState(1);
    EXPECT_EQ(copy.GetValue(51.0, 5.88), 5);
    EXPECT_EQ(m_raster.GetValue(51.0, 5.88), 99);
}

}  // namespace
