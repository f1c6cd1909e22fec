// Point files with lines that cannot be read, streams that fail, and joined
// lines that are dropped or carry a "#" in their name.
#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/stream.h>
#include <wx/txtstrm.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "point_test_streams.h"

namespace {

using namespace std::string_literals;

// ASCII text as UTF-32LE code units, without a mark.
std::string Utf32Le(const std::string& ascii) {
    std::string bytes;
    // The braces build a string from four single characters, so the zeros are kept: 'P' becomes
    // the bytes 50 00 00 00, low byte first.
    for (char c : ascii) bytes += std::string{c, '\0', '\0', '\0'};
    return bytes;
}

// UTF-16LE code units of text (UTF-8), without the mark.
std::string Utf16Le(const std::string& text) {
    // Cuts off the two mark bytes, so that the result can be appended to text that already begins
    // with a mark. A second mark in the middle would be read as part of a line.
    return Utf16LeWithMark(text).substr(2);
}

// Every line that holds a zero character or does not decode is one
// unrecognised line (1, the point unchanged, its line counted), and reading
// goes on behind it to the true end of the stream.
TEST(PointLineFaults, LineThatCannotBeReadIsOneUnrecognisedLine) {
    // Each entry holds the return code, the point's name after the call and the running line
    // count. The second call still shows "P1" because a bad line leaves the point as it was. The
    // call that meets the end with code 2 counts one more line, hence 4 for a file of three lines.
    const std::vector<Call> p3AfterBadSecondLine = {
        {0, "P1", 1}, {1, "P1", 2}, {0, "P3", 3}, {2, "P3", 4}};
    // Here the bad line comes first, so the name is still the empty one of a fresh point.
    const std::vector<Call> p2AfterBadFirstLine = {{1, "", 1}, {0, "P2", 2}, {2, "P2", 3}};
    // Literals that contain a zero byte carry the s suffix. Without it the conversion from const
    // char* would stop at the first zero, and "\0P1 1 2 3" would become an empty file. The raw
    // units are low byte first: 00 D8 is the surrogate D800, 00 DC is DC00, and 00 00 11 00 is
    // 110000, one above the last valid code point.
    const struct {
        const char* label;
        std::string bytes;
        std::vector<Call> calls;
    } cases[] = {
        {"zero byte at the start of two lines",
         "\0P1 1 2 3\n\0P2 4 5 6\nP3 7 8 9\n"s,
         {{1, "", 1}, {1, "", 2}, {0, "P3", 3}, {2, "P3", 4}}},
        {"zero byte inside a name ends no line", "P2\0x 4 5 6\nP2 4 5 6\n"s, p2AfterBadFirstLine},
        {"overlong UTF-8 zero", "\xC0\x80P1 1 2 3\nP2 4 5 6\n", p2AfterBadFirstLine},
        {"UTF-8 mark, then a line that is not UTF-8",
         "\xEF\xBB\xBFP1 1 2 3\nM\xFCller 4 5 6\nP3 7 8 9\n", p3AfterBadSecondLine},
        {"UTF-8 mark, a surrogate in UTF-8", "\xEF\xBB\xBFP\xED\xA0\x80 1 2 3\nP2 4 5 6\n",
         p2AfterBadFirstLine},
        {"UTF-8 mark, an overlong slash", "\xEF\xBB\xBFP\xE0\x80\xAF 1 2 3\nP2 4 5 6\n",
         p2AfterBadFirstLine},
        {"lone UTF-16 surrogate",
         Utf16LeWithMark("P1 1 2 3\n") + "\x00\xD8"s + Utf16Le("x 4 5 6\nP3 7 8 9\n"),
         p3AfterBadSecondLine},
        {"lone low UTF-16 surrogate",
         Utf16LeWithMark("P1 1 2 3\n") + "\x00\xDC"s + Utf16Le("x 4 5 6\nP3 7 8 9\n"),
         p3AfterBadSecondLine},
        {"UTF-16 zero unit",
         Utf16LeWithMark("P1 1 2 3\n") + "\0\0"s + Utf16Le("x 4 5 6\nP3 7 8 9\n"),
         p3AfterBadSecondLine},
        {"UTF-16 cut inside a code unit",
         Utf16LeWithMark("P1 1 2 3\n") + "A",
         {{0, "P1", 1}, {1, "P1", 2}, {2, "P1", 3}}},
        {"UTF-32 above U+10FFFF",
         "\xFF\xFE\0\0"s + Utf32Le("P1 1 2 3\n") + "\0\0\x11\0"s + Utf32Le(" 4 5 6\nP3 7 8 9\n"),
         p3AfterBadSecondLine},
        {"zero byte in a comment line", "# note\0\nP2 4 5 6\n"s, p2AfterBadFirstLine},
        {"zero byte in a continuation line ends the joined line there",
         "P1 1 2 3 \\\n0.1\0 \\\nP2 4 5 6\n"s,
         {{1, "", 2}, {0, "P2", 3}, {2, "P2", 4}}},
        {"lone CRs around a zero byte", "P1 1 2 3\r\0\rP3 7 8 9\r"s, p3AfterBadSecondLine},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::string echoed;
        EXPECT_EQ(ReadAll(c.bytes, ReadMode::k3D, &echoed), c.calls);
        // Bad lines are not echoed. This matters for "# note\0", which starts like a comment but
        // must count as unrecognised and leave no trace in the echo.
        EXPECT_EQ(echoed, "");
    }
}

// The stream stands just behind the line end of the last line read, so a
// reader made for the next call, or the caller, goes on from there.
TEST(PointLineFaults, StreamStandsBehindTheLastLineEnd) {
    const struct {
        const char* label;
        std::string bytes;
        std::vector<Call> calls;
        std::vector<long> positions;
    } cases[] = {
        {"UTF-8 with every line end",
         "P1 1 2 3\r\n\0\rP3 7 8 9\rP4 1 2 3"s,
         {{0, "P1", 1}, {1, "P1", 2}, {0, "P3", 3}, {0, "P4", 4}, {2, "P4", 5}},
         {10, 12, 21, 29, 29}},
        {"UTF-16 with a lone CR",
         Utf16LeWithMark("P1 1 2 3\rP2 4 5 6\n"),
         {{0, "P1", 1}, {0, "P2", 2}, {2, "P2", 3}},
         {20, 38, 38}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<long> positions;
        EXPECT_EQ(ReadAll(c.bytes, ReadMode::k3D, nullptr, &positions), c.calls);
        EXPECT_EQ(positions, c.positions);
    }

    // A lone CR forces a look at the next character, since an LF there would belong to the same
    // line end. The 'X' is no LF, so it must still be there for the caller.
    const std::string bytes = "P1 1 2 3\rX";
    wxMemoryInputStream in(bytes.data(), bytes.size());
    CXKvPoint p;
    ASSERT_EQ(p.ReadPoint(in, false, false, nullptr), 0);
    EXPECT_EQ(in.GetC(), 'X');
}

TEST(PointLineFaults, StreamThatFailsAfterSomeLinesThrowsWhereItFails) {
    const struct {
        const char* bytes;
        int pointsBefore;
        // The line being read when the stream fails is counted too: an empty stream gives 1, and
        // "P1 1 2 3\nP2 4" gives 2 although one point was read.
        int lineCounter;
    } cases[] = {
        {"", 0, 1},
        {"P1 1 2 3\nP2 4", 1, 2},       // the cut line is not taken for a last line
        {"P1 1 2 3\r", 0, 1},           // the look-ahead after the CR fails
        {"P1 1 2 3\n\n# c\nP2", 1, 4},  // empty and comment lines on the way
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        // The second argument is the state the stream reports once its bytes are used up, a read
        // error in place of a plain end.
        ForwardOnlyStream in(c.bytes, wxSTREAM_READ_ERROR);
        CXKvPoint p;
        // Both counters live outside the lambda, which captures them by reference, so their values
        // at the moment of the throw can be checked afterwards.
        int counter = 0;
        int points = 0;
        ExpectStreamReadError([&] {
            while (p.ReadPoint(in, false, false, &counter) == 0) ++points;
        });
        EXPECT_EQ(points, c.pointsBefore);
        EXPECT_EQ(counter, c.lineCounter);
    }
}

TEST(PointLineFaults, Is2DPointTakesABadLineForNoPoint) {
    const std::string bytes = "P\0 1 2\nP2 4 5 6\n"s;
    wxMemoryInputStream memory(bytes.data(), bytes.size());
    wxBufferedInputStream in(memory);
    EXPECT_FALSE(CXKvPoint::Is2DPoint(in, 2));
    CXKvPoint p;
    // Code 0 and the name "P2" show where Is2DPoint left the stream: the bad line is used up, or
    // this call would return 1, and the P2 line is still whole.
    ASSERT_EQ(p.ReadPoint(in, false, false, nullptr), 0);
    EXPECT_EQ(p.GetName(), "P2");
}

// A stochastic point named "#P1" takes three lines in every writer's form and
// reads back as itself, with nothing left over.
TEST(PointJoinedLines, StochasticPointWithHashInItsNameReadsBack) {
    CXKvPoint geographic("#P1", Rad(52.5), Rad(13.25), 123.5, 0.01, 0.02, 0.03, 0.1, -0.2, 0.3);
    // The values survive the text form: 52.5 degrees is written as 52 30 0 and 13.25 as 13 15 0,
    // and the plane coordinates need no more than two of their four decimals. The values read back
    // can therefore be compared for equality.
    CXKvPoint plane("#P1", 5812345.5, 3456789.25, 45.5, 0.01, 0.02, 0.03, 0.1, -0.2, 0.3);
    using Writer = std::function<void(wxTextOutputStream&)>;
    const Writer llh = [&](wxTextOutputStream& out) { geographic.PunktOutLLh(out, true, false); };
    const Writer llhNoHeight = [&](wxTextOutputStream& out) {
        geographic.PunktOutLLh(out, true, true);
    };
    const Writer sol = [&](wxTextOutputStream& out) { plane.PunktOutSol(out, true, false); };
    const Writer solNoHeight = [&](wxTextOutputStream& out) { plane.PunktOutSol(out, true, true); };
    const Values geographicValues = ValuesOf(geographic);
    const Values planeValues = ValuesOf(plane);
    // Without a height, allow2D fills the gaps: -1e9 as height, 0.001 as the sixth value and zeros
    // as the last two. Of the last three values just the first, 0.1, comes back from the file.
    const Values geographic2D = {Rad(52.5), Rad(13.25), -1e9, 0.01, 0.02, 0.001, 0.1, 0, 0};
    const Values plane2D = {5812345.5, 3456789.25, -1e9, 0.01, 0.02, 0.001, 0.1, 0, 0};
    Values planeFlat = plane2D;
    // In pure 2D mode the height comes back as 0 where allow2D gives -1e9; the other eight values
    // are the same.
    planeFlat[2] = 0;
    const struct {
        const char* label;
        const Writer& write;
        ReadMode mode;
        Values values;
    } cases[] = {
        {"LLh with height, 3D", llh, ReadMode::k3D, geographicValues},
        {"LLh with height, allow2D", llh, ReadMode::kAllow2D, geographicValues},
        {"LLh without height, allow2D", llhNoHeight, ReadMode::kAllow2D, geographic2D},
        {"Sol with height, 3D", sol, ReadMode::k3D, planeValues},
        {"Sol with height, allow2D", sol, ReadMode::kAllow2D, planeValues},
        {"Sol without height, allow2D", solNoHeight, ReadMode::kAllow2D, plane2D},
        {"Sol without height, 2D", solNoHeight, ReadMode::k2D, planeFlat},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string text = WrittenText(c.write);
        // One line for the name and coordinates and two continuation lines, joined by backslashes.
        // The count of 3 after the first read below rests on this.
        ASSERT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
        wxMemoryInputStream in(text.data(), text.size());
        CXKvPoint p;
        int counter = 0;
        const bool twoD = c.mode == ReadMode::k2D;
        const bool allow2D = c.mode == ReadMode::kAllow2D;
        ASSERT_EQ(p.ReadPoint(in, twoD, allow2D, &counter), 0);
        EXPECT_EQ(p.GetName(), "#P1");
        EXPECT_TRUE(p.GetStochFlag());
        EXPECT_EQ(ValuesOf(p), c.values);
        EXPECT_EQ(counter, 3);
        // Code 2 at once shows that the first call took all three lines. A continuation line left
        // behind would be read here as a line of its own.
        EXPECT_EQ(p.ReadPoint(in, twoD, allow2D, &counter), 2);
        EXPECT_EQ(counter, 4);
    }
}

TEST(PointJoinedLines, DroppedLineTakesAllItsContinuationLines) {
    const struct {
        const char* label;
        const char* bytes;
        ReadMode mode;
        // A dropped line yields no entry of its own; it shows just in the line count. With three
        // lines dropped, P2 comes back from the first call with count 4. If the continuation lines
        // were not dropped along with it, " 0.01 0.02" could be taken for a new line with the name
        // "0.01".
        std::vector<Call> calls;
    } cases[] = {
        {"note on the first of three lines",
         "P1 1 2 # note \\\n 0.01 0.02 \\\n 0.1\nP2 4 5 6\n",
         ReadMode::kAllow2D,
         {{0, "P2", 4}, {2, "P2", 5}}},
        {"note on the middle line",
         "P1 1 2 3 \\\n # 0.01 \\\n 0.02\nP2 4 5 6\n",
         ReadMode::k3D,
         {{0, "P2", 4}, {2, "P2", 5}}},
        {"note behind the backslash",
         "P1 1 2 \\ # junk\n3\nP2 4 5 6\n",
         ReadMode::k3D,
         {{0, "P2", 3}, {2, "P2", 4}}},
        // The last physical line is read as a single line reads it: "#" ends it.
        {"note on the last line",
         "P1 100 2 3 \\\n 0.01 0.01 0.02 # note\n",
         ReadMode::k3D,
         {{0, "P1", 2}, {2, "P1", 3}}},
        {"\"#\" inside the name",
         "P#1 100 2 3 \\\n 0.01 0.01 0.02\n",
         ReadMode::k3D,
         {{0, "P#1", 2}, {2, "P#1", 3}}},
        {"name and note both with \"#\"",
         "#P1 1 2 #x \\\n 3\nP2 4 5 6\n",
         ReadMode::k3D,
         {{0, "P2", 3}, {2, "P2", 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(ReadAll(c.bytes, c.mode), c.calls);
    }
}

}  // namespace
