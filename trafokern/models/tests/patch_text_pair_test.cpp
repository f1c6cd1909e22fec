// Building a writable patch from a text patch pair.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "locale_scope.h"
#include "raster_test_support.h"
#include "text_patch_pair.h"
#include "trafokern/veskar_patch.h"

namespace {

using raster_test::Catch;
using raster_test::Thrown;
using text_pair::Pair;

// Builds a writable patch from two text files that are read in step, and checks either its three
// rasters or the error code and message. The tests change the pair that text_pair::Grid supplies,
// write both files to the temporary directory and read them through ReadFiles. ReadFiles turns an
// exception into a Thrown, whose code 0 stands for success, and ExpectCorrections then compares
// all 12 nodes of each component. The patch belongs to the fixture, so the cases of one test read
// into the same object one after another.
class WritablePatchTextPair : public raster_test::TempDirTest {
  protected:
    // Writes the pair and reads it into m_patch, the diagnostics to standard
    // error kept in m_stderr.
    Thrown Read(const Pair& pair) {
        pair.Write(First(), Second());
        return ReadFiles(First(), Second());
    }
    // Called directly where the files must be written under other conditions than they are read,
    // or where a name leads to no file.
    Thrown ReadFiles(const std::string& first, const std::string& second) {
        testing::internal::CaptureStderr();
        // Catch holds the exception back, so the capture is ended on the next line in either case.
        // Googletest allows only one capture of standard error at a time, and the next case starts
        // another.
        const Thrown thrown = Catch([&] { m_patch.ReadPatch(first, second); });
        m_stderr = testing::internal::GetCapturedStderr();
        return thrown;
    }
    std::string First() const { return Path("source.txt"); }
    std::string Second() const { return Path("target.txt"); }

    // Every node holds the known correction, but the nodes listed hold 0.
    void ExpectCorrections(const std::set<int>& zeroNodes = {}) {
        CXRasterDouble* rasters[] = {m_patch.GetComponentX_Native(), m_patch.GetComponentY_Native(),
                                     m_patch.GetComponentZ_Native()};
        for (int k = 0; k < 3; ++k) {
            const CXRasterDouble& r = *rasters[k];
            // The sizes are asserted so that a raster of another size ends the check before
            // GetValue is asked for nodes up to 11. An ASSERT leaves only this function; the
            // calling test goes on.
            ASSERT_EQ(r.GetNY(), 3u);
            ASSERT_EQ(r.GetNNodes(), 12u);
            EXPECT_EQ(r.GetNX(2), 4u);
            // Exact comparison works here because 52, 9 and 0.25 have exact binary forms.
            EXPECT_EQ(r.GetOriginX(), 52.0);
            EXPECT_EQ(r.GetOriginY(), 9.0);
            EXPECT_EQ(r.GetWidhtX(), 0.25);
            EXPECT_EQ(r.GetWidhtY(), 0.25);
            for (int i = 0; i < 12; ++i) {
                const double want = zeroNodes.count(i) ? 0.0 : text_pair::Correction(k, i);
                // The correction is a difference of two decimal numbers. Doubles near 52 are about
                // 7e-15 apart, so 1e-12 leaves room for rounding only.
                EXPECT_NEAR(r.GetValue(i), want, 1e-12) << "component " << k << " node " << i;
            }
        }
    }

