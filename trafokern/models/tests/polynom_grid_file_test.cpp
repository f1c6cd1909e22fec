// The binary polynomial-grid file and the record behind it: files packed
// here byte by byte, round trips, chaining at offsets, damaged files.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "plane_test_support.h"
#include "polynom_grid_test_support.h"
#include "trafokern/polynom_grid_rows.h"
#include "wx_log_capture.h"

namespace {

using grid_test::GridFile;
using grid_test::SampleFile;
using grid_test::SampleValue;

// Goes from the highest byte down, shifting what it has by 8 each time: 02 01 00 00 gives 0x102,
// or 258. The caller keeps at + 4 within the string.
std::uint32_t U32(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

double F64(const std::string& bytes, std::size_t at) {
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | static_cast<unsigned char>(bytes[at + i]);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// Files live in a temporary directory of the fixture. Read and Written go through real files,
// because the grid takes a file name rather than a stream.
class PolynomGridFile : public ::testing::Test {
  protected:
    // Writes the bytes to grid.bin, replacing those of an earlier call, and returns what the
    // reader returns: the position after the grid, or 0 if the file cannot be opened.
    long Read(CXPolynomGridRows& grid, const std::string& bytes, long offset = 0) {
        wxFileName file(dir.Write("grid.bin", bytes));
        return grid.ReadPolInitFileRtcmBin(file, offset);
    }
    // The writer returns the position where it stopped, which for offset 0 must equal the file
    // size.
    std::string Written(CXPolynomGridRows& grid, const std::string& name = "out.bin") {
        wxFileName file(dir.Path(name));
        const long end = grid.WritePolInitFileRtcmBin(file, 0);
        const std::string bytes = ReadFile(dir.Path(name));
        EXPECT_EQ(end, static_cast<long>(bytes.size()));
        return bytes;
    }
    // The sample grid as the reader must have understood it.
    static void ExpectSample(CXPolynomGridRows& grid) {
        // An ASSERT that fails here leaves this function, not the test that called it.
        EXPECT_EQ(grid.GetId(), 77u);
        EXPECT_EQ(grid.GetNormierung(), 500);
        EXPECT_EQ(grid.GetXOrigin(), 5800000);
        EXPECT_EQ(grid.GetYOrigin(), 3500000);
        ASSERT_NE(grid.GetPolArt(), nullptr);
        EXPECT_EQ(grid.GetPolArt()->GetPolynomKind(), 1u);
        ASSERT_EQ(grid.GetPolynomListX().GetCount(), 6u);
        for (int r = 0; r < 2; ++r)
            for (int j = 0; j < 3; ++j) {
                // Cell centres: the width of 1000 is twice the normalisation of 500, so u and v
                // run from -1 to 1 across a cell. Each polynomial has its origin at the centre of
                // its cell.
                const double x = 5800000 + j * 1000 + 500;
                const double y = 3500000 + r * 1000 + 500;
                XPolynomRowList* rows[] = {&grid.GetRowsX(), &grid.GetRowsY(), &grid.GetRowsZ()};
                for (int c = 0; c < 3; ++c) {
                    SCOPED_TRACE(testing::Message() << r << " " << j << " " << c);
                    CXPolynom* p = grid.FindPolynom(x, y, *rows[c]);
                    ASSERT_NE(p, nullptr);
                    EXPECT_EQ(p->GetX0(), x);
                    EXPECT_EQ(p->GetY0(), y);
                    EXPECT_EQ(p->GetM(), 3);
                    EXPECT_EQ(p->GetNormierung(), 500);
                    // The file holds whole numbers in units of 0.001, so a stored 2100 comes back
                    // as 2.1.
                    for (int k = 0; k < 9; ++k)
                        EXPECT_DOUBLE_EQ(p->GetParameter()[k], SampleValue(c, r, j, k) * 0.001);
                }
            }
    }
    TempDir dir;
};

TEST_F(PolynomGridFile, WritesTheLayoutAndReadsItBack) {
    CXPolynomGridRows grid;
    // Nine cells with 3 x 3 polynomials. Coefficient 4 is 1.0005 throughout to show the rounding,
    // and the others depend on component, column, row and index, so a mix-up of any of these
    // changes the bytes.
    grid_test::Fill(grid, 5800000, 3500000, 500, grid_test::Block(3, 3), 3, 3,
                    [](int c, int col, int row, int k) {
                        return k == 4 ? 1.0005 : c * 10 + col + row * 0.1 - k * 0.25;
                    });
    grid.SetId(4711);
    const std::string bytes = Written(grid);
    // Header 38, two axes of 32, then three rows. A row has 12 bytes of its own and three cells of
    // 4 + 3 * 4 * 9 = 112, so the file is 102 + 3 * 348 = 1146 bytes long.
    ASSERT_EQ(bytes.size(), 38u + 2 * 32 + 3 * (12 + 3 * (4 + 3 * 4 * 9)));
    // The fields start at byte 2, right after the 16-bit version. The 4 is the highest order of a
    // 3 x 3 polynomial, 2 + 2.
    const std::uint32_t header[] = {4711, 0, 2, 2, 3, 4, 2};  // GetBitWidth(3) = 2
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[1], 0);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(U32(bytes, 2 + 4 * i), header[i]) << i;
    EXPECT_EQ(F64(bytes, 30), 0.004);
    for (int a = 0; a < 2; ++a) {
        const std::size_t at = 38 + 32 * a;
        EXPECT_EQ(F64(bytes, at), a == 0 ? 5800000 : 3500000);
        EXPECT_EQ(F64(bytes, at + 8), 0.0005);
        EXPECT_EQ(U32(bytes, at + 16), 1000u);  // cell width 1000 ...
        EXPECT_EQ(U32(bytes, at + 20), 1u);     // ... in units of 1
        // Width and unit are stored separately and multiplied by the reader. The field at 24 holds
        // the highest power, one less than the 3 that GetM returns.
        EXPECT_EQ(U32(bytes, at + 24), 2u);
        EXPECT_EQ(U32(bytes, at + 28), 1u);  // Chebyshev
    }
    // Skips header and axes (102 bytes) and the whole first row (12 + 3 * 112), which gives 450.
    const std::size_t row1 = 102 + 12 + 3 * 112;
    EXPECT_EQ(U32(bytes, row1), 1u);      // row id
    EXPECT_EQ(U32(bytes, row1 + 4), 0u);  // offset
    EXPECT_EQ(U32(bytes, row1 + 8), 3u);  // cells
    // Cell (2, 1): parent count, then X coefficients in units of 0.001;
    // 1.0005 / 0.001 + 0.5 stays below 1001.
    const std::size_t cell = row1 + 12 + 2 * 112;
    EXPECT_EQ(U32(bytes, cell), 0u);
    // Component 0, column 2, row 1: 2 + 0.1 - 0.25 k, in thousandths. The fifth entry would be
    // 1100 by that formula but holds the special 1.0005, stored as 1000.
    const std::int32_t x[] = {2100, 1850, 1600, 1350, 1000, 850, 600, 350, 100};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(static_cast<std::int32_t>(U32(bytes, cell + 4 + 4 * k)), x[k]) << k;

    CXPolynomGridRows back;
    EXPECT_EQ(Read(back, bytes), static_cast<long>(bytes.size()));
    EXPECT_EQ(back.GetId(), 4711u);
    EXPECT_EQ(back.GetXOrigin(), 5800000);
    EXPECT_EQ(back.GetYOrigin(), 3500000);
    EXPECT_EQ(back.GetNormierung(), 500);
    // The centre of column 2 and row 1: 5800000 + 2500 and 3500000 + 1500.
    CXPolynom* p = back.FindPolynom(5802500.0, 3501500.0, back.GetRowsX());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetX0(), 5802500);
    EXPECT_EQ(p->GetY0(), 3501500);
    for (int k = 0; k < 9; ++k) EXPECT_DOUBLE_EQ(p->GetParameter()[k], x[k] * 0.001) << k;
    // The statistics are ready after reading.
    SPolyStatVal3D stats{};
    back.GetPolyStatValues(&stats);
    EXPECT_EQ(stats.nZ, 5u);
}

TEST_F(PolynomGridFile, BothVersionsReadToTheSameGridAndRewriteIdentically) {
    const std::string v2 = SampleFile(2).Bytes();
    const std::string v1 = SampleFile(1).Bytes();
    ASSERT_EQ(v2.size(), 38u + 64 + 2 * (12 + 3 * 112));
    // 774 bytes for version 1 against 798 for version 2.
    ASSERT_EQ(v1.size(), v2.size() - 8 - 2 * 8);
    for (const std::string* bytes : {&v1, &v2}) {
        SCOPED_TRACE(bytes->size());
        CXPolynomGridRows grid;
        EXPECT_EQ(Read(grid, *bytes), static_cast<long>(bytes->size()));
        ExpectSample(grid);
        // The writer produces version 2 whichever version was read, so the version 1 file does not
        // come back byte for byte.
        EXPECT_EQ(Written(grid), v2);
    }
}

TEST_F(PolynomGridFile, ChainsAfterOtherPartsOfAFile) {
    // Filled with a byte other than zero, so that starting at a wrong offset yields nonsense
    // rather than plausible zeros.
    const std::string filler(1096, '\x5A');
    const std::string sample = SampleFile(2).Bytes();
    CXPolynomGridRows grid;
    // The result is a position in the file, 1096 + 798 = 1894, not a number of bytes read. The
    // next part can be read from there, and the trailing text is left alone.
    EXPECT_EQ(Read(grid, filler + sample + "tail", 1096), static_cast<long>(1096 + sample.size()));
    ExpectSample(grid);

    const std::string path = dir.Write("chain.bin", filler);
    wxFileName file(path);
    // At an offset other than 0 the bytes in front are kept, which lets several parts be written
    // one after the other.
    EXPECT_EQ(grid.WritePolInitFileRtcmBin(file, 1096), static_cast<long>(1096 + sample.size()));
    EXPECT_EQ(ReadFile(path), filler + sample);
    CXPolynomGridRows again;
    EXPECT_EQ(again.ReadPolInitFileRtcmBin(file, 1096), static_cast<long>(1096 + sample.size()));
    ExpectSample(again);
    // Offset 0 starts the file afresh.
    EXPECT_EQ(grid.WritePolInitFileRtcmBin(file, 0), static_cast<long>(sample.size()));
    // The file shrinks from 1894 to 798 bytes, so nothing of the previous content may remain
    // behind the grid.
    EXPECT_EQ(ReadFile(path), sample);
}

TEST_F(PolynomGridFile, RefusesOtherVersionsBeforeChangingAnything) {
    CXPolynomGridRows grid;
    Read(grid, SampleFile(2).Bytes());
    // The values just outside the two readable versions, 1 and 2. Unlike the damage tested below,
    // a wrong version is noticed before the old grid is given up.
    for (std::uint16_t version : {0, 3}) {
        GridFile file = SampleFile(2);
        file.version = version;
        const auto thrown = Thrown([&] { Read(grid, file.Bytes()); });
        ASSERT_NE(thrown, nullptr);
        EXPECT_EQ(thrown->GetCode(), 101);
        EXPECT_EQ(thrown->GetMessage(),
                  wxString::Format("wrong POLYNOM_GRID version %d expected 2", version));
        ExpectSample(grid);
    }
}

TEST_F(PolynomGridFile, DamagedFilesLeaveTheGridEmpty) {
    const std::string sample = SampleFile(2).Bytes();
    struct Case {
        const char* what;
        std::function<std::string()> bytes;
        int code;
    } cases[] = {
        {"no version", [&] { return sample.substr(0, 1); }, 102},
        {"short header", [&] { return sample.substr(0, 37); }, 102},
        {"short axes", [&] { return sample.substr(0, 38 + 40); }, 102},
        {"short row record", [&] { return sample.substr(0, 102 + 6); }, 102},
        {"short coefficients", [&] { return sample.substr(0, sample.size() - 1); }, 102},
        {"more rows than bytes",
         [&] {
             std::string b = sample;
             // Byte 18 holds the number of rows. Such a count must be checked against the file
             // size before memory is requested for it.
             grid_test::PatchU32(b, 18, 0xFFFFFFFF);
             return b;
         },
         102},
        {"more cells than bytes",
         [&] {
             std::string b = sample;
             // The cell count of the first row, 8 bytes into its record, which begins at 102.
             grid_test::PatchU32(b, 102 + 8, 0x7FFFFFFF);
             return b;
         },
         102},
        {"degrees beyond any file",
         [&] {
             std::string b = sample;
             // The degree fields of both axes. In 32 bits 0xFFFFFFFF plus one wraps to 0, which
             // would make an empty coefficient array look plausible.
             grid_test::PatchU32(b, 38 + 24, 0xFFFFFFFF);
             grid_test::PatchU32(b, 38 + 32 + 24, 0xFFFFFFFF);
             return b;
         },
         102},
        {"parent count 1",
         [&] {
             GridFile f = SampleFile(2);
             f.rows[1].cells[2].parents = 1;
             return f.Bytes();
         },
         102},
        {"no axes",
         [&] {
             GridFile f = SampleFile(2);
             f.axes.clear();
             return f.Bytes();
         },
         104},
        {"unknown coefficient scale",
         [&] {
             GridFile f = SampleFile(2);
             f.scaleCode = 4;
             return f.Bytes();
         },
         118},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CXPolynomGridRows grid;
        // A good read first, so that an empty grid afterwards means the failed read has cleared
        // it.
        Read(grid, sample);
        testing::internal::CaptureStderr();
        const auto thrown = Thrown([&] { Read(grid, c.bytes()); });
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_NE(thrown, nullptr);
        EXPECT_EQ(thrown->GetCode(), c.code);
        const wxString path = dir.Path("grid.bin");
        // Code 102 covers both truncated data and an unsupported parent count; the message tells
        // the two apart.
        if (c.code == 102) {
            const bool parents = std::string(c.what).starts_with("parent");
            EXPECT_EQ(thrown->GetMessage(),
                      (parents ? "parent count 1 not supported in binary param file "
                               : "error while reading binarie file ") +
                          path);
        }
        // True for the two cases that fail inside the first 38 bytes. They are also reported on
        // stderr, while later failures show in the exception alone.
        const bool header =
            std::string(c.what).ends_with("header") || std::string(c.what) == "no version";
        EXPECT_EQ(err, header ? "error while reading binarie file " + path + "\n" : "");
        // For a file too short to hold a version, this test leaves open what the grid contains.
        if (std::string(c.what) != "no version") {
            EXPECT_TRUE(grid.GetPolynomListX().IsEmpty());
            EXPECT_TRUE(grid.GetRowsX().empty());
        }
    }
}

TEST_F(PolynomGridFile, MissingFileAndUnknownBasisKind) {
    CXPolynomGridRows grid;
    wxFileName missing(dir.Path("missing.bin"));
    // A file that cannot be opened gives 0 instead of an exception, for reading and for writing.
    EXPECT_EQ(grid.ReadPolInitFileRtcmBin(missing, 0), 0);
    wxFileName unwritable(dir.Path("no/such/dir/out.bin"));
    EXPECT_EQ(grid.WritePolInitFileRtcmBin(unwritable, 0), 0);

    GridFile file = SampleFile(2);
    // Neither 0 for powers nor 1 for Chebyshev. The file is still read to its end, but the grid
    // has no basis object, and the problem comes to light in the log and on the first evaluation.
    file.axes[0].kind = 5;
    WxLogCapture log;
    const std::string bytes = file.Bytes();
    EXPECT_EQ(Read(grid, bytes), static_cast<long>(bytes.size()));
    EXPECT_EQ(grid.GetPolArt(), nullptr);
    bool logged = false;
    for (const LogLine& line : log.lines())
        logged |= line.text == "error while read bin file " + dir.Path("grid.bin") +
                                   ": kind of polynom not spezified";
    EXPECT_TRUE(logged);
    // The centre of the first cell, so the point finds its polynomials and the evaluation gets as
    // far as the missing basis.
    CXKvPoint p = Pt(5800500, 3500500);
    EXPECT_EQ(Thrown([&] { grid.TrPoint(p); })->GetCode(), 1);  // no basis to evaluate
}

TEST_F(PolynomGridFile, RecordGivesTheGridBack) {
    CXPolynomGridRows grid;
    Read(grid, SampleFile(2).Bytes());
    // The argument is the grid's own record, so the setter must not release the arrays before it
    // has taken over their content.
    grid.SetSPolynomGrid(grid.GetSPolynomGrid());
    ExpectSample(grid);
    EXPECT_EQ(Written(grid), SampleFile(2).Bytes());

    // version, scaleCode and nAxes can be changed in this copy without touching the grid, but rows
    // points to the grid's own data.
    SPolynomGridV2 record = *grid.GetSPolynomGrid();  // shares the grid's arrays
    CXPolynomGridRows other;
    // Each fault except the last is undone before the next one. The codes differ from those for
    // files in two cases: 107 instead of 101 for the version and 105 instead of 104 for missing
    // axes.
    record.version = 3;
    EXPECT_EQ(Thrown([&] { other.SetSPolynomGrid(&record); })->GetCode(), 107);
    record.version = 2;
    record.scaleCode = 9;
    EXPECT_EQ(Thrown([&] { other.SetSPolynomGrid(&record); })->GetCode(), 118);
    record.scaleCode = 2;
    record.nAxes = 0;
    EXPECT_EQ(Thrown([&] { other.SetSPolynomGrid(&record); })->GetCode(), 105);
    record.nAxes = 2;
    // This writes into the shared array and so changes the source grid too, which is not used
    // afterwards.
    record.rows[1].polynoms[0].nParents = 2;
    EXPECT_EQ(Thrown([&] { other.SetSPolynomGrid(&record); })->GetCode(), 102);
    EXPECT_TRUE(other.GetPolynomListX().IsEmpty());
}

// A parent count above 3 stores no coefficients: the record's arrays are not
// read, even where there are none.
TEST_F(PolynomGridFile, RecordParentCountAboveThreeStoresNoCoefficients) {
    CXPolynomGridRows grid;
    Read(grid, SampleFile(2).Bytes());
    SPolynomGridV2 record = *grid.GetSPolynomGrid();  // shares the grid's arrays
    SPolynomEntry& entry = record.rows[1].polynoms[0];
    // Kept so that the arrays can be handed back to the grid at the end.
    std::int32_t* const arrays[3] = {entry.x, entry.y, entry.z};
    entry.nParents = 5;
    entry.x = entry.y = entry.z = nullptr;
    CXPolynomGridRows other;
    other.SetSPolynomGrid(&record);
    // The cell without coefficients still counts and gets a polynomial in each of the three lists,
    // with all nine coefficients 0.
    ASSERT_EQ(other.GetPolynomListX().GetCount(), 6u);
    XPolynomRowList* rows[] = {&other.GetRowsX(), &other.GetRowsY(), &other.GetRowsZ()};
    for (int c = 0; c < 3; ++c) {
        const CXPolynom* none = other.FindPolynom(5800500, 3501500, *rows[c]);
        ASSERT_NE(none, nullptr);
        for (int k = 0; k < 9; ++k) EXPECT_EQ(none->GetParameter()[k], 0) << c << " " << k;
        // The neighbour in the same row must keep its own values.
        const CXPolynom* kept = other.FindPolynom(5801500, 3501500, *rows[c]);
        ASSERT_NE(kept, nullptr);
        EXPECT_DOUBLE_EQ(kept->GetParameter()[0], SampleValue(c, 1, 1, 0) * 0.001);
    }
    // Parent count 0 without its arrays is a damaged record.
    entry.nParents = 0;
    EXPECT_EQ(Thrown([&] { other.SetSPolynomGrid(&record); })->GetCode(), 102);
    // The entry belongs to the first grid, which has to find its arrays again when it is
    // destroyed.
    entry.x = arrays[0];
    entry.y = arrays[1];
    entry.z = arrays[2];
}

// One row of three 1500 m cells holding the constants 1, 2 and 3.
GridFile Cells1500() {
    GridFile file;
    const grid_test::AxisRecord axis{0.0, 0.0005, 1500, 1, 0, 1};
    file.axes = {axis, axis};
    file.axes[1].degree = 0;
    grid_test::RowRecord row{0, 0, {}};
    // In units of 0.001. The polynomials have degree 0, so a component consists of this one
    // number.
    for (std::int32_t v : {1000, 2000, 3000}) {
        grid_test::CellRecord cell;
        for (auto& component : cell.xyz) component = {v};
        row.cells.push_back(cell);
    }
    file.rows = {row};
    file.rowBits = 1;
    file.maxOrder = 0;
    return file;
}

// A width the finest reaching scale would round (1500 to 2 x 1000) is written
// as it is: the cells stay where they are.
TEST_F(PolynomGridFile, RewritingKeepsTheCellWidth) {
    const std::string bytes = Cells1500().Bytes();
    CXPolynomGridRows grid;
    ASSERT_GT(Read(grid, bytes), 0);
    // Identical bytes also mean an identical width and unit, not just the same product.
    EXPECT_EQ(Written(grid), bytes);
    CXPolynomGridRows again;
    ASSERT_GT(Read(again, Written(grid)), 0);
    // Centres of cells 1500 wide, and (x + 750) / 1500 gives their constants 1, 2 and 3. With a
    // width of 2000 the centres would move to 1000, 3000 and 5000.
    for (double x : {750.0, 2250.0, 3750.0}) {
        const CXPolynom* p = again.FindPolynom(x, 750, again.GetRowsX());
        ASSERT_NE(p, nullptr) << x;
        EXPECT_EQ(p->GetX0(), x);
        EXPECT_DOUBLE_EQ(p->GetParameter()[0], (x + 750) / 1500);
    }
}

// A width no scale holds exactly is not written: nothing, result 0, the
// overflow logged.
TEST_F(PolynomGridFile, WidthWithoutAnExactCodeIsNotWritten) {
    CXPolynomGridRows grid;
    // A normalisation of 0.00005 makes the cells 0.0001 wide.
    grid_test::Fill(grid, 0, 0, 0.00005, grid_test::Block(2, 1), 1, 1,
                    [](int, int, int, int) { return 1.0; });
    WxLogCapture log;
    wxFileName file(dir.Path("refused.bin"));
    EXPECT_EQ(grid.WritePolInitFileRtcmBin(file, 0), 0);
    // No file is left behind, so a refused grid cannot be mistaken for a written one.
    EXPECT_FALSE(wxFileName::FileExists(dir.Path("refused.bin")));
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines()[0].text.find("Width - overflow in:"), std::string::npos);
}

