// The byte raster: cell lookup, its binary files and its C source.
#include "trafokern/raster_x.h"

#include <gtest/gtest.h>

#include <cmath>

#include "raster_test_support.h"

namespace {

using raster_test::Bytes;
using raster_test::Catch;
using raster_test::ReadFile;
using raster_test::Thrown;
using raster_test::WriteFile;

// Opens the record for the tests.
class TestRasterX : public CXRasterX {
  public:
    using CXRasterX::GetAsRaster;
};

const char kShort21[] =
    "CXRasterX Short Raster Version 2.1 46.000000 5.500000 3 2 0.500000 1.000000";
const char kCompressed21[] =
    "CXRasterX Compressed Raster Version 2.1 46.000000 5.500000 3 2 0.500000 1.000000";

// 3 cells along x by 2 rows at (46, 5.5), cells 0.5 by 1.
Bytes Geometry(const std::string& text, std::int32_t ny) {
    Bytes b;
    b.Text(text, 256).F64(46).F64(5.5).F64(0.5).F64(1).I32(ny);
    return b;
}

std::string ShortFile(const std::string& text, const std::string& cells) {
    return Geometry(text, 2).I32(3).I32(3).str() + cells;
}

Bytes CompressedFile(const std::string& text, std::int32_t ny = 2, std::int32_t nx = 3) {
    Bytes b = Geometry(text, ny);
    b.I32(nx);
    return b;
}

const std::string kCells("\x07\x07\x09\x09\x09\x07", 6);

class RasterX : public raster_test::TempDirTest {
  protected:
    // The values at the centres of the six cells.
    std::vector<double> Values() const {
        std::vector<double> values;
        for (double y : {6.0, 7.0})
            for (double x : {46.25, 46.75, 47.25}) values.push_back(m_raster.GetValue(x, y));
        return values;
    }
    int Read(const std::string& bytes, long offset = 0) {
        WriteFile(Path("r.bin"), bytes);
        wxFileName name(Path("r.bin"));
        return m_raster.ReadRasterBinShort(name, offset);
    }
    // The example raster in place, without the reader.
    void SetExample() {
        m_raster.GetAsRaster() = AsRaster<unsigned char>(46, 5.5, 3, 2, 0.5, 1);
        m_raster.GetAsRaster().cells.assign(kCells.begin(), kCells.end());
    }
    TestRasterX m_raster;
};

const std::vector<double> kValues = {7, 7, 9, 9, 9, 7};

TEST_F(RasterX, ReadsEachBinaryForm) {
    EXPECT_EQ(Read(ShortFile(std::string("Crasterx Short Raster Version 2.0"), kCells)), 306);
    EXPECT_EQ(Values(), kValues);
    EXPECT_EQ(m_raster.GetWidhtX(), 0.5);
    EXPECT_EQ(m_raster.GetWidhtY(), 1);

    EXPECT_EQ(Read("0123456789" + ShortFile(kShort21, kCells), 10), 316);
    EXPECT_EQ(Values(), kValues);

    const std::string runs = Bytes().I32(2).U8(7).I32(3).U8(9).I32(1).U8(7).str();
    EXPECT_EQ(Read(CompressedFile(kCompressed21).str() + runs), 296 + 15);
    EXPECT_EQ(Values(), kValues);

    // Cells beyond the raster are dropped, cells the short file lacks keep 0.
    EXPECT_EQ(Read(CompressedFile(kCompressed21).str() + Bytes().I32(2).U8(7).I32(9).U8(4).str()),
              296 + 10);
    EXPECT_EQ(Values(), (std::vector<double>{7, 7, 4, 4, 4, 4}));
    EXPECT_EQ(Read(ShortFile(kShort21, kCells.substr(0, 4))), 304);
    EXPECT_EQ(Values(), (std::vector<double>{7, 7, 9, 9, 0, 0}));

    wxFileName missing(Path("missing.bin"));
    EXPECT_EQ(m_raster.ReadRasterBinShort(missing, 0), 0);
}

TEST_F(RasterX, BadFilesFailAndLeaveTheRasterAsItWas) {
    const std::string runs = Bytes().I32(2).U8(7).I32(3).U8(9).I32(1).U8(7).str();
    const std::string unknown = "unknown format in autostate bin file ";
    const std::string version = "unknown format version in autostate bin file ";
    const std::string num0 = "error reading compressed autostate bin file: num=0";
    struct Case {
        const char* name;
        std::string bytes;
        int code;
        std::string message;
    };
    const Case cases[] = {
        {"unknown text", ShortFile("CXRasterY Short Raster Version 2.1", kCells), 12, unknown},
        {"2.1 in the old text", ShortFile("Crasterx Short Raster Version 2.1", kCells), 13,
         version},
        {"2.0 in the new text", ShortFile("CXRasterX Short Raster Version 2.0", kCells), 13,
         version},
        {"compressed 2.0", CompressedFile("CXRasterX Compressed Raster Version 2.0").str() + runs,
         14, "unknown compressed format version in autostate bin file "},
        {"run of 0", CompressedFile(kCompressed21).str() + Bytes().I32(2).U8(7).I32(0).U8(1).str(),
         14, num0},
        {"negative run", CompressedFile(kCompressed21).str() + Bytes().I32(-5).U8(7).str(), 14,
         num0},
        {"runs end early", CompressedFile(kCompressed21).str() + runs.substr(0, 10), 14, num0},
        {"run cut in two", CompressedFile(kCompressed21).str() + runs.substr(0, 12), 14, num0},
        {"text cut short", std::string(kShort21), 12, unknown},
        {"row counts missing", Geometry(kShort21, 5).I32(3).str(), 12, unknown},
        {"negative rows", Geometry(kShort21, -1).str(), 1103, "not enough memory"},
        {"cells overflow", CompressedFile(kCompressed21, 100000, 100000).str(), 1103,
         "not enough memory"},
        {"negative columns", CompressedFile(kCompressed21, 2, -3).str(), 1103, "not enough memory"},
        // 297 bytes that once gave a raster whose short form took 1.6 GB.
        {"no cells along x", CompressedFile(kCompressed21, 400000000, 0).str() + "\x07", 12,
         unknown},
        {"no rows, compressed", CompressedFile(kCompressed21, 0, 3).str() + runs, 12, unknown},
        {"no rows, short", Geometry(kShort21, 0).str() + kCells, 12, unknown},
        {"rows of no cells, short", Geometry(kShort21, 2).I32(0).I32(0).str(), 12, unknown},
    };
    SetExample();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(Path("r.bin"), c.bytes);
        wxFileName name(Path("r.bin"));
        const Thrown thrown = Catch([&] { m_raster.ReadRasterBinShort(name, 0); });
        EXPECT_EQ(thrown.code, c.code);
        EXPECT_EQ(thrown.message, c.message);
        EXPECT_EQ(Values(), kValues);
    }
}

