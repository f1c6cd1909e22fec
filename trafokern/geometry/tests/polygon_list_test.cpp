// Reading an area partition from its points, lines and areas files.
#include "trafokern/polygon_list.h"

#include <gtest/gtest.h>
#include <wx/strconv.h>

#include <string>
#include <vector>

#include "plane_test_support.h"
#include "wx_log_capture.h"

namespace {

// The unit square split into A (left) and B (right) by the line L7.
const std::string kPoints = "P1 0 0 0\nP2 1 0 0\nP3 1 1 0\nP4 0 1 0\nP5 0.5 0 0\nP6 0.5 1 10.5\n";
// A record is the line's name, its start point, its end point and the areas on its two sides, with
// -1 for no area. L1 to L6 have an area on one side only and count as outer lines; L7 names two
// and is the one inner line.
const std::string kLines =
    "L1 P1 P5 A -1\nL2 P5 P2 B -1\nL3 P2 P3 B -1\nL4 P3 P6 B -1\n"
    "L5 P6 P4 A -1\nL6 P4 P1 A -1\nL7 P5 P6 A B\n";
// A record is the area's name, the number of lines and that many line names in ring order. B ends
// with L7, which is stored from P5 to P6 but is reached here at P6, so it has to be walked
// backwards.
const std::string kAreas = "# the unit square\nA 4 L1 L7 L5 L6\n\nB 4 L2 L3 L4 L7\n";

// Each test gets a fresh fixture, but within one test the same partition serves every read, so
// later reads also show that earlier contents do not get in the way.
class Partition : public testing::Test {
  protected:
    // Reads the three texts as files; what it prints goes to `printed`, what
    // it throws is given back.
    std::unique_ptr<CXKvException> ReadThrows(const std::string& points, const std::string& lines,
                                              const std::string& areas) {
        pointsFile = dir.Write("points.txt", points);
        linesFile = dir.Write("lines.txt", lines);
        areasFile = dir.Write("areas.txt", areas);
        testing::internal::CaptureStdout();
        // ReadFile takes areas, lines, points, the reverse of the order used by this helper.
        // Thrown hands the exception back as a value, so the capture below is ended whether or not
        // the read fails.
        auto e = Thrown([&] { partition.ReadFile(areasFile, linesFile, pointsFile); });
        printed = testing::internal::GetCapturedStdout();
        return e;
    }

    void Read(const std::string& points, const std::string& lines, const std::string& areas) {
        const auto e = ReadThrows(points, lines, areas);
        // A failing ASSERT leaves only this helper, not the test that called it. Tests therefore
        // check pointers or counts of their own before they build on what was read.
        ASSERT_EQ(e, nullptr) << e->GetErrorText();
    }

    CXPolygon* Polygon(const char* name) {
        XPolygonStringMap& map = *partition.GetPolygoneHashMap();
        // The count is asked first because operator[] would insert a null entry for an unknown
        // name and so change the size of the map under test.
        return map.count(name) ? map[name] : nullptr;
    }

    // Gives the names in the order of the nodes, with the closing node included, so a closed ring
    // of four points shows five names.
    static std::vector<std::string> NodeNames(const CXPolygon& polygon) {
        std::vector<std::string> names;
        for (unsigned i = 0; i < polygon.GetCountOfNodes(); ++i)
            names.push_back(std::string(polygon.GetNode(i)->GetName().utf8_str()));
        return names;
    }