    CXVeskarPatch m_patch;
    std::string m_stderr;
};

// Comment and empty lines of the first file go with whatever the second
// file has at that place.
TEST_F(WritablePatchTextPair, ReadsTargetMinusSourceAtEveryNode) {
    Pair pair = text_pair::Grid();
    // Both files get a line at the same index, which keeps the later node lines paired. A line
    // inserted in one file alone would shift its partners by one.
    pair.first.insert(pair.first.begin() + 1, "# source coordinates, degrees");
    pair.second.insert(pair.second.begin() + 1, "not a node line at all");
    pair.first.insert(pair.first.begin() + 7, "");
    // Six tokens and a foreign name would be refused on a node line; here the empty line of the
    // first file makes the reader pass over them.
    pair.second.insert(pair.second.begin() + 7, "X 1 2 3 4 5");
    ASSERT_EQ(Read(pair).code, 0);
    ExpectCorrections();
    // The whole text is compared, so one more diagnostic line would fail the test.
    EXPECT_EQ(m_stderr, "reading 4x3 values\nsign # for 4 values\n##\n");
    double value = 0;
    // The position is the centre of the cell with nodes 0, 1, 4 and 5 (rows are 4 nodes long),
    // where the bilinear value is the plain mean of the four corners.
    ASSERT_TRUE(m_patch.GetComponentZ()->InterpolBilinear(52.125, 9.125, value));
    double centre = 0;
    for (int i : {0, 1, 4, 5}) centre += text_pair::Correction(2, i) / 4;
    EXPECT_NEAR(value, centre, 1e-12);
}

TEST_F(WritablePatchTextPair, ReadsTheseVariantsOfThePair) {
    struct Case {
        const char* what;
        std::function<void(Pair&)> change;
        std::set<int> zeroNodes;
    };
    const Case cases[] = {
        {"second file one line longer",
         [](Pair& p) { p.second.push_back(text_pair::NodeLine("P12", 1, 2, 3)); },
         {}},
        {"no final line feed in the first file",
         [](Pair& p) { p.firstEndsWithLineFeed = false; },
         {}},
        {"no final line feed in the second file",
         [](Pair& p) { p.secondEndsWithLineFeed = false; },
         {}},
        {"no final line feed in either file",
         [](Pair& p) {
             p.firstEndsWithLineFeed = false;
             p.secondEndsWithLineFeed = false;
         },
         {}},
        {"an OUTSIDE node, whatever its target",
         [](Pair& p) { p.second[Pair::LineOf(5)] = "OUTSIDE 1e6 -1e6 1e6"; },
         {5}},
        {"the last three nodes missing in both files",
         [](Pair& p) {
             // The header still announces 4 x 3 nodes, but the lines end after node 8. Both files
             // are cut alike, since different line counts are an error of their own.
             p.first.resize(Pair::LineOf(9));
             p.second.resize(Pair::LineOf(9));
         },
         {9, 10, 11}},
        {"carriage returns and tabs",
         [](Pair& p) {
             for (std::string& line : p.first) line += "\r";
             // Index 2 is the blank after the two-character name P3, so the tab becomes the
             // separator between name and first coordinate.
             p.second[Pair::LineOf(3)].replace(2, 1, "\t");
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pair pair = text_pair::Grid();
        c.change(pair);
        // The patch still holds the nodes of the case before. Nodes 9 to 11 had corrections until
        // the shortened pair was read, so their zeros show that a new read does not keep old
        // values.
        ASSERT_EQ(Read(pair).code, 0) << m_stderr;
        ExpectCorrections(c.zeroNodes);
    }
}

TEST_F(WritablePatchTextPair, ReadsNumbersWithADotWhateverTheLocale) {
    // The files are written before the locale changes, so only the reading runs under it. With a
    // decimal comma, a locale-bound conversion of 52.25 would stop at the dot and give 52.
    text_pair::Grid().Write(First(), Second());
    const LocaleScope german("de_DE.UTF-8");
    if (!german.active()) GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    ASSERT_EQ(ReadFiles(First(), Second()).code, 0);
    ExpectCorrections();
}

// A UTF-16BE mark, then a lone high surrogate: a stream that stops decoding.
const std::string kStuck("\xFE\xFF\xD9\xCE\x00\x41\x00\x00\x00\x30", 10);

TEST_F(WritablePatchTextPair, RefusesPairsThatCannotBeRead) {
    // Names the file whose path is replaced by one that does not exist; the other file is still
    // written and readable.
    enum class Missing { kNone, kFirst, kSecond };
    struct Case {
        const char* what;
        std::function<void(Pair&)> change;
        int code;
        // The message, with %1 for the first file's name and %2 for the second's.
        std::string message;
        Missing missing = Missing::kNone;
    };
    // The return type is spelled out because a lambda without it would return a copy, and the
    // change would never reach the pair.
    const auto node = [](Pair& p, int index) -> std::string& {
        return p.first[Pair::LineOf(index)];
    };
    const auto target = [](Pair& p, int index) -> std::string& {
        return p.second[Pair::LineOf(index)];
    };
    // Node 12 would be the first of a fourth row, at longitude 9.0 + 3 * 0.25 = 9.75. Both files
    // grow by a line, so the line counts agree and the node count is what fails.
    const auto extraNode = [](Pair& p, const std::string& targetName) {
        p.first.push_back(text_pair::NodeLine("P12", 52.0, 9.75, 0));
        p.second.push_back(text_pair::NodeLine(targetName, 52.0, 9.75, 0));
    };
    // Cases with two errors fix the order of the checks: the node count comes before the names
    // (1207), the names before the conversion (1210), and the conversion before the position
    // (1209). The messages print six decimals, so a node 1e-10 off its position shows the same
    // numbers as got and as expected.
    const Case cases[] = {
        {"first file missing", [](Pair&) {}, 1214, "cant open file %1", Missing::kFirst},
        {"second file missing", [](Pair&) {}, 1213, "cant open file %2", Missing::kSecond},
        {"first file one line longer",
         [](Pair& p) { p.first.push_back(text_pair::NodeLine("P12", 52.0, 9.75, 0)); }, 1212,
         "error while reading files, different counter of lines"},
        {"first file longer by an empty line", [](Pair& p) { p.first.push_back(""); }, 1212,
         "error while reading files, different counter of lines"},
        {"node line before the header",
         [](Pair& p) {
             // The header goes from both files; taken from one alone, it would leave different
             // line counts, which is error 1212.
             p.first.erase(p.first.begin());
             p.second.erase(p.second.begin());
         },
         1211, "no header found in file %1"},
        {"five tokens in both lines",
         [&](Pair& p) {
             node(p, 2) += " 1";
             target(p, 2) += " 1";
         },
         1211, "error while reading %1 and %2, too many lines"},
        {"three tokens in the second line", [&](Pair& p) { target(p, 2) = "P2 52.5 9.0"; }, 1211,
         "error while reading %1 and %2 different values"},
        {"more node lines than nodes", [&](Pair& p) { extraNode(p, "P12"); }, 1207,
         "error while reading"},
        {"more node lines than nodes, the extra one misnamed",
         [&](Pair& p) { extraNode(p, "Q12"); }, 1207, "error while reading"},
        {"names differ", [&](Pair& p) { target(p, 6) = text_pair::NodeLine("Q6", 52.5, 9.25, 1); },
         1210, "error while reading file %1 and file %2 (incompatible names P6 and Q6)"},
        {"names differ and a coordinate does not convert",
         [&](Pair& p) { target(p, 6) = "Q6 52.5 east 1"; }, 1210,
         "error while reading file %1 and file %2 (incompatible names P6 and Q6)"},
        {"source coordinate does not convert", [&](Pair& p) { node(p, 3) = "P3 52.75 9,0 50"; },
         1209, "error while reading file %1"},
        {"target coordinate does not convert", [&](Pair& p) { target(p, 3) = "P3 52.75 9.0 nan"; },
         1209, "error while reading file %1"},
        {"off the grid and not converting", [&](Pair& p) { node(p, 3) = "P3 53.75 9.0 high"; },
         1209, "error while reading file %1"},
        {"source node 1e-10 off its position",
         [&](Pair& p) { node(p, 5) = text_pair::NodeLine("P5", 52.25 + 1e-10, 9.25, 50); }, 1208,
         "error in file %1, differences too big got 52.250000 9.250000 expected 52.250000 "
         "9.250000"},
        {"OUTSIDE node off its position",
         [&](Pair& p) {
             // Node 5 belongs at 52.25, 9.25 and is put one row further. OUTSIDE sets aside the
             // target's coordinates, but the source position is still checked.
             node(p, 5) = text_pair::NodeLine("P5", 52.25, 9.5, 50);
             target(p, 5) = "OUTSIDE 0 0 0";
         },
         1208,
         "error in file %1, differences too big got 52.250000 9.500000 expected 52.250000 "
         "9.250000"},
        {"a count in the header is no integer",
         [](Pair& p) { p.first[0] = "# 52.0 9.0 4.0 3 0.25 0.25"; }, 1206,
         "error while reading header of file %1"},
        {"the origin in the header is no number",
         [](Pair& p) { p.first[0] = "# 52.0 inf 4 3 0.25 0.25"; }, 1206,
         "error while reading header of file %1"},
        {"a negative count in the header",
         [](Pair& p) { p.first[0] = "# 52.0 9.0 4 -3 0.25 0.25"; }, 1206,
         "error while reading header of file %1"},
        // A line that cannot be read is named like a value that does not
        // convert, in the file that holds it; before, such a file hung.
        {"the first file stops decoding",
         [](Pair& p) {
             // The bytes are the whole file, with no line feed after them.
             p.first = {kStuck};
             p.firstEndsWithLineFeed = false;
         },
         1209, "error while reading file %1"},
        {"the second file stops decoding",
         [](Pair& p) {
             p.second = {kStuck};
             p.secondEndsWithLineFeed = false;
         },
         1209, "error while reading file %2"},
        {"a zero byte on a node line of the first file",
         [](Pair& p) { p.first[Pair::LineOf(4)].insert(2, 1, '\0'); }, 1209,
         "error while reading file %1"},
        {"a zero byte on a node line of the second file",
         [](Pair& p) { p.second[Pair::LineOf(4)].insert(2, 1, '\0'); }, 1209,
         "error while reading file %2"},
        // Each node line takes two bytes at least: 40 bytes hold no 1.6e9 nodes.
        {"a 40-byte first file asking for 40000 x 40000 nodes",
         [](Pair& p) {
             // The lines take 22 and 18 bytes with their line feeds. The product 1.6e9 still fits
             // a signed 32-bit integer, so an overflow check alone would let it pass; the file
             // size is what rules it out. The second file has two lines as well, so the counts
             // match.
             p.first = {"# 0 0 40000 40000 1 1", "#" + std::string(16, ' ')};
             p.second = {"#", "#"};
         },
         1101, "not enough memory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pair pair = text_pair::Grid();
        c.change(pair);
        pair.Write(First(), Second());
        const std::string first = c.missing == Missing::kFirst ? Path("none.txt") : First();
        const std::string second = c.missing == Missing::kSecond ? Path("none.txt") : Second();
        // The paths are known only at run time, so the placeholders are filled in here. The names
        // are those handed to ReadFiles, including none.txt for a missing file.
        wxString message = wxString::FromUTF8(c.message);
        message.Replace("%1", first);
        message.Replace("%2", second);
        const Thrown thrown = ReadFiles(first, second);
        EXPECT_EQ(thrown.code, c.code);
        EXPECT_EQ(thrown.message, message);
    }
}

}  // namespace