TEST_F(RasterX, WritersGiveTheHandAssembledBytes) {
    // The first cell is not 0: the runs start with it.
    SetExample();
    const std::string shortBytes = ShortFile(kShort21, kCells);
    const std::string compressed =
        CompressedFile(kCompressed21).str() + Bytes().I32(2).U8(7).I32(3).U8(9).I32(1).U8(7).str();
    wxFileName name(Path("s.bin"));
    EXPECT_EQ(m_raster.SaveRasterBinShort(name, 0), 0);
    EXPECT_EQ(ReadFile(Path("s.bin")), shortBytes);
    EXPECT_EQ(m_raster.SaveRasterBinCompressed(Path("c.bin").c_str(), 0), 0);
    EXPECT_EQ(ReadFile(Path("c.bin")), compressed);
    // An existing file is replaced, the data start at the offset.
    EXPECT_EQ(m_raster.SaveRasterBinShort(Path("c.bin").c_str(), 4), 0);
    EXPECT_EQ(ReadFile(Path("c.bin")), std::string(4, '\0') + shortBytes);

    TestRasterX back;
    wxFileName compressedName(Path("c2.bin"));
    ASSERT_EQ(m_raster.SaveRasterBinCompressed(compressedName, 0), 0);
    EXPECT_EQ(back.ReadRasterBinShort(compressedName, 0), static_cast<int>(compressed.size()));
    EXPECT_EQ(back.GetAsRaster().cells, m_raster.GetAsRaster().cells);
    EXPECT_EQ(back.GetAsRaster().nx, 3);
    EXPECT_EQ(back.GetAsRaster().ny, 2);

    wxFileName unwritable(Path("missing/s.bin"));
    EXPECT_EQ(m_raster.SaveRasterBinShort(unwritable, 0), -1);
    EXPECT_EQ(m_raster.SaveRasterBinCompressed(unwritable, 0), -1);
    EXPECT_EQ(m_raster.SaveRasterCsourceCompressed(unwritable, 0), -1);
}