    TempDir dir;
    std::string pointsFile, linesFile, areasFile;
    CXPolygonList partition;
    std::string printed;
};

using Names = std::vector<std::string>;

TEST_F(Partition, UnitSquareGivesTwoClosedAreas) {
    Read(kPoints, kLines, kAreas);
    ASSERT_EQ(partition.GetPolygone()->GetCount(), 2u);
    EXPECT_EQ(partition.GetPolygone()->GetFirst()->GetData()->GetName(), "A");
    CXPolygon* a = Polygon("A");
    CXPolygon* b = Polygon("B");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(NodeNames(*a), (Names{"P1", "P5", "P6", "P4", "P1"}));
    // L7 walked from its end to its start.
    EXPECT_EQ(NodeNames(*b), (Names{"P5", "P2", "P3", "P6", "P5"}));
    EXPECT_TRUE(a->IsClosed());
    EXPECT_TRUE(b->IsClosed());
    EXPECT_EQ(a->GetUserData(), nullptr);
    // P6 is the third node of A, after P5. Its coordinates 0.5, 1 and 10.5 all differ, so an
    // exchange of two of them would show. The points file holds no accuracy values; the two
    // checked below are set by the read itself.
    const CXKvPoint* p6 = a->GetNode(2);
    EXPECT_EQ(p6->x(), 0.5);
    EXPECT_EQ(p6->y(), 1);
    EXPECT_EQ(p6->z(), 10.5);
    EXPECT_EQ(p6->sx(), 0.001);
    EXPECT_EQ(p6->rxy(), 0);
    const CXKvPoint left = Pt(0.25, 0.5);
    EXPECT_EQ(a->IsInside(&left), 1);
    EXPECT_EQ(b->IsInside(&left), 0);

    ASSERT_EQ(partition.GetInnerLines()->GetCount(), 1u);
    const SLine* l7 = partition.GetInnerLines()->GetFirst()->GetData();
    EXPECT_EQ(l7->name, "L7");
    EXPECT_EQ(l7->firstArea, "A");
    EXPECT_EQ(l7->secondArea, "B");
    EXPECT_EQ(l7->start->name, "P5");
    EXPECT_EQ(l7->end->name, "P6");
    // L7 is vertical at x = 0.5, so its range in x shrinks to one value while y spans 0 to 1.
    EXPECT_EQ(l7->minX, 0.5);
    EXPECT_EQ(l7->maxX, 0.5);
    EXPECT_EQ(l7->minY, 0);
    EXPECT_EQ(l7->maxY, 1);
    EXPECT_FALSE(l7->flag);
    EXPECT_EQ(partition.GetOutsideLines()->GetCount(), 6u);
    // The whole output is compared, so the wording and the order are both fixed: points, lines,
    // then the inner and outer share of those lines, then areas. The shares 1 and 6 add up to the
    // 7 lines.
    EXPECT_EQ(printed, "red 6 points from " + pointsFile + "\nred 7 lines from " + linesFile +
                           "\nred 1 inner lines from " + linesFile + "\nred 6 outer lines from " +
                           linesFile + "\nred 2 areas from " + areasFile + "\n");

    partition.Clear();
    EXPECT_EQ(partition.GetPolygone()->GetCount(), 0u);
    EXPECT_EQ(partition.GetInnerLines()->GetCount(), 0u);
    EXPECT_TRUE(partition.GetPolygoneHashMap()->empty());
}

// The first line of an area appends both of its ends, each later line only the far one, and the
// last brings P1 back to close the ring. All four lines of A are walked from start to end,
// reported as "normal". The text is searched for, not compared whole, because the summary lines
// are printed too.
TEST_F(Partition, VerboseTellsTheWalk) {
    partition.SetVerbose(true);
    Read(kPoints, kLines, "A 4 L1 L7 L5 L6\n");
    EXPECT_NE(printed.find("polygon A\nfirst\nappend P1\nappend P5\nnormal\nappend P6\nnormal\n"
                           "append P4\nnormal\nappend P1\n"),
              std::string::npos)
        << printed;
}

// The count is judged in two steps: text that is no whole number, such as "x" or "1.0", gives 803,
// while a number that does not match the names that follow, such as -1, gives 802. For 806, L1
// ends at P5, but L5 joins P6 and P4, so the walk cannot go on.
TEST_F(Partition, FaultsInTheFilesThrowTheirCodes) {
    const struct {
        const char* what;
        std::string points, lines, areas;
        int code;
        std::string message;  // "%s" stands for the points file
    } cases[] = {
        {"missing end point", kPoints, kLines + "L8 P9 P1 A -1\n", kAreas, 800,
         "error point P9 or point P1 not found "},
        {"too few line names", kPoints, kLines, "A 3 L1 L7\n", 802, "error in area file"},
        {"too many line names", kPoints, kLines, "A 1 L1 L7\n", 802, "error in area file"},
        {"negative count", kPoints, kLines, "A -1 L1\n", 802, "error in area file"},
        {"count not a number", kPoints, kLines, "A x L1\n", 803,
         "error in area file read number of lines"},
        {"count missing", kPoints, kLines, "A\n", 803, "error in area file read number of lines"},
        {"count with a fraction", kPoints, kLines, "A 1.0 L1\n", 803,
         "error in area file read number of lines"},
        {"free line", kPoints, kLines + "L8 P1 P3 -1 -1\n", kAreas, 804,
         "free lines does not word"},
        {"unknown line", kPoints, kLines, "A 4 L1 L7 L5 L9\n", 805, "line not found"},
        {"lines out of ring order", kPoints, kLines, "A 4 L1 L5 L7 L6\n", 806,
         "line has no connection"},
        {"area twice", kPoints, kLines, "A 4 L1 L7 L5 L6\nA 4 L1 L7 L5 L6\n", 807,
         "polygon with name A exists"},
        {"coordinate not a number", "P1 0 0 0\nP2 1,5 0 0\n", kLines, kAreas, 808,
         "error while reading points file %s"},
        {"height not a number", "P1 0 0 zero\n", kLines, kAreas, 808,
         "error while reading points file %s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto e = ReadThrows(c.points, c.lines, c.areas);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->GetCode(), c.code);
        std::string message = c.message;
        // The path of the points file is known only after ReadThrows has written it, so the
        // placeholder is filled in here and not in the table.
        if (const size_t at = message.find("%s"); at != std::string::npos)
            message.replace(at, 2, pointsFile);
        EXPECT_EQ(e->GetMessage(), wxString::FromUTF8(message));
    }
}

// A line that cannot be read ends the file with its error, wherever it
// stands; before, a stream that stopped decoding gave empty lines forever.
TEST_F(Partition, LineThatCannotBeReadIsCode808) {
    // A UTF-16BE mark, then a lone high surrogate.
    const std::string stuck("\xFE\xFF\xD9\xCE\x00\x41\x00\x00\x00\x30", 10);
    // The length is given because construction from a plain char pointer would stop at the leading
    // zero byte and yield an empty string.
    const std::string zeroLine = std::string("\0\n", 2);
    const struct {
        const char* what;
        std::string points, lines, areas;
        const char* kind;
    } cases[] = {
        {"points file stops decoding", stuck, kLines, kAreas, "points"},
        {"lines file stops decoding", kPoints, stuck, kAreas, "lines"},
        {"areas file stops decoding", kPoints, kLines, stuck, "areas"},
        {"zero byte in a points record", "P1 0 0 0\nP2 1\0 0 0\n" + kPoints, kLines, kAreas,
         "points"},
        {"zero line between lines", kPoints, "L1 P1 P5 A -1\n" + zeroLine + kLines, kAreas,
         "lines"},
        {"zero line after the areas", kPoints, kLines, kAreas + zeroLine, "areas"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto e = ReadThrows(c.points, c.lines, c.areas);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->GetCode(), 808);
        // The message has to name the file that failed, not just any of the three. The paths are
        // set by ReadThrows, so the choice must come after that call.
        const std::string& file = std::string(c.kind) == "points"  ? pointsFile
                                  : std::string(c.kind) == "lines" ? linesFile
                                                                   : areasFile;
        EXPECT_EQ(e->GetMessage(), wxString::FromUTF8("error while reading " + std::string(c.kind) +
                                                      " file " + file));
    }
}

// The third record is well formed and fails only because its name is taken. That the first two
// areas have no nodes either shows that rings are built only after the whole areas file has been
// read. The lines are read before the areas and so remain.
TEST_F(Partition, WhatWasReadBeforeAFaultStays) {
    const auto e = ReadThrows(kPoints, kLines, "A 4 L1 L7 L5 L6\nB 4 L2 L3 L4 L7\nA 1 L1\n");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetCode(), 807);
    // The second A is kept in the list, not in the map; nothing was filled.
    EXPECT_EQ(partition.GetPolygone()->GetCount(), 3u);
    EXPECT_EQ(partition.GetPolygoneHashMap()->size(), 2u);
    for (const CXPolygon* polygon : *partition.GetPolygone()) {
        EXPECT_EQ(polygon->GetCountOfNodes(), 0u);
        EXPECT_EQ(polygon->GetUserData(), nullptr);
    }
    EXPECT_EQ(partition.GetOutsideLines()->GetCount(), 6u);
}

// Removing the final newline leaves the end of the file as the only mark after the last field.
TEST_F(Partition, LastRecordsWithoutLineEndAreKept) {
    std::string points = kPoints, lines = kLines;
    points.pop_back();
    lines.pop_back();
    // P6 and L7 are the last records; A needs both.
    Read(points, lines, "A 4 L1 L7 L5 L6");
    ASSERT_NE(Polygon("A"), nullptr);
    EXPECT_EQ(NodeNames(*Polygon("A")), (Names{"P1", "P5", "P6", "P4", "P1"}));
    EXPECT_EQ(partition.GetInnerLines()->GetCount(), 1u);
}

// The points file is a plain sequence of words, four to a record, so line ends may fall anywhere.
// The areas file goes line by line: "#" as a word of its own makes a comment, while "#B" is an
// area name, here with zero lines and so without nodes. Tabs, CR LF and blank lines are accepted.
TEST_F(Partition, RecordsRunAcrossLinesAndCommentsAreOnlyAHashAlone) {
    Read("P1 0 0\n0 P2 1 0 0 P3 1 1 0\r\nP4 0 1 0\nP5 0.5 0 0 P6\n0.5\n1\n0\n", kLines,
         "#  A 4 L1 L7 L5 L6\r\n#B 0\r\n\t\r\nA 4 L1\tL7 L5 L6\r\n");
    EXPECT_EQ(partition.GetPolygone()->GetCount(), 2u);
    ASSERT_NE(Polygon("A"), nullptr);
    EXPECT_EQ(Polygon("A")->GetCountOfNodes(), 5u);
    ASSERT_NE(Polygon("#B"), nullptr);
    EXPECT_EQ(Polygon("#B")->GetCountOfNodes(), 0u);
}

// L1 and L6 both refer to P1 and get the later place. The printed number counts records, not
// different names, hence 7 for six points.
TEST_F(Partition, PointNamedTwiceTakesTheLastRecord) {
    Read(kPoints + "P1 -2 -3 0\n", kLines, kAreas);
    const CXKvPoint* p1 = Polygon("A")->GetNode(0);
    EXPECT_EQ(p1->x(), -2);
    EXPECT_EQ(p1->y(), -3);
    EXPECT_NE(printed.find("red 7 points"), std::string::npos);
}

TEST_F(Partition, EncodingComesFromTheByteOrderMark) {
    // In UTF-16 every second byte of this text is zero, so the buffer is copied with its length.
    // Only the points file gets a mark; the other two stay plain, which shows that the encoding is
    // found for each file by itself.
    const wxCharBuffer utf16 = wxString::FromUTF8(kPoints).mb_str(wxMBConvUTF16LE());
    Read("\xff\xfe" + std::string(utf16.data(), utf16.length()), kLines, kAreas);
    EXPECT_EQ(NodeNames(*Polygon("B")), (Names{"P5", "P2", "P3", "P6", "P5"}));
}

TEST_F(Partition, FileThatCannotBeOpenedWarnsAndLeavesItEmpty) {
    Read(kPoints, kLines, kAreas);
    ASSERT_EQ(partition.GetPolygone()->GetCount(), 2u);
    const std::string missing = dir.Path("no-such-lines.txt");
    WxLogCapture log;
    testing::internal::CaptureStdout();
    // Called directly, because ReadThrows would write all three files anew and set their paths.
    // The other two files are still there from the first read, yet nothing is printed and the old
    // areas are gone: a missing file is a warning, not an exception, and leaves no partial result.
    partition.ReadFile(areasFile, missing, pointsFile);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(partition.GetPolygone()->GetCount(), 0u);
    EXPECT_EQ(partition.GetOutsideLines()->GetCount(), 0u);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, wxLOG_Warning);
    EXPECT_NE(log.lines()[0].text.find(missing), std::string::npos) << log.lines()[0].text;
}

}  // namespace
