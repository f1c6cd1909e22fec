// The terrain models through the library's C exports.
#include <gtest/gtest.h>

#include <GeographicLib/UTMUPS.hpp>
#include <filesystem>
#include <thread>
#include <vector>

#include "fixtures.h"
#include "kvdgm/kvdgm_dgm.h"

namespace {

using kvdgm::TRVDGM;
using kvdgm_fixtures::BtBytes;
using kvdgm_fixtures::BtField;
using kvdgm_fixtures::BtTile;
using kvdgm_fixtures::ScratchDir;
using kvdgm_fixtures::SrtmBytes;
using kvdgm_fixtures::SrtmField;
using kvdgm_fixtures::WriteBytes;

// A handle released at the end of the scope.
struct Dgm {
    Dgm(int model, const std::string& path) : h(kvdgm_GetDGM(model, path.c_str())) {}
    ~Dgm() { kvdgm_ReleaseDGM(h); }
    // The SRTM3 readers add bits to status without clearing it, so it has to be zeroed after an
    // error before the next result is checked.
    double Height(double lat, double lon, int& status) {
        return kvdgm_DGM_Height(h, lat, lon, &status, nullptr, nullptr);
    }
    TRVDGM* h;
};

TEST(DgmExports, ModelNumbers) {
    for (int model : {2, 6, -1}) EXPECT_EQ(kvdgm_GetDGM(model, ""), nullptr) << model;
    // The directory does not exist, yet a handle comes back: tiles are opened on demand, so a bad
    // path shows up in the first height query and not here.
    for (int model : {0, 1, 3, 4, 5}) {
        TRVDGM* dgm = kvdgm_GetDGM(model, "/no/such/dir");
        EXPECT_NE(dgm, nullptr) << model;
        kvdgm_ReleaseDGM(dgm);
    }
    kvdgm_ReleaseDGM(nullptr);
}

TEST(DgmExports, NullHandleAndNullPointers) {
    int status = 0;
    EXPECT_EQ(kvdgm_DGM_Height(nullptr, 52, 9, &status, nullptr, nullptr), 0);
    EXPECT_EQ(status, 0xFFFF);
    EXPECT_EQ(kvdgm_DGM_Height(nullptr, 52, 9, nullptr, nullptr, nullptr), 0);
    Dgm ddorf(5, "");
    double g1 = 7, g2 = 7;
    kvdgm_DGM_Height(ddorf.h, 51.2, 6.8, nullptr, &g1, &g2);
    EXPECT_EQ(g1, 0);
    EXPECT_EQ(g2, 0);
}

TEST(DgmExports, Srtm3HeightsAndStatus) {
    ScratchDir dir;
    WriteBytes(dir.File("N52E009.hgt"), SrtmBytes(1201, SrtmField));
    Dgm dgm(0, dir.path().string());
    int status = 0;
    // 0.654321 * 1200 = 785.1852 steps east and 0.123456 * 1200 = 148.1472 north give 100 +
    // 785.1852 + 2 * 148.1472. The field is linear, so bilinear interpolation reproduces it
    // between nodes.
    EXPECT_NEAR(dgm.Height(52.123456, 9.654321, status), 1181.4796, 1e-9);
    EXPECT_EQ(status, 0);
    // Half a degree is node 600 on both axes, where the snap leaves no fraction: 100 + 600 + 1200,
    // compared exactly.
    EXPECT_EQ(dgm.Height(52.5, 9.5, status), 1900);
    EXPECT_EQ(status, 0);
    // A missing tile: reported once, then known to be missing.
    testing::internal::CaptureStderr();
    EXPECT_EQ(dgm.Height(53.5, 9.5, status), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Exception: Failed opening file '" + dir.File("N53E009.hgt") + "'\n");
    EXPECT_EQ(status, 0x01);
    status = 0;
    testing::internal::CaptureStderr();
    // Another point of the same degree tile finds the remembered failure in the cache: no second
    // attempt, no message, and 0x08 in place of 0x01.
    EXPECT_EQ(dgm.Height(53.6, 9.4, status), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(status, 0x08);
    status = 0;
    // NaN throws in DegreeIndex before the cache is asked; like the opener's exception above, it
    // leaves the C interface as 0x01.
    EXPECT_EQ(dgm.Height(NAN, 9.4, status), 0);
    EXPECT_EQ(status, 0x01);
}

// (E, N) of GeographicLib in zone 32; WGS84 and GRS80 differ by far less than
// the tolerance here.
TEST(DgmExports, BtTileHeightAndStatus) {
    ScratchDir dir;
    WriteBytes(dir.File("N3250570.bt"), BtBytes(BtTile{}, [](int i, int j) {
                   return i == 90 && j == 10 ? -32768 : BtField(i, j);
               }));
    Dgm dgm(3, dir.path().string());
    const struct { double lat, lon; } points[] = {{52.3, 9.7}, {51.5, 9.2}, {52.1, 9.9}};
    for (const auto& p : points) {
        int zone;
        bool north;
        double e, n;
        GeographicLib::UTMUPS::Forward(p.lat, p.lon, zone, north, e, n, 32);
        int status = 0;
        // Nodes lie 1000 m apart from 500000 E and 5700000 N, and the scale 0.1 turns 1000 + 3i +
        // 7j into 100 + 0.3i + 0.7j.
        EXPECT_NEAR(dgm.Height(p.lat, p.lon, status),
                    100 + 0.3 * (e - 500000) / 1000 + 0.7 * (n - 5700000) / 1000, 1e-4)
            << p.lat << " " << p.lon;
        EXPECT_EQ(status, 0);
    }
    int status = 0;
    EXPECT_NEAR(dgm.Height(52.3, 9.7, status), 180.5656, 1e-4);
    // A no-data node in the cell of (E 590500, N 5710500).
    double lat, lon;
    GeographicLib::UTMUPS::Reverse(32, true, 590500, 5710500, lat, lon);
    // The point is the centre of its cell, so each corner weighs 0.25. The no-data corner counts
    // as 0 and its weight is not shared out: 0.25 * (1343 + 1347 + 1350) * 0.1 = 101.
    EXPECT_NEAR(dgm.Height(lat, lon, status),
                0.25 * (BtField(91, 10) + BtField(90, 11) + BtField(91, 11)) * 0.1, 1e-4);
    EXPECT_EQ(status, 1);
    // A missing tile, twice.
    for (int k = 0; k < 2; ++k) {
        // Model 3 answers 0x08 from the first query on, where model 0 gives 0x01 first.
        status = 0;
        testing::internal::CaptureStderr();
        EXPECT_EQ(dgm.Height(53.5, 9.5, status), 0);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 0x08);
    }
}

TEST(DgmExports, BtFloatFlagWithTwoByteValues) {
    ScratchDir dir;
    BtTile tile;
    tile.floatflag = 1;
    WriteBytes(dir.File("N3250570.bt"), BtBytes(tile, BtField));
    Dgm dgm(3, dir.path().string());
    int status = 0;
    EXPECT_EQ(dgm.Height(52.3, 9.7, status), 0);
    EXPECT_EQ(status, 0x11);
}

TEST(DgmExports, SrtmNamedGridTiles) {
    ScratchDir dir;
    WriteBytes(dir.File("N52E009.hgt"), SrtmBytes(121, SrtmField));
    Dgm dgm(4, dir.path().string());
    int status = 0;
    // 121 nodes make 120 steps to the degree: 100 + 60 + 2 * 60 = 280.
    EXPECT_NEAR(dgm.Height(52.5, 9.5, status), 280, 1e-9);
    EXPECT_NEAR(dgm.Height(52.25, 9.125, status), 100 + 15 + 60, 1e-9);
    EXPECT_EQ(status, 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(dgm.Height(51.5, 9.5, status), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0x08);
}

TEST(DgmExports, DuesseldorfGrid) {
    Dgm dgm(5, "ignored");
    int status = 0;
    const double h = dgm.Height(51.25, 6.8, status);
    EXPECT_EQ(status, 0);
    EXPECT_GE(h, 27.774);
    EXPECT_LE(h, 207.793);
    EXPECT_EQ(dgm.Height(52.5, 9.5, status), 0);
    EXPECT_EQ(status, 0x01);
}

// An empty path means the relative default directory when the environment
// names none.
TEST(DgmExports, RelativeDefaultDirectory) {
    ScratchDir dir;
    std::filesystem::create_directories(dir.path() / "components/kvdgm/srtm3");
    WriteBytes((dir.path() / "components/kvdgm/srtm3/N52E009.hgt").string(),
               SrtmBytes(1201, SrtmField));
    // Both variables outrank the relative default, so either would hide it.
    unsetenv("TARVO_SRTM3_PATH");
    unsetenv("TARVO_GLOBAL_DIR");
    const std::filesystem::path cwd = std::filesystem::current_path();
    // The relative path is resolved when Height opens the tile, so the working directory must stay
    // changed until then. A failed EXPECT does not leave the test, which lets the restore below
    // run.
    std::filesystem::current_path(dir.path());
    Dgm dgm(1, "");
    int status = 0;
    EXPECT_EQ(dgm.Height(52.5, 9.5, status), 1900);
    EXPECT_EQ(status, 0);
    std::filesystem::current_path(cwd);
}

// Thirteen tile names linked to one file: a tile dropped from the cache is
// opened again, a cached one keeps the file it mapped.
TEST(DgmExports, CacheKeepsTwelveTilesAndReopensDroppedOnes) {
    ScratchDir dir;
    const std::string plain = dir.File("plain.hgt"), shifted = dir.File("shifted.hgt");
    WriteBytes(plain, SrtmBytes(1201, SrtmField));
    // 1000 more per node lets a height tell which file is mapped: 1900 or 2900.
    WriteBytes(shifted, SrtmBytes(1201, [](int i, int j) { return SrtmField(i, j) + 1000; }));
    auto link = [&](int lon0, const std::string& target) {
        char name[16];
        std::snprintf(name, sizeof name, "N50E%03d.hgt", lon0);
        std::filesystem::remove(dir.File(name));
        std::filesystem::create_symlink(target, dir.File(name));
    };
    for (int lon0 = 5; lon0 <= 17; ++lon0) link(lon0, plain);
    Dgm dgm(0, dir.path().string());
    int status = 0;
    // The query for 17 brings in the thirteenth tile and pushes out 5, the least recently used.
    for (int lon0 = 5; lon0 <= 17; ++lon0) EXPECT_EQ(dgm.Height(50.5, lon0 + 0.5, status), 1900);
    link(5, shifted);
    link(10, shifted);
    EXPECT_EQ(dgm.Height(50.5, 10.5, status), 1900);  // still mapped
    EXPECT_EQ(dgm.Height(50.5, 5.5, status), 2900);   // dropped by the 13th, reopened
    EXPECT_EQ(status, 0);
}

// One handle from four threads over twenty tiles gives the results of one.
TEST(DgmExports, ConcurrentQueriesOfOneHandle) {
    ScratchDir dir;
    WriteBytes(dir.File("plain.hgt"), SrtmBytes(1201, SrtmField));
    // Twenty tiles exceed the cache, so tiles are dropped and reopened while the threads query.
    for (int lon0 = 0; lon0 < 20; ++lon0) {
        char name[16];
        std::snprintf(name, sizeof name, "N50E%03d.hgt", lon0);
        std::filesystem::create_symlink(dir.File("plain.hgt"), dir.File(name));
    }
    Dgm dgm(0, dir.path().string());
    std::vector<std::pair<double, double>> points;
    // Latitudes stay from 50 to below 51 and longitudes from 0 to below 20, inside the linked
    // tiles. A step of k shifts the longitude by 0.81 degrees modulo 20, so tiles change often; k
    // = 1 gives 50.0371 and 19.19.
    for (int k = 0; k < 400; ++k)
        points.push_back({50 + (k * 37 % 997) / 997.0, (k * 7919 % 2000) / 100.0});
    std::vector<double> expected;
    for (const auto& [lat, lon] : points) {
        int status = 0;
        expected.push_back(dgm.Height(lat, lon, status));
    }
    std::vector<std::vector<double>> results(4);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int pass = 0; pass < 5; ++pass)
                for (const auto& p : points) {
                    // Each thread has its own status and result vector; the shared handle is what
                    // has to serialise the calls.
                    int status = 0;
                    results[t].push_back(
                        kvdgm_DGM_Height(dgm.h, p.first, p.second, &status, nullptr, nullptr));
                }
        });
    for (auto& th : threads) th.join();
    // The results hold five passes over 400 points, hence the index modulo. Equality is exact,
    // since cached and reopened tiles must yield identical heights.
    for (int t = 0; t < 4; ++t)
        for (std::size_t k = 0; k < results[t].size(); ++k)
            ASSERT_EQ(results[t][k], expected[k % points.size()]) << t << " " << k;
}

}  // namespace
