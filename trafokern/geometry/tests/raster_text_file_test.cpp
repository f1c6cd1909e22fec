// The text raster file of the double raster.
#include <gtest/gtest.h>
#include <wx/sstream.h>
#include <wx/txtstrm.h>

#include <string>

#include "raster_test_support.h"
#include "trafokern/raster_double.h"

namespace {

using raster_test::Catch;
using raster_test::ReadFile;
using raster_test::Thrown;
using raster_test::WriteFile;

// Drives the text format of CXRasterDouble in both directions: exact writer output, a round trip
// through a file, untidy input that is accepted, and input that must be refused. Each test has its
// own directory and m_raster. The usual path is text to r.txt, a reader that fills m_raster, and
// Catch, which turns a thrown error into a code and message to compare. Loops over cases reuse the
// same m_raster, so a case starts with whatever the one before it left. The full reader and the
// header reader are checked separately because they answer the same input with different codes.
class RasterTextFile : public raster_test::TempDirTest {
  protected:
    // Reads a file of the given text, with the diagnostics to standard error
    // kept out of the test output.
    Thrown Read(const std::string& text) {
        WriteFile(Path("r.txt"), text);
        testing::internal::CaptureStderr();
        // Catch swallows the CXKvException, so the capture begun above is also ended when the
        // reader throws. googletest allows one standard error capture at a time, and one left open
        // would abort the next.
        const Thrown thrown = Catch([&] { m_raster.ReadRasterAscii(Path("r.txt")); });
        m_stderr = testing::internal::GetCapturedStderr();
        return thrown;
    }
    CXRasterDouble m_raster;
    std::string m_stderr;
};

TEST_F(RasterTextFile, WritesHeaderAndNumberedNodes) {
    CXRasterDouble raster;
    raster.Create(5.5, -1, 2, 2, 0.25, 0.5);
    // Index 3 is node 4 in the file: nodes are numbered from 1 and x runs fastest, which puts it
    // at 5.5 + 0.25 and -1 + 0.5.
    raster.SetValue(3, -1.125);
    wxStringOutputStream bytes;
    {
        // The text stream is destroyed at the end of this block, so nothing it still holds is
        // missed by the comparison.
        wxTextOutputStream text(bytes);
        raster.WriteRasterAscii(text);
    }
    EXPECT_EQ(bytes.GetString(),
              "# 5.5000000000 -1.0000000000 2 2 0.2500000000 0.5000000000\n"
              "0000001 5.5000000000 -1.0000000000 0.0000000000\n"
              "0000002 5.7500000000 -1.0000000000 0.0000000000\n"
              "0000003 5.5000000000 -0.5000000000 0.0000000000\n"
              "0000004 5.7500000000 -0.5000000000 -1.1250000000\n");

    // A raster without nodes does not make the writer throw: the error line goes into the output
    // itself, ahead of a header of zeros.
    CXRasterDouble empty;
    wxStringOutputStream emptyBytes;
    {
        wxTextOutputStream text(emptyBytes);
        empty.WriteRasterAscii(text);
    }
    EXPECT_EQ(emptyBytes.GetString(),
              "error: nodes are empty\n"
              "# 0.0000000000 0.0000000000 0 0 0.0000000000 0.0000000000\n");
}

TEST_F(RasterTextFile, RoundTripKeepsGeometryAndTenDecimals) {
    CXRasterDouble raster;
    // Origin and widths are exact in binary and fit in ten decimals, so they must come back equal,
    // not just close.
    raster.Create(52.125, 7.5, 4, 3, 0.0625, 0.125);
    // Most of these values need more than ten decimals, for example 919 / 997 - 0.3 at index 1, so
    // the writer has to round them.
    for (unsigned i = 0; i < 12; ++i) raster.SetValue(i, (i * 7919 % 1000) / 997.0 - 0.3);
    raster.WriteRasterAscii(wxString(Path("r.txt")));
    testing::internal::CaptureStderr();
    m_raster.ReadRasterAscii(Path("r.txt"));
    // The value count per sign is the header's x count, here 4. Twelve values give two signs, not
    // three.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "reading 4x3 values\nsign # for 4 values\n##");
    EXPECT_EQ(m_raster.GetOriginX(), 52.125);
    EXPECT_EQ(m_raster.GetOriginY(), 7.5);
    EXPECT_EQ(m_raster.GetWidhtX(), 0.0625);
    EXPECT_EQ(m_raster.GetWidhtY(), 0.125);
    ASSERT_EQ(m_raster.GetNY(), 3u);
    ASSERT_EQ(m_raster.GetNX(0), 4u);
    // 5e-11 is half a unit in the tenth decimal, the most that rounding in the writer can shift a
    // value.
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(m_raster.GetValue(i), raster.GetValue(i), 5e-11) << i;
}

TEST_F(RasterTextFile, CommentsAndMissingNodes) {
    // The header asks for 3 x 2 = 6 nodes but four lines follow, so the last two nodes stay 0. The
    // lines also cover a carriage return, tabs, repeated blanks, a last line without a line end,
    // and a position 1e-6 off, which is still accepted; the next test refuses 2e-5.
    const Thrown thrown = Read(
        "# a comment line\n"
        "\n"
        "# 0 0 3 2 1 1\n"
        "# another comment\n"
        "1 0 0 1.5\r\n"
        "\t2  1.000001\t0 2.5\n"
        "3 2 0 3.5\n"
        "4 0 1 4.5");
    EXPECT_EQ(thrown.code, 0) << thrown.message;
    const double expected[] = {1.5, 2.5, 3.5, 4.5, 0, 0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m_raster.GetValue(i), expected[i]) << i;
}

TEST_F(RasterTextFile, ErrorsCarryTheirCodesAndTexts) {
    const std::string file = Path("r.txt");
    struct Case {
        const char* name;
        std::string text;
        int code;
        std::string message;
    };
    const Case cases[] = {
        {"header value", "# 0 0 3 x 1 1\n", 1105, "Error while reading header of file " + file},
        {"negative count", "# 0 0 -3 2 1 1\n", 1105, "Error while reading header of file " + file},
        {"infinite width", "# 0 0 3 2 inf 1\n", 1105, "Error while reading header of file " + file},
        {"bad value", "# 0 0 3 2 1 1\n1 0 0 1,5\n", 1106, "error while reading file " + file},
        {"node 2e-5 off", "# 0 0 3 2 1 1\n1 0 0 1\n2 1.00002 0 1\n", 1107,
         "error in file " + file +
             ", differences too big got 1.000020 0.000000 expected 1.000000 0.000000"},
        {"five tokens", "# 0 0 3 2 1 1\n1 0 0 1 9\n", 1108,
         "Error while reading " + file + ", too many lines"},
        {"too many lines", "# 0 0 1 1 1 1\n1 0 0 1\n2 0 1 1\n", 1108, "error while reading"},
        {"no nodes", "# 0 0 0 2 1 1\n1 0 0 1\n", 1108, "error while reading"},
        {"data before header", "# comment\n\n1 0 0 1\n# 0 0 3 2 1 1\n", 1113,
         "Error while reading file " + file + ". No header has been writen before Line 3"},
        {"wrapping counts", "# 0 0 70000 70000 1 1\n", 1101, "not enough memory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Thrown thrown = Read(c.text);
        EXPECT_EQ(thrown.code, c.code);
        EXPECT_EQ(thrown.message, c.message);
    }
    m_raster = CXRasterDouble();
    // The full reader treats a file that cannot be opened as an error; the header reader below
    // returns quietly.
    const Thrown missing = Catch([&] { m_raster.ReadRasterAscii(Path("missing.txt")); });
    EXPECT_EQ(missing.code, 1104);
    EXPECT_EQ(missing.message, "cant open file " + Path("missing.txt"));
}

// A line that cannot be read is the reader's error, never a quiet end that
// leaves the nodes behind it at 0.
TEST_F(RasterTextFile, LineThatCannotBeReadIsAnError) {
    const std::string file = Path("r.txt");
    // Texts with zero bytes are given with their length, since a string built from the bare
    // literal would end at the first zero. In the UTF-16 case D9CE needs a low surrogate after it
    // but 0041 follows; in the last case FC cannot occur in UTF-8.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"zero byte on a line between the nodes",
         std::string("# 0 0 3 1 1 1\n1 0 0 5\n\0\n2 1 0 7\n3 2 0 9\n", 40)},
        {"zero byte in a comment", std::string("# note \0\n# 0 0 1 1 1 1\n1 0 0 5\n", 31)},
        {"UTF-16BE mark, then a lone surrogate",
         std::string("\xFE\xFF\xD9\xCE\x00\x41\x00\x00\x00\x30", 10)},
        {"UTF-8 mark, then no UTF-8", "\xEF\xBB\xBF# 0 0 1 1 1 1\n1 0 0 \xFC\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Thrown thrown = Read(c.text);
        EXPECT_EQ(thrown.code, 1106);
        EXPECT_EQ(thrown.message, "error while reading file " + file);
    }

    // The bad line comes after a good header: the header reader looks beyond the header too, and
    // reports 1109 where the full reader gives 1106.
    WriteFile(file, std::string("# 0 0 3 1 1 1\n\0\n", 16));
    wxString name = file;
    const Thrown header = Catch([&] { m_raster.ReadRasterAsciiHeader(name); });
    EXPECT_EQ(header.code, 1109);
    EXPECT_EQ(header.message, "error while reading " + file);
}

// Every node line takes two bytes at least and every row counts as one node
// at least: a header that asks for more than the file can hold is refused
// with the memory error before anything is allocated.
TEST_F(RasterTextFile, HeaderAskingMoreThanTheFileHoldsIsRefused) {
    const std::string header40 = "# 0 0 40000 40000 1 1\n";
    // The limit in numbers: "# 0 0 7 1 1 1" with its line end is 14 bytes, which allows 7 nodes,
    // so 7 passes and 8 fails. Seven empty rows count as 7 and pass as well. 40000 * 40000 = 1.6e9
    // still fits in 32 bits, so that case is caught by the file size and not by overflow. Too many
    // rows give 1100, too many nodes 1101.
    const struct {
        const char* name;
        std::string text;
        int code;
    } cases[] = {
        {"40-byte file, 1.6e9 nodes", header40 + "#" + std::string(16, ' ') + "\n", 1101},
        {"rows without nodes", "# 0 0 0 2000000000 1 1\n", 1100},
        {"one node more than half the file's bytes", "# 0 0 8 1 1 1\n", 1101},
        {"as many nodes as half the file's bytes", "# 0 0 7 1 1 1\n", 0},
        {"as many empty rows as half the file's bytes", "# 0 0 0 7 1 1\n", 0},
    };
    const std::string file = Path("r.txt");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Thrown thrown = Read(c.text);
        EXPECT_EQ(thrown.code, c.code);
        if (c.code != 0) {
            EXPECT_EQ(thrown.message, "not enough memory");
        }
        // Read has left r.txt in place, so the header reader is held to the same limits on the
        // same bytes.
        wxString name = file;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Catch([&] { m_raster.ReadRasterAsciiHeader(name); }).code, c.code);
        testing::internal::GetCapturedStderr();
    }
    // The loop ends with a raster of empty rows, so the seven-node file is read again before its
    // nodes are counted.
    ASSERT_EQ(Read("# 0 0 7 1 1 1\n").code, 0);
    EXPECT_EQ(m_raster.GetNNodes(), 7u);
}

