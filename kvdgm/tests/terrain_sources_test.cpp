// The height sources: SRTM3 tiles, SRTM-named grid tiles, BT tiles and the
// Duesseldorf grid, on analytic fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "ddorf_grid.h"
#include "ddorf_table.h"
#include "fixtures.h"
#include "grid_tiles.h"
#include "message_error.h"
#include "srtm3_tiles.h"

namespace kvdgm {
namespace {

using kvdgm_fixtures::ScratchDir;
using kvdgm_fixtures::SrtmBytes;
using kvdgm_fixtures::SrtmField;
using kvdgm_fixtures::WriteBytes;

// A tile has 1201 nodes per side but only 1200 intervals to the degree, because its border nodes
// lie on both edges.
constexpr double kSrtm3Step = 1.0 / 1200;  // degrees

// A point of tile N52E009 at node coordinates x (east), y (north).
struct NodePoint {
    double x, y;
    double expected;
    const char* what;
};

// Checks the source's heights at the points of tile N52E009 with node
// spacing step (degrees): each as expected within tolerance, no status bits.
template <std::size_t N>
void ExpectHeights(DgmTileInterface& source, double step, const NodePoint (&cases)[N],
                   double tolerance) {
    for (const NodePoint& c : cases) {
        // Cleared for each point, so that a bit raised at one point cannot show up at the next.
        int status = 0;
        const double h = source.Height(52 + c.y * step, 9 + c.x * step, &status);
        EXPECT_NEAR(h, c.expected, tolerance) << c.what;
        EXPECT_EQ(status, 0) << c.what;
    }
}

// The expected heights follow 100 + x + 2y, for example 100 + 785.1852 + 2 * 148.1472 = 1181.4796.
// Interpolation between nodes reproduces such a linear field exactly, so a wrong node or weight
// shows up. The snap cases rely on the tight tolerance: without the snap, x = 600.0004 would give
// 1900.0004 instead of 1900.
TEST(Srtm3Tiles, AnalyticField) {
    ScratchDir dir;
    WriteBytes(dir.File("N52E009.hgt"), SrtmBytes(1201, SrtmField));
    Srtm3Tiles tiles(dir.path().string(), 12);
    const NodePoint cases[] = {
        {600, 600, 1900, "node (600, 600)"},
        {785.1852, 148.1472, 1181.4796, "(52.123456, 9.654321)"},
        {10.5, 20.5, 151.5, "mid-cell"},
        {600.0004, 600, 1900, "0.0004 east snaps to the column"},
        {1199.9995, 600, 2500, "0.9995 east of column 1199 uses column 1200"},
        {600, 300.9995, 1302, "0.9995 north snaps to the next row"},
        {0, 0, 100, "south-west node"},
    };
    ExpectHeights(tiles, kSrtm3Step, cases, 1e-9);
    int status = 0;
    EXPECT_NEAR(tiles.Height(52.123456, 9.654321, &status), 1181.4796, 1e-9);
}

TEST(Srtm3Tiles, VoidsCountOnlyWhereRead) {
    ScratchDir dir;
    WriteBytes(dir.File("N52E009.hgt"), SrtmBytes(1201, [](int i, int j) {
                   return (i == 601 && j == 600) || (i == 700 && j == 701) ? -32768
                                                                           : SrtmField(i, j);
               }));
    Srtm3Tiles tiles(dir.path().string(), 12);
    // A void contributes nothing and the other weights are not scaled up to replace it. At x =
    // 600.5 the height is therefore 0.5 * 1900 = 950 with status 0x01, not a value near 1900. A
    // void whose weight is zero leaves both height and status untouched.
    const struct {
        double x, y;
        double expected;
        int status;
    } cases[] = {
        {600, 600, 1900, 0},              // void east, unread
        {600.0004, 600, 1900, 0},         // still unread after the snap
        {700, 700, 100 + 700 + 1400, 0},  // void north, unread
        {600.5, 600, 0.5 * 1900, 0x01},   // void read with weight 0.5
        {700, 700.5, 0.5 * 2200, 0x01},   // void north with weight 0.5
    };
    for (const auto& c : cases) {
        int status = 0;
        const double h = tiles.Height(52 + c.y * kSrtm3Step, 9 + c.x * kSrtm3Step, &status);
        EXPECT_NEAR(h, c.expected, 1e-8) << c.x << " " << c.y;
        EXPECT_EQ(status, c.status) << c.x << " " << c.y;
    }
}

TEST(Srtm3Tiles, TileFilesAndLongitudes) {
    ScratchDir dir;
    for (const char* name : {"N10W170.hgt", "N52W001.hgt", "S01E010.hgt"})
        WriteBytes(dir.File(name), SrtmBytes(1201, SrtmField));
    Srtm3Tiles tiles(dir.path().string(), 12);
    // Tiles are named by their south-west corner, so negative coordinates round down, not towards
    // zero: latitude -0.5 belongs to S01 at node row 600, and longitude -0.5 to W001 at column
    // 600. Longitude 190.5 becomes -169.5 and gives the same height.
    const struct {
        double lat, lon, expected;
    } cases[] = {
        {10.5, 190.5, 100 + 600 + 1200},  // 190 reads W170
        {10.5, -169.5, 100 + 600 + 1200},
        {52.5, -0.5, 100 + 600 + 1200},  // W001
        {-0.5, 10.25, 100 + 300 + 1200},
    };
    for (const auto& c : cases) {
        int status = 0;
        EXPECT_NEAR(tiles.Height(c.lat, c.lon, &status), c.expected, 1e-9) << c.lat << " " << c.lon;
        EXPECT_EQ(status, 0) << c.lat << " " << c.lon;
    }
    int status = 0;
    EXPECT_THROW(tiles.Height(NAN, 9, &status), std::range_error);  // no integer from NaN
    // A latitude whose tile key would overflow is out of range, not undefined.
    EXPECT_THROW(tiles.Height(-5.9e8, 9, &status), std::range_error);
    // Longitude 190.5 is folded to the west above, but one this large is refused.
    EXPECT_THROW(tiles.Height(52, 3e6, &status), std::range_error);
}

TEST(Srtm3Read, OutsideTheTileAndBadFiles) {
    ScratchDir dir;
    WriteBytes(dir.File("N52E009.hgt"), SrtmBytes(1201, SrtmField));
    // The constructor only fixes the corner and the name; heights need Open first, and until then
    // the status is 0x04.
    Srtm3Read tile(52, 9);
    EXPECT_EQ(tile.name(), "N52E009.hgt");
    int status = 0;
    EXPECT_EQ(tile.Height(52.5, 9.5, &status), 0);
    EXPECT_EQ(status, 0x04);  // not mapped yet
    tile.Open(dir.File("N52E009.hgt"));
    status = 0;
    EXPECT_EQ(tile.Height(53.5, 9.5, &status), 0);
    EXPECT_EQ(status, 0x02);
    status = 0;
    // Node indices run from 0 to 1200, so 1201 is the first one outside.
    EXPECT_EQ(tile.Node(1201, 0, &status), 0);
    EXPECT_EQ(status, 0x02);

    // One 16-bit height short: a full tile has 1201 * 1201 * 2 = 2884802 bytes.
    WriteBytes(dir.File("N53E009.hgt"), std::string(2884800, '\0'));
    // The error text is also printed to standard error. The capture must start before Open and be
    // collected after the catch, where the comparison shows that the line was printed exactly
    // once.
    testing::internal::CaptureStderr();
    try {
        Srtm3Read(53, 9).Open(dir.File("N53E009.hgt"));
        ADD_FAILURE() << "accepted";
    } catch (const message_error& e) {
        EXPECT_STREQ(e.what(), "SRTM3 bad file size !");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Exception: SRTM3 bad file size !\n");
}

TEST(DefaultDirectory, FromTheEnvironment) {
    // An empty TARVO_SRTM3_PATH counts as unset. The fallback adds a slash only when the global
    // directory is not empty and does not already end in a slash or backslash, so an empty one
    // gives a relative path.
    const struct {
        const char *srtm3, *global, *expected;
    } cases[] = {
        {"/data/srtm", "/opt/tarvo", "/data/srtm"},
        {"", "/opt/tarvo", "/opt/tarvo/components/kvdgm/srtm3"},
        {nullptr, "/opt/tarvo/", "/opt/tarvo/components/kvdgm/srtm3"},
        {nullptr, "C:\\tarvo\\", "C:\\tarvo\\components/kvdgm/srtm3"},
        {nullptr, "", "components/kvdgm/srtm3"},
        {nullptr, nullptr, "components/kvdgm/srtm3"},
    };
    for (const auto& c : cases) {
        for (const auto& [name, value] :
             {std::pair{"TARVO_SRTM3_PATH", c.srtm3}, {"TARVO_GLOBAL_DIR", c.global}}) {
            // Null stands for an absent variable, which must be removed explicitly because the
            // previous case may have set it.
            if (value)
                setenv(name, value, 1);
            else
                unsetenv(name);
        }
        EXPECT_EQ(Srtm3Tiles("", 12).directory(), c.expected);
        EXPECT_EQ(SrtmGridTiles("", 12).directory(), c.expected);
    }
    // The environment belongs to the whole process, so the values of the last cases must not reach
    // later tests.
    unsetenv("TARVO_SRTM3_PATH");
    unsetenv("TARVO_GLOBAL_DIR");
}

TEST(SrtmGridTiles, AnalyticFieldAndUnreadNodes) {
    ScratchDir dir;
    // 30" spacing; voids at (11, 20) and (40, 51) are never weighted below.
    WriteBytes(dir.File("N52E009.hgt"), SrtmBytes(121, [](int i, int j) {
                   // The void at (11, 20) is the east neighbour of the point (10.00005, 20), and
                   // the one at (40, 50) the west neighbour of (40.99995, 50). Both points pass
                   // only if the snap leaves the void unread.
                   return (i == 11 && j == 20) || (i == 40 && j == 50) ? -32768 : SrtmField(i, j);
               }));
    SrtmGridTiles tiles(dir.path().string(), 12);
    const double step = 1.0 / 120;
    // The snap is narrower than in Srtm3Tiles: a fraction of 0.0004 is kept here but dropped
    // there.
    const NodePoint cases[] = {
        {60, 60, 280, "node"},
        {30.5, 70.25, 100 + 30.5 + 140.5, "mid-cell"},
        {10.00005, 20, 100 + 10 + 40, "fraction 0.00005 snaps to the west column"},
        {40.99995, 50, 100 + 41 + 100, "fraction 0.99995 uses the east column only"},
        {33.0004, 40, 100 + 33.0004 + 80, "fraction 0.0004 is kept"},
    };
    ExpectHeights(tiles, step, cases, 1e-7);
    int status = 0;
    // Half-way to the void at (11, 20), only the west node counts: 0.5 * (100 + 10 + 40) = 75.
    EXPECT_NEAR(tiles.Height(52 + 20 * step, 9 + 10.5 * step, &status), 0.5 * 150, 1e-7);
    EXPECT_EQ(status, 1);
    status = 0;
    // The directory has no N53E009 tile, which gives height 0 and status 0x08.
    EXPECT_EQ(tiles.Height(53.5, 9.5, &status), 0);
    EXPECT_EQ(status, 0x08);
}

TEST(DDorfGrid, QuotedNodesAndEdges) {
    DDorfGrid grid;
    // Bessel (x longitude, y latitude) to the ETRS89 point that reaches it.
    // The grid converts at ellipsoidal height 0, so the Bessel height is chosen
    // to give that height on the ETRS89 side.
    auto height = [&](double x, double y, int& status) {
        // A Bessel height of 0 turns into h on the ETRS89 side. The shift hardly varies over so
        // small a height, so starting from -h ends close to 0.
        const double h = grid.projection().Inverse({x, y, 0}).h;
        const koord<double> etrs = grid.projection().Inverse({x, y, -h});
        return grid.Height(etrs.x, etrs.y, &status);
    };
    const double x0 = 6.666666666666667;
    // Columns are 1/60 degree apart and rows 0.01 degree. The offset of 1e-9 keeps edge points
    // inside the grid despite rounding in the conversion, and changes the height by less than the
    // tolerance of 1e-6.
    const struct {
        double x, y, expected;
        const char* what;
    } cases[] = {
        {x0 + 1e-9, 51.1 + 1e-9, 54.568, "south-west node"},
        {x0 + 0.5 / 60, 51.1 + 1e-9, 56.331, "half-way along row 0"},
        {x0 + 7.0 / 60, 51.11, 42.342, "row 1, column 7"},
        {x0 + 0.5 / 60, 51.105, (54.568 + 58.094 + 52.824 + 57.709) / 4, "mid-cell"},
    };
    for (const auto& c : cases) {
        int status = 0;
        EXPECT_NEAR(height(c.x, c.y, status), c.expected, 1e-6) << c.what;
        EXPECT_EQ(status, 0) << c.what;
    }
    // The points lie just beyond the north edge, just beyond the east edge at x0 + 20/60, and west
    // of x0.
    for (const auto& [x, y] :
         {std::pair{x0 + 0.1, 51.4 + 1e-9}, {x0 + 1.0 / 3 + 1e-9, 51.2}, {6.6, 51.2}}) {
        int status = 0;
        EXPECT_EQ(height(x, y, status), 0) << x << " " << y;
        EXPECT_EQ(status, 0x01) << x << " " << y;
    }
}

TEST(DDorfGrid, TableBounds) {
    const double* t = ddorf_nhn();
    const auto [lo, hi] = std::minmax_element(t, t + kDdorfColumns * kDdorfRows);
    EXPECT_EQ(*lo, 27.774);
    EXPECT_EQ(*hi, 207.793);
    EXPECT_EQ(t[0], 54.568);
    EXPECT_EQ(t[7], 42.714);
    // The table is stored row by row from the south-west with 21 columns: index 21 starts row 1,
    // and 28 = 21 + 7 is the node at row 1, column 7 that DDorfGrid is tested on above.
    EXPECT_EQ(t[21], 52.824);
    EXPECT_EQ(t[28], 42.342);
}

}  // namespace
}  // namespace kvdgm
