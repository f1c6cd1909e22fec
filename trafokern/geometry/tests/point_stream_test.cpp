// Point files through repeated ReadPoint calls: comments, empty and joined
// lines, line ends, encodings, streams that cannot seek, Is2DPoint.
#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/txtstrm.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "point_test_streams.h"
#include "wx_log_capture.h"

namespace {

// The position in this list is the physical line number that kMixedCalls expects, so a line put in
// or taken out shifts the counters of the calls behind it.
const std::vector<std::string> kMixedLines = {
    "# header comment",
    "#",
    "P1 1 2 3",
    "#word 4 5 6",
    "",
    "# comment before an empty line",
    "",
    "P2 52 30 0 10 0 0 100",
    "P3 1 2",
    "P4 5800000 3500000 50 \\",
    "   0.01 0.01 0.02",
    "P5 1 2 # note \\",
    "   dropped with it",
    "P6 52 30 0 10 0 0 100 \\",
    "     0.01 0.02 0.03",
};

// Only the separators differ between the variants. Without the final line end the last line stops
// at the end of the stream and still has to count as a line.
std::string Joined(const std::string& lineEnd, bool finalLineEnd) {
    std::string text;
    for (size_t i = 0; i < kMixedLines.size(); ++i) {
        text += kMixedLines[i];
        if (i + 1 < kMixedLines.size() || finalLineEnd) text += lineEnd;
    }
    return text;
}

const std::vector<Call> kMixedCalls = {
    {0, "P1", 3},  {0, "#word", 4}, {0, "P2", 8},  {1, "P3", 9},
    {0, "P4", 11}, {0, "P6", 15},   {2, "P6", 16},
};

// "#word 4 5 6" is missing because it is a point: a comment has nothing or a blank after the "#".
// The line ends are LF for every variant, as ReadAll's echo stream writes them so.
const char kMixedEcho[] = "# header comment\n#\n# comment before an empty line\n";

TEST(PointStream, MixedFileGivesTheSameCallsForEveryLineEnd) {
    const struct {
        const char* label;
        std::string bytes;
    } variants[] = {
        {"LF", Joined("\n", true)},
        {"CRLF", Joined("\r\n", true)},
        {"CR", Joined("\r", true)},
        {"LF without a final line end", Joined("\n", false)},
        {"CR without a final line end", Joined("\r", false)},
    };
    for (const auto& v : variants) {
        SCOPED_TRACE(v.label);
        std::string echoed;
        // Set up before the reading starts, so that messages logged during the calls are caught.
        const WxLogCapture log;
        EXPECT_EQ(ReadAll(v.bytes, ReadMode::k3D, &echoed), kMixedCalls);
        EXPECT_EQ(echoed, kMixedEcho);
        // Nothing of the reader's own seeking shows in the log.
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST(PointStream, JoinedLinesKeepTheirValues) {
    CXKvPoint p;
    // Three physical lines make 11 tokens: the name, six for the angles, the height and three
    // accuracies. The last line has no leading blank, yet 0.02 and 0.03 have to stay two tokens.
    const std::string bytes = "P6 52 30 0 10 0 0 100 \\\r     0.01 0.02 \\\r0.03\r";
    ASSERT_EQ(ReadOnePoint(bytes, ReadMode::k3D, p), 0);
    // Exact comparison works for the angles because Rad computes them as the reader does.
    EXPECT_EQ(ValuesOf(p), (Values{Rad(52.5), Rad(10), 100, 0.01, 0.02, 0.03, 0, 0, 0}));
    EXPECT_TRUE(p.GetStochFlag());
}

TEST(PointStream, StreamThatCannotSeekReadsUtf8Files) {
    for (const char* lineEnd : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(testing::Message() << "line end length " << std::strlen(lineEnd));
        // A new stream for each line end, since this one cannot be rewound.
        ForwardOnlyStream in(Joined(lineEnd, true));
        // If the stream could seek, the calls below would prove nothing about reading without it.
        ASSERT_FALSE(in.IsSeekable());
        EXPECT_EQ(ReadAll(in, ReadMode::k3D), kMixedCalls);
    }
    // The three mark bytes must not end up in the name P1.
    ForwardOnlyStream marked("\xEF\xBB\xBFP1 1 2 3\rP2 4 5 6\r");
    EXPECT_EQ(ReadAll(marked, ReadMode::k3D),
              (std::vector<Call>{{0, "P1", 1}, {0, "P2", 2}, {2, "P2", 3}}));
}

// A stream whose every read fails.
class FailingStream : public wxInputStream {
  protected:
    // Returning 0 bytes looks the same at the end of a stream; only the error code tells the two
    // apart.
    size_t OnSysRead(void*, size_t) override {
        m_lasterror = wxSTREAM_READ_ERROR;
        return 0;
    }
};

// A failing stream is no end of the stream: taking it for one would lose
// the points behind the failure unnoticed.
TEST(PointStream, StreamInErrorThrowsInsteadOfEnding) {
    FailingStream in;
    CXKvPoint p;
    int counter = 0;
    ExpectStreamReadError([&] { p.ReadPoint(in, false, false, &counter); });
    // The line that could not be read is counted all the same.
    EXPECT_EQ(counter, 1);
}

// Three points in UTF-16LE with a byte-order mark, the first name not ASCII.
const std::string kUtf16Points = Utf16LeWithMark("\xC3\x84rger 1 2 3\r\nP2 4 5 6\rP3 7 8 9\n");
// CRLF, CR and LF each end one line here, so the three points leave 1, 2 and 3, and the end leaves
// 4.
const std::vector<Call> kUtf16Calls = {
    {0, "\xC3\x84rger", 1}, {0, "P2", 2}, {0, "P3", 3}, {2, "P3", 4}};

TEST(PointEncoding, Utf16FileYieldsAllItsPointsFromMemory) {
    EXPECT_EQ(ReadAll(kUtf16Points, ReadMode::k3D), kUtf16Calls);
}

TEST(PointEncoding, Utf16FileYieldsAllItsPointsFromAFile) {
    const wxString path = wxFileName::CreateTempFileName("points");
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is opened for reading.
    std::ofstream(path.utf8_string(), std::ios::binary) << kUtf16Points;
    {
        // The inner block closes the file before it is removed; some systems refuse to delete an
        // open file.
        wxFileInputStream in(path);
        ASSERT_TRUE(in.IsOk());
        EXPECT_EQ(ReadAll(in, ReadMode::k3D), kUtf16Calls);
    }
    std::remove(path.utf8_str());
}

TEST(PointEncoding, Utf8WithAndWithoutMark) {
    const std::vector<Call> calls = {{0, "Z\xC3\xBCrich", 1}, {0, "P2", 2}, {2, "P2", 3}};
    EXPECT_EQ(ReadAll("\xEF\xBB\xBFZ\xC3\xBCrich 1 2 3\nP2 4 5 6\n", ReadMode::k3D), calls);
    EXPECT_EQ(ReadAll("Z\xC3\xBCrich 1 2 3\nP2 4 5 6\n", ReadMode::k3D), calls);
}

TEST(PointEncoding, Latin1ByteInANameIsReadAsLatin1) {
    const std::vector<Call> calls = {{0, "M\xC3\xBCller", 1}, {0, "P2", 2}, {2, "P2", 3}};
    // The byte FC cannot occur in UTF-8. As Latin-1 it is U+00FC, which the expected name holds as
    // the UTF-8 bytes C3 BC.
    EXPECT_EQ(ReadAll("M\xFCller 1 2 3\nP2 4 5 6\n", ReadMode::k3D), calls);
}

// Type 1 is true for 7, 9 or 10 tokens and type 2 for 3, 5 or 6, name included; type 3 is false.
// The joined case counts P 1 P2 4 5 6, which is 6 tokens.
TEST(PointIs2D, CountsAllTokensOfTheNextLogicalLineAndConsumesIt) {
    const struct {
        const char* line;
        int type;
        bool twoD;
    } cases[] = {
        {"P 52 30 0 10 0 0", 1, true},
        {"P 52 30 0 10 0 0 0.1 0.2", 1, true},
        {"P 52 30 0 10 0 0 0.1 0.2 0.3", 1, true},
        {"P 52 30 0 10 0 0 100", 1, false},
        {"P 52 30 0 10 # x", 1, true},  // "#" cuts nothing here
        {"P 1 2", 2, true},
        {"P 1 2 0.1 0.2", 2, true},
        {"P 1 2 0.1 0.2 0.3", 2, true},
        {"P 1 2 3", 2, false},
        {"P 1 2", 1, false},
        {"P 1 2", 3, false},
        {"P 1 \\", 2, true},  // joined with the next line "P2 4 5 6"
        {"", 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string bytes = std::string(c.line) + "\nP2 4 5 6\nP3 7 8 9\n";
        wxMemoryInputStream memory(bytes.data(), bytes.size());
        wxBufferedInputStream in(memory);
        EXPECT_EQ(CXKvPoint::Is2DPoint(in, c.type), c.twoD);
        CXKvPoint p;
        // Reading on from the same stream shows how much Is2DPoint took: one logical line, even if
        // it was empty.
        ASSERT_EQ(p.ReadPoint(in, false, false, nullptr), 0);
        EXPECT_EQ(p.GetName(), std::string(c.line).ends_with("\\") ? "P3" : "P2");
    }
}

}  // namespace
