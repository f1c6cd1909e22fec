// Heights from the synthetic model: nodes, interpolation, constant tiles, the
// statuses without a value, re-zoning and data files beyond 2 GiB.
#include <unistd.h>

#include <GeographicLib/TransverseMercator.hpp>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <limits>
#include <thread>
#include <vector>

#include "model_test_support.h"

namespace {

using agency_model::Model;
using agency_model::RampValue;
using agency_model::StandardModel;

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct HeightCase {
    const char* what;
    double easting, northing;
    int status;
    double height;  // kUntouched where the height must stay as it was
};

void CheckHeights(const std::vector<HeightCase>& cases) {
    for (const HeightCase& c : cases) {
        const Height h = HeightAt(c.easting, c.northing);
        EXPECT_EQ(h.status, c.status) << c.what;
        EXPECT_NEAR(h.height, c.height, 1e-8) << c.what;
    }
}

class PointHeight : public AgencyModelTest {};

TEST_F(PointHeight, StandardModel) {
    ASSERT_EQ(WriteAndLoad(StandardModel()).ReturnVal, 0);
    // Expected interpolations recomputed in Python from the inverse-distance
    // rule (weight 1/max(0.1, dist)^3, dist in cm) on the values 1000 + 3i + 7j dm.
    CheckHeights({
        // Whole metres 120 and 340 at 10 m spacing: node (12, 34).
        {"on a node", 3500120.9, 5800340.2, 0, 127.4},
        {"between four nodes", 3500125.5, 5800345.5, 2, 127.97578335006357},
        {"corners in the tile to the north", 3500125.5, 5800995.5, 2, 133.1709488456133},
        {"east corners in the missing tile", 3500995.5, 5801500.5, 2, 164.77907001501697},
        {"node without data", 3500500.5, 5801300.5, 4, kUntouched},
        {"all four corners without data", 3500505.5, 5801300.5, 3, -11111.1},
        {"constant tile", 3501500.5, 5800500.5, 1, 42.0},
        {"no tile", 3502500.5, 5800500.5, 5, kUntouched},
        {"NaN easting", kNan, 5800500.5, 7, kUntouched},
        {"infinite northing", 3500125.5, kInf, 7, kUntouched},
        {"centimetres beyond int32", 3500125.5, 3e7, 7, kUntouched},
        {"far away, outside every tile", -2.1e7, -2.1e7, 5, kUntouched},
    });
}

TEST_F(PointHeight, APointOnACornerTakesPracticallyTheNode) {
    ASSERT_EQ(WriteAndLoad(StandardModel()).ReturnVal, 0);
    // Not on a node by the whole-metre test (130.5 m), yet 5 mm from node (13, 35).
    const Height h = HeightAt(3500129.995, 5800349.995);
    EXPECT_EQ(h.status, 2);
    EXPECT_NEAR(h.height, 128.4, 1e-6);
}

TEST_F(PointHeight, TileHeaderThatDoesNotMatchItsRecord) {
    Model m = StandardModel();
    m.tiles[0].headerKey = 35005899;
    ASSERT_EQ(WriteAndLoad(m).ReturnVal, 0);
    CheckHeights({
        {"on a node", 3500120.9, 5800340.2, 4, -11111.0},
        {"between four nodes", 3500125.5, 5800345.5, 3, -11111.1},
    });
}

TEST_F(PointHeight, NoModelAndNullPointers) {
    CheckHeights({{"no model", 3500120.9, 5800340.2, 6, kUntouched}});
    ASSERT_EQ(WriteAndLoad(StandardModel()).ReturnVal, 0);
    int status = -1;
    double height = kUntouched;
    pPunktHoehe(3500120.9, 5800340.2, nullptr, &status);
    pPunktHoehe(3500120.9, 5800340.2, &height, nullptr);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(height, kUntouched);
}

// Tiles keyed in zone 4 around Bessel (52°, 11°); the point's zone-3
// expression is re-zoned into zone 4 (central meridian 12° is nearer).
TEST_F(PointHeight, ZoneThreeAndZoneFourOfOnePointAgree) {
    const GeographicLib::TransverseMercator tm(6377397.15508, 0.0033427731818487984, 1.0);
    const double lat = 52.00013, lon = 11.00017;
    double x = 0.0, y = 0.0;
    tm.Forward(12.0, lat, lon, x, y);
    const double e4 = 4500000.0 + x, n4 = y;
    tm.Forward(9.0, lat, lon, x, y);
    const double e3 = 3500000.0 + x, n3 = y;
    // Away from whole metres, so re-zoning noise cannot move it onto a node.
    ASSERT_GT(std::fabs(e4 - std::round(e4)), 0.01);
    ASSERT_GT(std::fabs(n4 - std::round(n4)), 0.01);

    Model m;
    const int32_t eKm = static_cast<int32_t>(e4 / 1000), nKm = static_cast<int32_t>(n4 / 1000);
    for (int de = -1; de <= 1; ++de)
        for (int dn = -1; dn <= 1; ++dn)
            m.tiles.push_back(
                agency_model::GridTile((eKm + de) * 10000 + nKm + dn, 1000, [de, dn](int i, int j) {
                    return static_cast<int16_t>(500 + 11 * (i + 100 * de) + 5 * (j + 100 * dn));
                }));
    ASSERT_EQ(WriteAndLoad(m).ReturnVal, 0);
    const Height zone4 = HeightAt(e4, n4);
    const Height zone3 = HeightAt(e3, n3);
    EXPECT_EQ(zone4.status, 2);
    EXPECT_EQ(zone3.status, zone4.status);
    EXPECT_NEAR(zone3.height, zone4.height, 1e-6);
}

// Tile positions are formed in 64 bits: a tile near 3 GiB reads correctly.
TEST_F(PointHeight, DataFileBeyondTwoGigabytes) {
    Model m = StandardModel();
    const int64_t gib = int64_t(1) << 30;
    m.tiles[0].byte = 3 * gib;
    m.tiles[1].byte = 3 * gib + 40000;
    m.tiles[2].byte = 3 * gib + 80000;
    agency_model::Write(m, IndexPath());
    ASSERT_EQ(truncate(agency_model::DataPath(IndexPath()).c_str(), 3 * gib + gib / 2), 0);
    ASSERT_EQ(Load(IndexPath()).ReturnVal, 0);
    CheckHeights({
        {"on a node", 3500120.9, 5800340.2, 0, 127.4},
        {"between four nodes", 3500125.5, 5800345.5, 2, 127.97578335006357},
        {"corners in the tile to the north", 3500125.5, 5800995.5, 2, 133.1709488456133},
    });
}

// A negative tile position is a positioning failure, reported, with no value.
TEST_F(PointHeight, NegativeDataOffsetGivesNoValue) {
    agency_model::Write(StandardModel(), IndexPath());
    std::FILE* f = std::fopen(IndexPath().c_str(), "r+b");
    ASSERT_NE(f, nullptr);
    const unsigned char negative[4] = {0x00, 0x00, 0x00, 0x80};
    std::fseek(f, 16 + 12, SEEK_SET);  // DataOffset of the first tile record
    std::fwrite(negative, 1, 4, f);
    std::fclose(f);
    ASSERT_EQ(Load(IndexPath()).ReturnVal, 0);
    testing::internal::CaptureStderr();
    CheckHeights({
        {"on a node", 3500120.9, 5800340.2, 4, kUntouched},
        {"between four nodes", 3500125.5, 5800345.5, 3, -11111.1},
    });
    EXPECT_NE(testing::internal::GetCapturedStderr().find("ostavdgm.dll"), std::string::npos);
}

// Puts a tile record's DataOffset (2-byte units) into a written index.
void SetDataOffset(const std::string& indexPath, int record, uint32_t offset) {
    std::FILE* f = std::fopen(indexPath.c_str(), "r+b");
    ASSERT_NE(f, nullptr);
    const unsigned char bytes[4] = {
        static_cast<unsigned char>(offset), static_cast<unsigned char>(offset >> 8),
        static_cast<unsigned char>(offset >> 16), static_cast<unsigned char>(offset >> 24)};
    std::fseek(f, 16 * (record + 1) + 12, SEEK_SET);  // after the header record
    std::fwrite(bytes, 1, 4, f);
    std::fclose(f);
}

// A tile that lies beyond the end of the data file, wholly or in part, has no
// value there and says so; the bytes before the end still read.
TEST_F(PointHeight, TilesReachingPastTheEndOfTheDataFile) {
    // The standard data file: header, tile 35005800 at byte 16, tile
    // 35005801 at byte 20032 (each 16 + 20000 bytes), the constant tile.
    constexpr int64_t kNorthTile = 20032;
    // The inverse-distance mean of the two southern corners alone.
    const auto southOnly = [] {
        const double w1 = 1 / std::pow(std::hypot(550.0, 550.0), 3);
        const double w2 = 1 / std::pow(std::hypot(450.0, 550.0), 3);
        return (w1 * RampValue(12, 99) / 10.0 + w2 * RampValue(13, 99) / 10.0) / (w1 + w2);
    };
    const struct {
        const char* what;
        int64_t dataSize;    // the data file cut to this size; 0: as written
        uint32_t northTile;  // DataOffset of the northern tile; 0: as written
        std::vector<HeightCase> heights;
    } cases[] = {
        {"nodes cut after 500 of the north tile",
         kNorthTile + 16 + 1000,
         0,
         {{"node before the cut", 3500020.9, 5801340.2, 0, RampValue(2, 34) / 10.0},
          {"node after the cut", 3500120.9, 5801340.2, 4, kUntouched},
          {"north corners after the cut", 3500125.5, 5800995.5, 2, southOnly()},
          {"the south tile whole", 3500120.9, 5800340.2, 0, 127.4}}},
        {"cut inside the north tile's header",
         kNorthTile + 8,
         0,
         {{"node", 3500020.9, 5801340.2, 4, kUntouched},
          {"four corners in it", 3500125.5, 5801345.5, 3, -11111.1},
          {"north corners", 3500125.5, 5800995.5, 2, southOnly()}}},
        {"north tile offset past the end",
         0,
         0x7FFFFFF0u,
         {{"node", 3500020.9, 5801340.2, 4, kUntouched},
          {"four corners in it", 3500125.5, 5801345.5, 3, -11111.1},
          {"north corners", 3500125.5, 5800995.5, 2, southOnly()}}},
        {"north tile header in the last bytes, its nodes past the end",
         kNorthTile + 16,
         0,
         {{"node", 3500020.9, 5801340.2, 4, kUntouched},
          {"constant tile", 3501500.5, 5800500.5, 1, 42.0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        agency_model::Write(StandardModel(), IndexPath());
        if (c.dataSize)
            ASSERT_EQ(truncate(agency_model::DataPath(IndexPath()).c_str(), c.dataSize), 0);
        if (c.northTile) SetDataOffset(IndexPath(), 1, c.northTile);
        ASSERT_EQ(Load(IndexPath()).ReturnVal, 0);
        testing::internal::CaptureStderr();
        CheckHeights(c.heights);
        EXPECT_NE(
            testing::internal::GetCapturedStderr().find("ostavdgm.dll: unexpected end of file"),
            std::string::npos);
        pGitterEnde();
    }
}

// Between load and release heights may be asked from several threads: each
// gets what one thread alone gets, on the mapping and on the stream reads.
TEST_F(PointHeight, SeveralThreadsGetTheHeightsOfOne) {
    ASSERT_EQ(WriteAndLoad(StandardModel()).ReturnVal, 0);
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < 400; ++i)
        points.emplace_back(3500003.7 + 2.5 * i, 5800011.3 + 4.75 * i);  // both grid tiles
    std::vector<Height> alone;
    for (const auto& [e, n] : points) alone.push_back(HeightAt(e, n));

    std::vector<std::thread> threads;
    std::atomic<int> mismatches{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 20; ++round)
                for (std::size_t k = 0; k < points.size(); ++k) {
                    const std::size_t i = (k * 7 + t * 101) % points.size();
                    const Height h = HeightAt(points[i].first, points[i].second);
                    if (h.status != alone[i].status || h.height != alone[i].height) ++mismatches;
                }
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(mismatches.load(), 0);
}

// A spacing that forms no grid is a tile without values, never a division by 0.
TEST_F(PointHeight, SpacingThatFormsNoGrid) {
    for (int32_t spacing : {0, -1000, 200000}) {
        Model m = StandardModel();
        m.tiles[0].spacing = spacing;
        m.tiles[0].nodes.clear();
        ASSERT_EQ(WriteAndLoad(m).ReturnVal, 0);
        CheckHeights({{"on a node", 3500120.9, 5800340.2, 4, kUntouched},
                      {"between nodes", 3500125.5, 5800345.5, 4, kUntouched}});
    }
}

}  // namespace
