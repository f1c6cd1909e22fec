// Every loader of the built-in rasters against the table of geometry,
// quantisation, raw range and sample nodes, with a smoothness bound that
// catches toy arrays and swapped axes, and a digest of each raw array that
// catches an accidental change of the generator's output.
#include <gtest/gtest.h>
#include <xxhash.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "raw_nodes.h"
#include "trafokerndata/grids_de_dhhn92.h"

namespace {

using trafokerndata_test::RebuildRaw;

struct Sample {
    int c;
    int r;
    double b;  // degrees
    double l;  // degrees
    int raw;
    double value;  // as printed, nine significant digits
};

// Origin, node counts and last node (B, L in degrees).
struct Geometry {
    double x0, y0;
    unsigned long nX, nY;
    double lastB, lastL;
};

constexpr Geometry kGeoid{46.5, 5.0, 1200, 1490, 55.4925, 16.1675};
constexpr Geometry kGermany{47.0, 5.5, 411, 244, 55.2, 15.22};
constexpr Geometry kStn{50.2, 10.2, 251, 126, 55.2, 15.2};
constexpr Geometry kBrandenburg{51.1932, 10.9913, 252, 268, 53.7032, 14.9963};
constexpr Geometry kOneCell{0, 0, 2, 2, 999999999, 999999999};

struct LoaderCase {
    const char* name;
    int (*load)(CXGridsDEDhhn92&);
    Geometry geometry;
    double scale, offset;
    int rawMin;  // -1: free
    int rawMax;
    long atTop;
    std::vector<Sample> samples;
    // Largest neighbour step as a share of the raw span.
    double stepShare;
    std::uint64_t xxh64;
};

#define LOADER(call) [](CXGridsDEDhhn92& g) { return g.call(); }

// Offsets are single-precision values widened to double; scales are exact.
constexpr double F(float value) {
    return value;
}

constexpr double kFieldStep = 1.0 / 30;
constexpr std::uint64_t kZeroCellHash = 0x34c96acdcadb1bbbULL;

LoaderCase Field(const char* name, int (*load)(CXGridsDEDhhn92&), Geometry geometry, double scale,
                 double offset, std::vector<Sample> samples, std::uint64_t xxh64) {
    return {name,  load, geometry,           scale,      offset, 0,
            65535, 1,    std::move(samples), kFieldStep, xxh64};
}

LoaderCase EmptyPatch(const char* name, int (*load)(CXGridsDEDhhn92&)) {
    return {name, load,         kOneCell, 1, 0, 0, 0, 0, {{1, 1, 999999999, 999999999, 0, 0}},
            0,    kZeroCellHash};
}

const LoaderCase kCases[] = {
    {"get_dbref_geoid_precise",
     LOADER(get_dbref_geoid_precise),
     kGeoid,
     2000,
     F(-9.6486f),
     3249,
     37039,
     0,
     {{0, 0, 46.5, 5.0, 9612, -4.84259962},
      {800, 1133, 52.5, 13.4975, 12346, -3.47559962},
      {200, 800, 48.0, 11.0, 5872, -6.71259962}},
     1.0 / 100,
     0x5a0e6a22997b8e2cULL},
    Field("get_restfehler_nnundulation", LOADER(get_restfehler_nnundulation), kGermany, 717122.1875,
          F(-0.043934856f), {{50, 138, 48.0, 11.02, 39682, 0.0114002054}}, 0x1b0558733b5d3daeULL),
    Field("get_dhdn_y_posdiff_L1", LOADER(get_dhdn_y_posdiff_L1), kGermany, 936994688,
          F(-2.2725e-05f), {{200, 38, 51.0, 7.02, 7426, -1.47996618e-05}}, 0x4c944583fd369cd9ULL),
    Field("get_dhdn_x_posdiff_B1", LOADER(get_dhdn_x_posdiff_B1), kGermany, 2067708928,
          F(-1.50778e-05f), {{275, 200, 52.5, 13.5, 15715, -7.47760029e-06}},
          0x323609f8c988d5f4ULL),
    Field("get_dhdn_y_restfehler_L1", LOADER(get_dhdn_y_restfehler_L1), kGermany, 36193136640,
          F(-1.0212038e-06f), {}, 0x739debb8026cea2bULL),
    Field("get_dhdn_x_restfehler_B1", LOADER(get_dhdn_x_restfehler_B1), kGermany, 55600467968,
          F(-6.498032e-07f), {}, 0xe759ea93d99d5513ULL),
    Field("get_dhdn_y_posdiff_L2", LOADER(get_dhdn_y_posdiff_L2), kGermany, 936994688,
          F(-2.2725e-05f), {}, 0xe1a665e90588329bULL),
    Field("get_dhdn_x_posdiff_B2", LOADER(get_dhdn_x_posdiff_B2), kGermany, 2067708928,
          F(-1.50778e-05f), {}, 0x109998c2e3e083b3ULL),
    Field("get_dhdn_y_restfehler_L2", LOADER(get_dhdn_y_restfehler_L2), kGermany, 27871746048,
          F(-1.0210072e-06f), {}, 0x97dcdef91b57815ULL),
    Field("get_dhdn_x_restfehler_B2", LOADER(get_dhdn_x_restfehler_B2), kGermany, 50670120960,
          F(-8.0857916e-07f), {}, 0x77c19873746200f1ULL),
    Field("get_stn_y_posdiff_L", LOADER(get_stn_y_posdiff_L), kStn, 15940988928, F(-2.7833e-06f),
          {}, 0x277fb8f0da0115a3ULL),
    Field("get_stn_x_posdiff_B", LOADER(get_stn_x_posdiff_B), kStn, 22194188288, F(-1.675e-06f), {},
          0xc0a32170914abffaULL),
    {"get_bran_oldstn_x_posdiff_B",
     LOADER(get_bran_oldstn_x_posdiff_B),
     kBrandenburg,
     6553500160,
     F(-5e-06f),
     23957,
     65535,
     28,
     {},
     kFieldStep,
     0x5d58b9ff29a92587ULL},
    {"get_bran_oldstn_y_posdiff_L",
     LOADER(get_bran_oldstn_y_posdiff_L),
     kBrandenburg,
     6553500160,
     F(-5e-06f),
     -1,
     65535,
     1141,
     {},
     kFieldStep,
     0x2ce9325016b8db14ULL},
    {"get_bran_oldstn_z_posdiff_h",
     LOADER(get_bran_oldstn_z_posdiff_h),
     kBrandenburg,
     32767.5,
     F(-1.0f),
     -1,
     65535,
     10857,
     {{0, 0, 51.1932, 10.9913, 65535, 1.0}, {131, 167, 52.5032, 13.4963, 33567, 0.024399176}},
     kFieldStep,
     0xf92dfcdd9a2f7c08ULL},
    Field("GetZPatchDhhn92sub", LOADER(GetZPatchDhhn92sub), kGermany, 124957.1015625, F(-0.20848f),
          {{200, 38, 51.0, 7.02, 31752, 0.0456232045}}, 0xf3cc83b7bcf34fa2ULL),
    EmptyPatch("GetXPatchsub", LOADER(GetXPatchsub)),
    EmptyPatch("GetYPatchsub", LOADER(GetYPatchsub)),
    EmptyPatch("GetZPatchsub", LOADER(GetZPatchsub)),
    EmptyPatch("CXGridsDE::GetXPatchsub", LOADER(CXGridsDE::GetXPatchsub)),
    EmptyPatch("CXGridsDE::GetYPatchsub", LOADER(CXGridsDE::GetYPatchsub)),
    EmptyPatch("CXGridsDE::GetZPatchsub", LOADER(CXGridsDE::GetZPatchsub)),
    // Double scale and offset: 2e-308 is subnormal, so float or flush-to-zero
    // arithmetic would decode to NaN.
    {"GetSecGrid",
     LOADER(GetSecGrid),
     kOneCell,
     2e-308,
     1.7e+308,
     0,
     0,
     0,
     {{0, 0, 0, 0, 0, 1.7e+308}, {1, 1, 999999999, 999999999, 0, 1.7e+308}},
     0,
     kZeroCellHash},
};

// Neighbour steps along rows and columns; those onto a block of several
// 65535 nodes are the block's edge.
int SteepestStep(const std::vector<std::uint16_t>& raw, unsigned long nX, bool block) {
    int steepest = 0;
    auto step = [&](std::size_t a, std::size_t b) {
        if (block && (raw[a] == 65535) != (raw[b] == 65535)) return;
        steepest = std::max(steepest, std::abs(int(raw[a]) - int(raw[b])));
    };
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if ((i + 1) % nX != 0) step(i, i + 1);
        if (i + nX < raw.size()) step(i, i + nX);
    }
    return steepest;
}