// Coefficient scale 3 (units of 1) reads whatever the file holds; the writer's
// unit of 0.001 holds 3 but not 3,000,000, and refuses to write that.
TEST_F(PolynomGridFile, CoefficientScaleOfOneReadsEveryValue) {
    // In units of 0.001 these become 3000 and 3e9; the second exceeds INT32_MAX, 2147483647.
    for (std::int32_t value : {3, 3000000}) {
        SCOPED_TRACE(value);
        GridFile file = Cells1500();
        file.scaleCode = 3;
        for (auto& cell : file.rows[0].cells)
            for (auto& component : cell.xyz) component = {value};
        CXPolynomGridRows grid;
        ASSERT_GT(Read(grid, file.Bytes()), 0);
        const CXPolynom* p = grid.FindPolynom(3750, 750, grid.GetRowsZ());
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetParameter()[0], value);
        WxLogCapture log;
        // One name per value, so the check that no file exists cannot stumble over the file of the
        // other round.
        const std::string name = dir.Path("scale1_" + std::to_string(value) + ".bin");
        wxFileName out(name);
        const long end = grid.WritePolInitFileRtcmBin(out, 0);
        if (value == 3) {
            CXPolynomGridRows back;
            ASSERT_GT(end, 0);
            ASSERT_GT(Read(back, ReadFile(name)), 0);
            EXPECT_DOUBLE_EQ(back.FindPolynom(3750, 750, back.GetRowsZ())->GetParameter()[0], 3);
        } else {
            EXPECT_EQ(end, 0);
            EXPECT_FALSE(wxFileName::FileExists(name));
            ASSERT_FALSE(log.lines().empty());
            // The text is that of the exception GetPolyStruct throws, but here it reaches the
            // caller as a log line and the result 0.
            EXPECT_EQ(log.lines()[0].text, "coefficient out of range for integer scaling");
        }
    }
}

TEST_F(PolynomGridFile, GridsOfMixedSizesHaveNoBinaryForm) {
    CXPolynomGridRows grid;
    grid_test::CellLists lists;
    grid_test::AddCells(lists, 0, 0, 500, {{0, 0}}, 3, 3, [](int, int, int, int) { return 1; });
    // The second cell has 2 x 2 coefficients beside a first one with 3 x 3. An axis record has
    // room for one degree, valid for the whole file, so the writer throws before it creates
    // anything.
    grid_test::AddCells(lists, 0, 0, 500, {{1, 0}}, 2, 2, [](int, int, int, int) { return 1; });
    grid.ReadPolList(lists.x, lists.y, lists.z);
    grid.BuildPolynomRows();
    wxFileName file(dir.Path("mixed.bin"));
    EXPECT_EQ(Thrown([&] { grid.WritePolInitFileRtcmBin(file, 0); })->GetCode(), 108);
    EXPECT_FALSE(wxFileName::FileExists(dir.Path("mixed.bin")));
}

}  // namespace