TEST_F(RasterX, CSourceListsTheRuns) {
    SetExample();
    wxFileName name(Path("autostate_de.cpp"));
    EXPECT_EQ(m_raster.SaveRasterCsourceCompressed(name, 0), 0);
    EXPECT_EQ(ReadFile(Path("autostate_de.cpp")),
              "//\n"
              "// file--id: $autostate_de $\n"
              "// proposed name: veskar_xsrc\\autostate_de_data.cpp\n"
              "//\n"
              "// automatically generated C-Source. Do not edit!\n"
              "//\n"
              "\n"
              "// Raster Data for \"CXRasterX Compressed Raster Version 2.1\" format\n"
              "\n"
              "#define InternalOriginX\t46.000000000\n"
              "#define InternalOriginY\t5.500000000\n"
              "#define InternalWidthX\t0.500000000\n"
              "#define InternalWidthY\t1.000000000\n"
              "#define InternalCountX\t3\n"
              "#define InternalCountY\t2\n"
              "\n"
              "// Raster Data follows:\n"
              "#define INTERNAL_RASTER_DATA_VALUES \\\n"
              "\t\t{        2,\t 7 },\t\t/* idx from        0 to        1 */ \\\n"
              "\t\t{        3,\t 9 },\t\t/* idx from        2 to        4 */ \\\n"
              "\t\t{        1,\t 7 }\t\t/* idx from        5 to        5 */\n"
              "// End of Raster Data\n"
              "\n");
}

TEST_F(RasterX, CellsPositionsAndValues) {
    SetExample();
    EXPECT_EQ(m_raster.GetIndex(46.0, 5.5), 0);
    EXPECT_EQ(m_raster.GetIndex(47.4, 6.9), 5);
    EXPECT_EQ(m_raster.GetIndex(47.5, 6), -1);
    EXPECT_EQ(m_raster.GetIndex(46, 7.5), -1);
    EXPECT_EQ(m_raster.GetIndex(NAN, 6), -1);
    EXPECT_EQ(m_raster.GetIndex(46, INFINITY), -1);
    EXPECT_EQ(m_raster.GetValue(48, 6), -1);

    struct Case {
        double value;
        int result;
        double stored;
    };
    // The integer part's low 8 bits; a value that is not finite is refused.
    const Case cases[] = {{300.7, 0, 44}, {-1, 0, 255}, {-0.5, 0, 0},
                          {1e20, 0, 0},   {NAN, -1, 0}, {INFINITY, -1, 0}};
    for (const Case& c : cases) {
        m_raster.SetValue(46.25, 6, 0);
        EXPECT_EQ(m_raster.SetValue(46.25, 6, c.value), c.result) << c.value;
        EXPECT_EQ(m_raster.GetValue(46.25, 6), c.stored) << c.value;
    }
    EXPECT_EQ(m_raster.SetValue(45, 6, 1), -1);

    double x = 0;
    double y = 0;
    int row = -1;
    int col = -1;
    EXPECT_EQ(m_raster.GetCoordinatesFromIndex(6, &x, &y), -1);
    EXPECT_EQ(m_raster.GetCoordinatesFromIndex(-1, &x, &y), -1);
    EXPECT_EQ(m_raster.GetCoordinatesFromIndex(3, &x, &y), 0);
    EXPECT_EQ(x, 46);
    EXPECT_EQ(y, 6.5);
    EXPECT_EQ(m_raster.GetCoordinatesIndicesFromIndex(5, &row, &col, &x, nullptr), 0);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(x, 47);
    EXPECT_EQ(m_raster.GetCoordinatesFromIndices(7, -1, &x, &y), 0);
    EXPECT_EQ(x, 49.5);
    EXPECT_EQ(y, 4.5);
}

TEST_F(RasterX, EmptyAndCopiedRasters) {
    CXRasterX empty;
    EXPECT_EQ(empty.GetIndex(0, 0), -1);
    EXPECT_EQ(empty.GetCoordinatesFromIndex(0, nullptr, nullptr), -1);

    SetExample();
    TestRasterX copy(m_raster);
    copy.SetValue(46.25, 6, 1);
    EXPECT_EQ(m_raster.GetValue(46.25, 6), 7);
    copy = m_raster;
    EXPECT_EQ(copy.GetValue(46.25, 6), 7);
}

}  // namespace
