// The data load of a patch: its components as interpolating rasters, and
// the once-only rule under the patch's lock.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "patch_file_builder.h"
#include "raster_test_support.h"
#include "trafokern/veskar_patch_ro.h"

namespace {

using patch_fixture::Component;
using patch_fixture::PatchFileBuilder;
using raster_test::Catch;

class PatchFileLoad : public raster_test::TempDirTest {
  protected:
    wxFileName Write(const PatchFileBuilder& builder) {
        builder.Write(Path("p.bin"));
        return wxFileName(Path("p.bin"));
    }
};

// 3 rows (y, longitude) of 4 nodes (x, latitude); component k holds the raw
// values below plus 7 k, with a scale and an offset of its own.
Component ThreeByFour(int k, double scale, double offset) {
    std::vector<std::uint16_t> raw = {100, 300,  200,  400,  1000, 1100,
                                      900, 1300, 5000, 5200, 5100, 5600};
    for (std::uint16_t& v : raw) v = static_cast<std::uint16_t>(v + 7 * k);
    Component c = patch_fixture::Regular(4, 3, raw);
    c.x0 = 52.0;
    c.y0 = 9.0;
    c.dx = 0.5;
    c.dy = 0.25;
    c.scale = scale;
    c.offset = offset;
    return c;
}

TEST_F(PatchFileLoad, ComponentsInterpolateTheirNodesBilinearly) {
    struct Scaling {
        double scale;
        double offset;
    };
    const Scaling scaling[] = {{1000.0, 0.5}, {3600.0, -0.01}, {100.0, 40.0}};
    struct Position {
        const char* what;
        double lat;
        double lon;
        double raw;  // hand-computed from the base values
    };
    const Position positions[] = {
        {"node of row 1, column 2", 53.0, 9.25, 900},
        {"centre of the cell at row 0, column 1", 52.75, 9.125, (300 + 200 + 1100 + 900) / 4.0},
        {"last node line along x", 53.5, 9.375, (1300 + 5600) / 2.0},
        {"last row", 52.25, 9.5, (5000 + 5200) / 2.0},
    };
    for (std::int16_t version : {2, 1}) {
        SCOPED_TRACE(version);
        PatchFileBuilder builder;
        builder.patch.header.version = version;
        builder.patch.x = ThreeByFour(0, scaling[0].scale, scaling[0].offset);
        builder.patch.y = ThreeByFour(1, scaling[1].scale, scaling[1].offset);
        builder.patch.z = ThreeByFour(2, scaling[2].scale, scaling[2].offset);
        const wxFileName name = Write(builder);
        CXVeskarPatchRO patch;
        EXPECT_EQ(patch.ReadRasterBin(name, 0), static_cast<long>(builder.Content().size()));
        CXRaster* components[] = {patch.GetComponentX(), patch.GetComponentY(),
                                  patch.GetComponentZ()};
        for (int k = 0; k < 3; ++k) {
            ASSERT_NE(components[k], nullptr);
            for (const Position& p : positions) {
                SCOPED_TRACE(p.what);
                double value = 0;
                EXPECT_TRUE(components[k]->InterpolBilinear(p.lat, p.lon, value));
                EXPECT_NEAR(value, (p.raw + 7 * k) / scaling[k].scale + scaling[k].offset, 1e-12);
            }
            double value = 1;
            EXPECT_FALSE(components[k]->InterpolBilinear(54.0, 9.25, value));
            EXPECT_FALSE(components[k]->InterpolBilinear(52.25, 8.9, value));
            EXPECT_EQ(value, 0);
        }
    }
}

// Rows keep their own counts and x offsets; a cell whose upper-row nodes
// do not exist has no value.
TEST_F(PatchFileLoad, RowsKeepTheirCountsAndOffsets) {
    PatchFileBuilder builder;
    Component& x = builder.patch.x;
    x.counts = {4, 2};
    x.offsetsX = {0.25, 0.25};
    x.values = {10, 20, 30, 40, 50, 60};
    CXVeskarPatchRO patch;
    ASSERT_GT(patch.ReadRasterBin(Write(builder), 0), 0);
    CXRaster& raster = *patch.GetComponentX();
    double value = 0;
    // Node 0 of row 0 lies at x0 + 0.25; dx 0.5, dy 0.25, scale 1000.
    EXPECT_TRUE(raster.InterpolBilinear(52.25, 9.0, value));
    EXPECT_DOUBLE_EQ(value, 0.010);
    EXPECT_TRUE(raster.InterpolBilinear(52.5, 9.125, value));
    EXPECT_DOUBLE_EQ(value, (10 + 20 + 50 + 60) / 4.0 / 1000);
    EXPECT_FALSE(raster.InterpolBilinear(52.0, 9.0, value));    // before the row's offset
    EXPECT_FALSE(raster.InterpolBilinear(53.5, 9.125, value));  // upper row too short
}

TEST_F(PatchFileLoad, AFailedLoadIsNotTriedAgain) {
    const wxFileName name = Write(PatchFileBuilder().CorruptByte(1737));
    CXVeskarPatchRO patch;
    EXPECT_EQ(Catch([&] { patch.ReadRasterBin(name, 0); }).code, 9);
    // Even a good file in its place is not read again.
    Write(PatchFileBuilder());
    EXPECT_EQ(patch.ReadRasterBin(name, 0), 0);
    EXPECT_EQ(patch.GetComponentX(), nullptr);
    std::filesystem::remove(Path("p.bin"));
    EXPECT_EQ(patch.ReadRasterBin(name, 0), 0);
}

TEST_F(PatchFileLoad, ASuccessfulLoadIsKept) {
    const wxFileName name = Write(PatchFileBuilder());
    CXVeskarPatchRO patch;
    const long position = patch.ReadRasterBin(name, 0);
    ASSERT_GT(position, 0);
    CXRaster* x = patch.GetComponentX();
    std::filesystem::remove(Path("p.bin"));
    EXPECT_EQ(patch.ReadRasterBin(0), position);
    EXPECT_EQ(patch.GetComponentX(), x);
    double value = 0;
    EXPECT_TRUE(x->InterpolBilinear(52.5, 9.0, value));
    EXPECT_DOUBLE_EQ(value, 0.2);
}

// Threads that ask for the data of a header-only patch at once: one loads,
// all see its result and its components.
TEST_F(PatchFileLoad, ThreadsShareOneLoad) {
    const wxFileName name = Write(PatchFileBuilder());
    CXVeskarPatchRO patch;
    ASSERT_GT(patch.ReadRasterBinHeader(name, 0), 0);
    constexpr int kThreads = 8;
    std::vector<long> results(kThreads);
    std::vector<CXRaster*> components(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            results[i] = patch.ReadRasterBin(0);
            components[i] = patch.GetComponentZ();
        });
    for (std::thread& t : threads) t.join();
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_EQ(results[i], 1929);
        EXPECT_NE(components[i], nullptr);
        EXPECT_EQ(components[i], components[0]);
    }
}

}  // namespace