void CheckLoaded(const LoaderCase& c, CXGridsDEDhhn92& grid) {
    const Geometry& g = c.geometry;
    EXPECT_EQ(grid.GetOriginX(), g.x0);
    EXPECT_EQ(grid.GetOriginY(), g.y0);
    EXPECT_NEAR(grid.GetMaxX(), g.lastB, 1e-9);
    EXPECT_NEAR(grid.GetMaxY(), g.lastL, 1e-9);
    ASSERT_EQ(grid.GetNY(), g.nY);
    EXPECT_EQ(grid.GetNX(0), g.nX);
    EXPECT_EQ(grid.GetNX(g.nY - 1), g.nX);
    ASSERT_EQ(grid.GetNNodes(), g.nX * g.nY);
    EXPECT_EQ(grid.GetScale(), c.scale);
    EXPECT_EQ(grid.GetTrans(), c.offset);

    const std::vector<std::uint16_t> raw = RebuildRaw(grid);
    ASSERT_EQ(raw.size(), g.nX * g.nY);
    if (c.rawMin >= 0) {
        EXPECT_EQ(*std::min_element(raw.begin(), raw.end()), c.rawMin);
    }
    EXPECT_EQ(*std::max_element(raw.begin(), raw.end()), c.rawMax);
    EXPECT_EQ(std::count(raw.begin(), raw.end(), 65535), c.atTop);

    for (const Sample& s : c.samples) {
        SCOPED_TRACE(testing::Message() << "node (" << s.c << ", " << s.r << ")");
        const unsigned long index = s.r * g.nX + s.c;
        double b = 0;
        double l = 0;
        ASSERT_TRUE(grid.GetXY(index, b, l));
        EXPECT_NEAR(b, s.b, 1e-9);
        EXPECT_NEAR(l, s.l, 1e-9);
        EXPECT_EQ(raw[index], s.raw);
        EXPECT_EQ(grid.GetValue(int(index)), s.raw / c.scale + c.offset);
        EXPECT_NEAR(grid.GetValue(int(index)), s.value, 1e-8 * std::fabs(s.value));
    }

    const int span =
        *std::max_element(raw.begin(), raw.end()) - *std::min_element(raw.begin(), raw.end());
    EXPECT_LE(SteepestStep(raw, g.nX, c.atTop > 1), c.stepShare * span);

    EXPECT_EQ(XXH64(raw.data(), raw.size() * sizeof(raw[0]), 0), c.xxh64)
        << std::hex << "0x" << XXH64(raw.data(), raw.size() * sizeof(raw[0]), 0);
}

