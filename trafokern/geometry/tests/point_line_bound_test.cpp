// Long joined lines and lines past the bound of a point line, through
// ReadPoint and the block reader alike: joining stays linear in the line's
// length, and a logical line past the bound is one bad line (1) that is not
// kept, behind which reading goes on.
#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/txtstrm.h>

#include <string>
#include <vector>

#include "point_test_streams.h"
#include "trafokern/point_line_reader.h"

namespace {

using trafokern::PointLineReader;
using Pieces = std::vector<RepeatedTextStream::Piece>;

constexpr size_t kBound = PointLineReader::kMaxLineBytes;

// What read gives on a fresh stream of the pieces: made as it is read, or
// whole in memory where the reader must seek.
template <class Read>
std::vector<Call> OnStream(const Pieces& pieces, bool seekable, Read read) {
    if (!seekable) {
        RepeatedTextStream in(pieces);
        return read(in);
    }
    std::string bytes;
    for (const auto& piece : pieces)
        for (size_t i = 0; i < piece.times; ++i) bytes += piece.text;
    wxMemoryInputStream in(bytes.data(), bytes.size());
    return read(in);
}

// The calls of the block reader on the same stream, counted as ReadAll counts
// them: lines read so far.
std::vector<Call> ReadAllInBlocks(wxInputStream& in, size_t calls) {
    PointLineReader reader(in);
    std::vector<Call> result;
    CXKvPoint p;
    int counter = 0;
    for (size_t i = 0; i < calls; ++i) {
        const int rc = reader.Read(p, nullptr, false, false, &counter);
        result.push_back({rc, std::string(p.GetName().utf8_str()), counter});
    }
    return result;
}

TEST(PointLineBound, LongJoinsFinishAndOverlongLinesAreSkipped) {
    const std::string aName = std::string(200000, 'a') + "b";
    const struct {
        const char* label;
        Pieces pieces;
        std::vector<Call> calls;
        bool seekable = false;
    } cases[] = {
        {"a run of 1000000 blanks between two values",
         {{"Q 1 2", 1}, {" ", 1000000}, {"3\nP3 7 8 9\n", 1}},
         {{0, "Q", 1}, {0, "P3", 2}, {2, "P3", 3}}},
        {"a line of 200000 backslashes joins the empty reads behind it, one each",
         {{"\\", 200000}},
         {{1, "", 200001}, {2, "", 200002}}},
        {"200000 lines ending in a backslash join into one name",
         {{"a\\\n", 200000}, {"b\nP2 4 5 6\n", 1}},
         {{1, aName, 200001}, {0, "P2", 200002}, {2, "P2", 200003}}},
        {"200000 lines of a backslash alone join the point behind them",
         {{"\\\n", 200000}, {"P2 4 5 6\n", 1}},
         {{0, "P2", 200001}, {2, "P2", 200002}}},
        {"a line of 2 MB, then a point that is still read",
         {{"P1 1 2 3\nQ ", 1}, {"5", 2 * kBound}, {"\nP3 7 8 9\n", 1}},
         {{0, "P1", 1}, {1, "P1", 2}, {0, "P3", 3}, {2, "P3", 4}}},
        {"a line of 2 MB without a line end",
         {{"P1 1 2 3\nQ ", 1}, {"5", 2 * kBound}},
         {{0, "P1", 1}, {1, "P1", 2}, {2, "P1", 3}}},
        {"a line of exactly the bound is still read",
         {{"Q 1 2 3 ", 1}, {" ", kBound - 8}, {"\r\nP3 7 8 9\n", 1}},
         {{0, "Q", 1}, {0, "P3", 2}, {2, "P3", 3}}},
        {"one byte past the bound",
         {{"Q 1 2 3 ", 1}, {" ", kBound - 7}, {"\r\nP3 7 8 9\n", 1}},
         {{1, "", 1}, {0, "P3", 2}, {2, "P3", 3}}},
        {"a comment past the bound is no comment, and not echoed",
         {{"# ", 1}, {"c", kBound}, {"\nP3 7 8 9\n", 1}},
         {{1, "", 1}, {0, "P3", 2}, {2, "P3", 3}}},
        {"a joined line just under the bound is kept",
         {{"Q 1 2 \\\n", 1}, {" ", kBound - 8}, {"3\nP3 7 8 9\n", 1}},
         {{0, "Q", 2}, {0, "P3", 3}, {2, "P3", 4}}},
        {"a joined line that grows past the bound takes its continuations",
         {{"Q 1 2 \\\n", 1}, {" ", kBound - 6}, {"\\\n3\nP3 7 8 9\n", 1}},
         {{1, "", 3}, {0, "P3", 4}, {2, "P3", 5}}},
        {"a backslash inside a line past the bound continues it",
         {{"Q ", 1}, {"\\", 2 * kBound}, {"\nmore\nP3 7 8 9\n", 1}},
         {{1, "", 2}, {0, "P3", 3}, {2, "P3", 4}}},
        {"UTF-16 past the bound in bytes",
         {{Utf16LeWithMark("Q " + std::string(kBound / 2, '5') + "\nP3 7 8 9\n"), 1}},
         {{1, "", 1}, {0, "P3", 2}, {2, "P3", 3}},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(OnStream(c.pieces, c.seekable,
                           [](wxInputStream& in) { return ReadAll(in, ReadMode::k3D); }),
                  c.calls);
        EXPECT_EQ(OnStream(c.pieces, c.seekable,
                           [&](wxInputStream& in) { return ReadAllInBlocks(in, c.calls.size()); }),
                  c.calls);
    }
}

// GetNextLine and Is2DPoint read the same logical lines.
TEST(PointLineBound, GetNextLineJoinsLongRunsAndIs2DPointRefusesOverlongLines) {
    wxString line;
    {
        RepeatedTextStream bytes({{"a\\\n", 200000}, {"b\n", 1}});
        wxTextInputStream text(bytes);
        int counter = 0;
        EXPECT_EQ(CXKvPoint::GetNextLine(line, text, nullptr, &counter), 0);
        EXPECT_EQ(line.length(), 200001u);
        EXPECT_EQ(counter, 200001);
    }
    {
        RepeatedTextStream bytes({{"Q ", 1}, {"5", 2 * kBound}, {" 1 2\n", 1}});
        wxBufferedInputStream in(bytes);
        EXPECT_FALSE(CXKvPoint::Is2DPoint(in, 2));
    }
}

}  // namespace
