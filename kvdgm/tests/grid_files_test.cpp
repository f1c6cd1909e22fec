// BT and SRTM-named grid files: header checks, reading, writing, and the
// grid position every reader uses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "bt_header.h"
#include "fixtures.h"
#include "grid_file_bt.h"
#include "grid_file_srtm3.h"
#include "kvdgm_ex.h"
#include "message_error.h"
#include "process_utm.h"

namespace kvdgm {
namespace {

using kvdgm_fixtures::BtBytes;
using kvdgm_fixtures::BtField;
using kvdgm_fixtures::BtTile;
using kvdgm_fixtures::ScratchDir;
using kvdgm_fixtures::SrtmBytes;
using kvdgm_fixtures::SrtmField;
using kvdgm_fixtures::WriteBytes;

struct Refusal {
    int code;
    std::string text;
};

// Catches kvdgm_ex; an unrelated exception type passes through and fails the test. Code 0 stands
// for a call that returned.
template <class F>
Refusal RefusalOf(F f) {
    try {
        f();
    } catch (const kvdgm_ex& e) {
        return {e.code(), e.what()};
    }
    return {0, "(accepted)"};
}

// A bad marker or field value gives -20, an unsupported projection -21. The units show both: 2 is
// refused with -20, -1 with -21.
TEST(BtHeader, MalformedFilesAreRefused) {
    ScratchDir dir;
    struct Case {
        const char* what;
        void (*change)(BtTile&);
        int code;
        const char* text;
    } cases[] = {
        {"marker", [](BtTile& t) { t.marker[6] = 'x'; }, -20, "BT error, wrong filetype ?"},
        {"data size 3", [](BtTile& t) { t.datasize = 3; }, -20, "BT error, wrong _datasize"},
        {"float flag 2", [](BtTile& t) { t.floatflag = 2; }, -20, "BT error, wrong _floatflag"},
        {"units 2", [](BtTile& t) { t.units = 2; }, -20, "BT error, wrong _horunits"},
        {"one column", [](BtTile& t) { t.columns = 1; }, -20, "BT error, cols < 2 || rows < 2"},
        {"one row", [](BtTile& t) { t.rows = 1; }, -20, "BT error, cols < 2 || rows < 2"},
        {"projection 2", [](BtTile& t) { t.projection = 2; }, -21,
         "BT file, unsupported projection parameter !"},
        {"units -1", [](BtTile& t) { t.units = -1; }, -21,
         "BT file, unsupported projection parameter !"},
    };
    for (const Case& c : cases) {
        // Each case spoils one field of a fresh default tile, so the text names the check that
        // caught it.
        BtTile tile;
        c.change(tile);
        const std::string path = dir.File("N3250570.bt");
        // A bare header is enough: the fields are judged before the missing values could matter.
        WriteBytes(path, kvdgm_fixtures::BtHeaderBytes(tile));
        const Refusal r = RefusalOf([&] { ReadBTHeader(path); });
        EXPECT_EQ(r.code, c.code) << c.what;
        EXPECT_EQ(r.text, c.text) << c.what;
        // The reader reports it and gives no file.
        testing::internal::CaptureStderr();
        // A refused header turns into one message and a null result; a wrong total size, tested
        // further down, throws message_error instead.
        EXPECT_EQ(ReadGridFileBT(path, false), nullptr) << c.what;
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Exception: " + std::string(c.text) + "\n");
    }
    const std::string short_file = dir.File("short.bt");
    WriteBytes(short_file, std::string(255, 'b'));
    const Refusal r = RefusalOf([&] { ReadBTHeader(short_file); });
    EXPECT_EQ(r.code, -3);
    EXPECT_EQ(r.text, "BT file, bad file size !");
    const Refusal missing = RefusalOf([&] { ReadBTHeader(dir.File("none.bt")); });
    EXPECT_EQ(missing.code, -2);
    EXPECT_EQ(missing.text, "Failed opening file '" + dir.File("none.bt") + "'");
}

TEST(BtHeader, AcceptsAnyVersionScaleZeroAndExternalProjection) {
    ScratchDir dir;
    BtTile tile;
    std::memcpy(tile.marker, "binterr9.9", 10);
    tile.scale = 0;
    tile.external = 1;
    WriteBytes(dir.File("t.bt"), BtBytes(tile, BtField));
    testing::internal::CaptureStderr();
    const auto file = ReadGridFileBT(dir.File("t.bt"), false);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "WARNING: GridFileBT, ignoring external projection file !!!\n");
    ASSERT_NE(file, nullptr);
    int status = 0;
    // Scale 0 counts as 1: 1000 + 3 * 1 + 7 * 2 = 1017, compared exactly.
    EXPECT_EQ(file->GetValue(1, 2, &status), 1017);  // unscaled
    EXPECT_EQ(status, 0);
}

// columns * rows * 4 is 2^34: in 32 bits the size wraps to 256 and a bare
// header would pass for the whole file.
TEST(BtHeader, SizeThatWrapsIn32BitsIsRefused) {
    ScratchDir dir;
    BtTile tile;
    // The file on disk has 256 bytes, against the 2^34 + 256 its header calls for, so the size
    // must be computed in 64 bits.
    tile.columns = tile.rows = 65536;
    tile.datasize = 4;
    WriteBytes(dir.File("wrap.bt"), kvdgm_fixtures::BtHeaderBytes(tile));
    testing::internal::CaptureStderr();
    try {
        ReadGridFileBT(dir.File("wrap.bt"), false);
        ADD_FAILURE() << "accepted";
    } catch (const message_error& e) {
        EXPECT_STREQ(e.what(), "BT file, bad file size !");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Exception: BT file, bad file size !\n");
}

TEST(BtFile, ValuesAndNoData) {
    ScratchDir dir;
    struct Case {
        std::int16_t datasize, floatflag;
        std::int32_t nodata;
    } cases[] = {{2, 0, -32768}, {4, 0, INT32_MIN}};
    for (const Case& c : cases) {
        BtTile tile;
        tile.datasize = c.datasize;
        tile.floatflag = c.floatflag;
        WriteBytes(dir.File("t.bt"), BtBytes(tile, [&](int i, int j) {
                       return i == 5 && j == 6 ? c.nodata : BtField(i, j);
                   }));
        const auto file = ReadGridFileBT(dir.File("t.bt"), false);
        ASSERT_NE(file, nullptr);
        int status = 0;
        // Column 100 is the last one; 1000 + 3 * 100 + 7 * 3 = 1321 is scaled to 132.1. The
        // tolerance covers the scale stored as float, where 0.1 is inexact.
        EXPECT_NEAR(file->GetValue(100, 3, &status), 0.1 * (1000 + 300 + 21), 1e-4);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(file->GetValue(5, 6, &status), 0);
        EXPECT_EQ(status, 1);
        // Columns run from 0 to 100, so 101 is the first index outside; it throws rather than
        // setting a status bit.
        EXPECT_THROW(file->GetValue(101, 0, &status), std::range_error);
    }
}

TEST(BtFile, FloatFlagWithTwoByteValuesFailsOnEveryRead) {
    ScratchDir dir;
    BtTile tile;
    // The flag is valid by itself, so the header passes and the file opens; the clash with
    // two-byte values surfaces in GetValue.
    tile.floatflag = 1;
    WriteBytes(dir.File("t.bt"), BtBytes(tile, BtField));
    const auto file = ReadGridFileBT(dir.File("t.bt"), false);
    ASSERT_NE(file, nullptr);
    int status = 0;
    const Refusal r = RefusalOf([&] { file->GetValue(0, 0, &status); });
    EXPECT_EQ(r.code, -32);
    EXPECT_EQ(r.text, "BT file, internal error");
}

TEST(BtFile, WrittenTileReadsBack) {
    ScratchDir dir;
    const std::string path = dir.File("N3250570.bt");
    {
        // The inner scope ends the writer before the file is read back, so the bytes compared are
        // those of a finished file.
        GridFileBT file(ProcessUtm());
        // The zone sits in the millions of the easting: 32 and 500000. 100000 m at a spacing of
        // 1000 m makes 100 steps and thus 101 nodes per axis.
        file.SetupTile(32500000, 5700000, 100000, 1000);
        file.Open(path, true, true);
        // The last argument marks node (7, 8) as no data: its height 1077 is dropped and -32768
        // stored.
        for (int i = 0; i < 101; ++i)
            for (int j = 0; j < 101; ++j) file.SetValue(i, j, BtField(i, j), i == 7 && j == 8);
    }
    BtTile expected;
    // The written tile carries scale 1, where the fixture defaults to 0.1.
    expected.scale = 1;
    const std::string bytes = kvdgm_fixtures::ReadBytes(path);
    EXPECT_EQ(bytes.substr(0, 256), kvdgm_fixtures::BtHeaderBytes(expected));
    EXPECT_EQ(bytes, BtBytes(expected, [](int i, int j) {
                  return i == 7 && j == 8 ? -32768 : BtField(i, j);
              }));
    const auto file = ReadGridFileBT(path, false);
    ASSERT_NE(file, nullptr);
    int status = 0;
    EXPECT_EQ(file->GetValue(100, 100, &status), BtField(100, 100));
    EXPECT_EQ(status, 0);
    // A read-only mapping cannot be written.
    EXPECT_THROW(file->SetValue(0, 0, 1, false), kvdgm_ex);
}

TEST(SrtmGridFile, SizeAndNameAreChecked) {
    ScratchDir dir;
    // 121 x 121 two-byte nodes are an accepted square. One byte more breaks it, and two bytes are
    // a square of a single node, refused as well.
    const std::string tile = SrtmBytes(121, SrtmField);
    // The text without (2) means the name could not be parsed; (2) means a wrong letter or a
    // corner out of range, such as latitude 95 or longitude 180. Lower case and a missing
    // extension pass.
    struct Case {
        const char* name;
        std::string bytes;
        const char* text;  // before the quoted path; null: accepted
    } cases[] = {
        {"N52E009.hgt", tile, nullptr},
        {"n52e009.hgt", tile, nullptr},
        {"S01w001", tile, nullptr},
        {"N52E009.hgt", tile + "x", "Invalid file size '"},
        {"N52E009.hgt", std::string(2, '\0'), "Invalid file size '"},
        {"N5xE009.hgt", tile, "Invalid SRTM filename: '"},
        {"N52.hgt", tile, "Invalid SRTM filename: '"},
        {"X52E009.hgt", tile, "Invalid SRTM filename (2): '"},
        {"N52Q009.hgt", tile, "Invalid SRTM filename (2): '"},
        {"N95E009.hgt", tile, "Invalid SRTM filename (2): '"},
        {"N52E180.hgt", tile, "Invalid SRTM filename (2): '"},
    };
    for (const Case& c : cases) {
        // A directory per case keeps the repeated names apart, and its path is part of the
        // expected text.
        const ScratchDir one;
        const std::string path = one.File(c.name);
        WriteBytes(path, c.bytes);
        const Refusal r = RefusalOf([&] { ReadSrtmGridHeader(path); });
        if (!c.text) {
            EXPECT_EQ(r.code, 0) << c.name << ": " << r.text;
            continue;
        }
        EXPECT_EQ(r.code, -2) << c.name;
        EXPECT_EQ(r.text, c.text + path + "'") << c.name;
    }
    const Refusal missing = RefusalOf([&] { ReadSrtmGridHeader(dir.File("N52E009.hgt")); });
    EXPECT_EQ(missing.text, "Failed opening file '" + dir.File("N52E009.hgt") + "'");
}

TEST(SrtmGridFile, NameGivesTheCornerAndValuesReadNorthToSouth) {
    ScratchDir dir;
    WriteBytes(dir.File("s01w002.hgt"), SrtmBytes(121, SrtmField));
    const auto file = ReadGridFileSrtm3(dir.File("s01w002.hgt"), false);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->header().lat0, -1);
    EXPECT_EQ(file->header().lon0, -2);
    int status = 0;
    // 100 + 3 + 2 * 110 = 323; rows taken in the wrong order would give node (3, 10) instead,
    // which holds 123.
    EXPECT_EQ(file->GetValue(3, 110, &status), SrtmField(3, 110));
    // Latitude comes first. -1.25 lies 0.75 degrees east of -2, and -0.5 lies 0.5 degrees north of
    // -1; at 120 steps per degree that is 90 and 60.
    const GridPos<int> p = file->Position(-0.5, -1.25, 8.333e-7);
    EXPECT_EQ(p.i, 90);
    EXPECT_EQ(p.j, 60);
}

TEST(SrtmGridFile, WrittenTileReadsBack) {
    ScratchDir dir;
    const std::string path = dir.File("N52E009.hgt");
    {
        GridFileSrtm3 file;
        // A spacing of 30 arc seconds divides the degree into 3600 / 30 = 120 steps, so 121 nodes.
        file.SetupTile(52, 9, 30);
        file.Open(path, true, true);
        for (int i = 0; i < 121; ++i)
            for (int j = 0; j < 121; ++j) file.SetValue(i, j, SrtmField(i, j), false);
    }
    EXPECT_EQ(kvdgm_fixtures::ReadBytes(path), SrtmBytes(121, SrtmField));
    GridFileSrtm3 file;
    // 3600 is not a multiple of 7, so no whole number of steps would fill the degree.
    const Refusal r = RefusalOf([&] { file.SetupTile(52, 9, 7); });
    EXPECT_EQ(r.code, -2);
    EXPECT_EQ(r.text, "GridFileSrtm3: Invalid grid spacing requested");
}

// Fractions snap to 0 below nx * t for both axes, and to 1 within nx * t
// (x) or ny * t (y).
TEST(GridPosition, SnapUsesNxForBothZerosAndEdgesAreOutside) {
    // LLHProj makes longitude x and latitude y. An extent of 1200 x 600 over 1201 x 601 nodes
    // gives a step of 1, so coordinates equal node positions.
    Grid grid(std::make_shared<const LLHProj>());
    grid.SetGeometry(0, 0, 1200, 600);
    grid.SetSize(1201, 601);
    // nx * t is 0.0001201 and ny * t is 0.0000601; the small distances in the first three cases
    // lie between the two, so a swapped limit would show.
    const double t = 1e-7;
    struct Case {
        double x, y;  // in node steps
        int i, j;
        double fx, fy;
    } cases[] = {
        {10, 20.0001, 10, 20, 0, 0},         // 0.0001 < 1201 t
        {10, 20.99993, 10, 20, 0, 0.99993},  // 0.00007 is not < 601 t
        {10.99993, 20, 10, 20, 1, 0},        // but < 1201 t
        {10.5, 20.25, 10, 20, 0.5, 0.25},
    };
    for (const Case& c : cases) {
        // A fraction snapped to 1 leaves the index at 10, where Snap of the SRTM3 reader moves on
        // to the next node.
        const GridPos<int> p = grid.Position(c.y, c.x, t);
        EXPECT_EQ(p.i, c.i) << c.x << " " << c.y;
        EXPECT_EQ(p.j, c.j) << c.x << " " << c.y;
        EXPECT_NEAR(p.fx, c.fx, 1e-9) << c.x << " " << c.y;
        EXPECT_NEAR(p.fy, c.fy, 1e-9) << c.x << " " << c.y;
    }
    // The last node itself, x 1200 or y 600, counts as outside here, while Srtm3Read still accepts
    // its last node. NaN must be refused as well.
    for (const auto& outside : {std::pair{1200.0, 3.0}, {3.0, 600.0}, {-0.5, 3.0}, {NAN, 3.0}}) {
        try {
            grid.Position(outside.second, outside.first, t);
            ADD_FAILURE() << outside.first << " " << outside.second;
        } catch (const std::range_error& e) {
            EXPECT_STREQ(e.what(), "grid2d_it<> out of range");
        }
    }
}

}  // namespace
}  // namespace kvdgm