TEST(BuiltInRaster, EveryLoaderMatchesItsTable) {
    for (const LoaderCase& c : kCases) {
        SCOPED_TRACE(c.name);
        CXGridsDEDhhn92 grid(0);
        ASSERT_EQ(c.load(grid), 0);
        CheckLoaded(c, grid);
    }
}

TEST(BuiltInRaster, AnotherLoaderReplacesEverything) {
    CXGridsDEDhhn92 grid(0);
    ASSERT_EQ(grid.get_dbref_geoid_precise(), 0);
    ASSERT_EQ(grid.GetSecGrid(), 0);
    CheckLoaded(kCases[std::size(kCases) - 1], grid);
    ASSERT_EQ(grid.get_dhdn_x_posdiff_B1(), 0);
    CheckLoaded(kCases[3], grid);
}

TEST(BuiltInRaster, OffsetsAreTheSinglePrecisionValues) {
    CXGridsDEDhhn92 grid(0);
    grid.get_dhdn_y_posdiff_L1();
    EXPECT_EQ(grid.GetTrans(), -2.2725000235368498e-05);
    // The node of raw 0 decodes to the offset itself.
    double min = 0;
    double max = 0;
    grid.GetMinMaxValues(min, max);
    EXPECT_EQ(min, -2.2725000235368498e-05);
}

TEST(BuiltInRaster, AreaTwoChangesOneBlockOfArea1) {
    const struct {
        int (*area1)(CXGridsDEDhhn92&);
        int (*area2)(CXGridsDEDhhn92&);
    } pairs[] = {{LOADER(get_dhdn_y_posdiff_L1), LOADER(get_dhdn_y_posdiff_L2)},
                 {LOADER(get_dhdn_x_posdiff_B1), LOADER(get_dhdn_x_posdiff_B2)}};
    for (const auto& pair : pairs) {
        CXGridsDEDhhn92 one(0);
        CXGridsDEDhhn92 two(0);
        pair.area1(one);
        pair.area2(two);
        ASSERT_EQ(one.GetNNodes(), two.GetNNodes());
        int differ = 0;
        for (unsigned long i = 0; i < one.GetNNodes(); ++i)
            differ += one.GetValue(int(i)) != two.GetValue(int(i));
        EXPECT_GE(differ, 6800);
        EXPECT_LE(differ, 7000);
    }
}

}  // namespace