TEST_F(RasterTextFile, HeaderReaderStopsAtData) {
    wxString name = Path("missing.txt");
    EXPECT_EQ(Catch([&] { m_raster.ReadRasterAsciiHeader(name); }).code, 0);

    name = Path("h.txt");
    WriteFile(Path("h.txt"), "# comment\n# 1 2 3 4 0.5 0.25\n");
    testing::internal::CaptureStderr();
    m_raster.ReadRasterAsciiHeader(name);
    // No signs follow the report, because the header reader reads no values.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "reading 3x4 values\nsign # for 3 values\n");
    EXPECT_EQ(m_raster.GetNNodes(), 12u);
    EXPECT_EQ(m_raster.GetWidhtY(), 0.25);

    WriteFile(Path("h.txt"), "# 1 2 3 x 0.5 0.25\n");
    Thrown thrown = Catch([&] { m_raster.ReadRasterAsciiHeader(name); });
    EXPECT_EQ(thrown.code, 1105);
    EXPECT_EQ(thrown.message, "error while reading header of file " + Path("h.txt"));

    // The data line is valid, node 1 at the origin (1, 2), and yet it is refused: after the header
    // this reader accepts no node lines.
    WriteFile(Path("h.txt"), "# 1 2 3 4 0.5 0.25\n1 1 2 0\n");
    testing::internal::CaptureStderr();
    thrown = Catch([&] { m_raster.ReadRasterAsciiHeader(name); });
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(thrown.code, 1109);
    EXPECT_EQ(thrown.message, "error while reading " + Path("h.txt"));
}

}  // namespace
