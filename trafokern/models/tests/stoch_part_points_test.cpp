// Reference points from coordinate files and station-id files, adding parts
// and points, copies and statistics.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "stoch_part_test_support.h"
#include "trafokern/stoch_part_comp.h"
#include "locale_scope.h"
#include "wx_log_capture.h"

using namespace stoch_test;

namespace {

// Covers the ways points get into a part: pairs of coordinate files, station id files, added
// records and whole parts, as well as copies and statistics. Residuals and coordinates are kept as
// separate entries joined by a partner pointer, and many checks ask whether that link and the ids
// survive an operation. A station id file supplies coordinates only, so the residuals with its ids
// must be in the part before ReadRefStatIds runs. Bad input is answered in two ways, by a logged
// message or by a thrown code, and the tests pin down which one applies.
class StochPartFiles : public TempDirTest {
  protected:
    wxFileName Write(const std::string& name, const std::string& text) {
        WriteFile(Path(name), text);
        return FileName(Path(name));
    }
};

bool Logged(const WxLogCapture& log, const std::string& text) {
    for (const LogLine& line : log.lines())
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

TEST_F(StochPartFiles, ReferencePointsFromTwoFiles) {
    // Records split across lines; the target file has no final line end and
    // names the first file lacks.
    wxFileName computed = Write("c.txt", "A 100 200\n 30\nB\t110 210 31\nC 120 220 32\nA 1 2 3\n");
    wxFileName target =
        Write("t.txt", "X 1 1 1\nB 110.5 210.25 31.125\nA 1.5 2.5 3.5\nC 120 220 33");
    CXTrStochPart part;
    part.ReadRefPoints(computed, target);
    SStochasticPartV2* record = part.GetSStochPart();
    ASSERT_EQ(record->Points.size(), 3u);
    // Ids in the order of the target file; the later record of A counts.
    const SStPartPoint b = record->Points[0];
    EXPECT_EQ(b.id, 0u);
    EXPECT_EQ(b.x, 110);
    EXPECT_EQ(b.dx, 0.5);
    EXPECT_EQ(b.dz, 0.125);
    EXPECT_EQ(record->Points[1].dz, 0.5);
    EXPECT_EQ(record->Points[2].id, 2u);
    EXPECT_EQ(record->Points[2].dz, 1.0);
    EXPECT_EQ(Residual(part, "C")->id, 2u);
    EXPECT_EQ(Coordinate(part, "A")->partner, Residual(part, "A"));

    // A second reading numbers on after the points held.
    wxFileName more = Write("t2.txt", "C 120 220 34\n");
    // C is appended again with id 3 and does not replace the entry read before.
    part.ReadRefPoints(computed, more);
    EXPECT_EQ(part.GetSStochPart()->Points.size(), 4u);
    EXPECT_EQ(part.GetMaxPointId(), 3u);
    EXPECT_EQ(Residual(part, "B")->id, 0u);

    CXTrStochPart untouched;
    wxFileName missing = FileName(Path("none.txt"));
    // A missing file neither throws nor leaves anything behind in the part.
    untouched.ReadRefPoints(computed, missing);
    EXPECT_TRUE(untouched.GetSStochPart()->Points.empty());
}

TEST_F(StochPartFiles, StationIdFile) {
    CXTrStochPart part;
    SStochasticPartV2 record =
        Record({{10, 0, 0, 0, 0.1, 0.1, 0.1}, {2, 0, 0, 0, 0.2, 0.2, 0.2}, {1, 0, 0, 0, 0, 0, 0}});
    part.SetSStochPart(&record);
    // The # in the line of SEVEN makes the whole line a comment, wherever it stands. Were the line
    // read, id 7 would throw 506, since it has no residual.
    wxFileName ids = Write("ids.txt",
                           "# heading\n"
                           "10 TEN 100.5 200.25 3.125\n"
                           "2 TWO\t101 201 4\r\n"
                           "\n"
                           "x BAD 1 2 3\n"
                           "7 SEVEN 1 2 3 # no residual, but a comment line\n"
                           "1 ONE 102 202 5 extra tokens\n"
                           "2 TWO 103 203 6\n");
    WxLogCapture log;
    part.ReadRefStatIds(ids);
    // The message does not end the reading, as the lines of ONE and the second TWO still take
    // effect.
    EXPECT_TRUE(Logged(log, "error while reading ref stations id file " + Path("ids.txt")));
    // The later line of an id replaces the earlier one, with a word about it.
    EXPECT_TRUE(Logged(
        log, "station id 2 given again in line 8 of ref stations id file " + Path("ids.txt")));
    EXPECT_EQ(Coordinate(part, "TWO")->x, 103);
    EXPECT_EQ(Coordinate(part, "TWO")->partner, Residual(part, "2"));
    EXPECT_EQ(Coordinate(part, "SEVEN"), nullptr);

    wxFileName out = FileName(Path("written.txt"));
    part.WriteRefStatIds(out);
    // The lines are ordered by id as a number, so 10 comes after 2, whatever the order in the
    // record or in the file read.
    EXPECT_EQ(
        ReadFile(Path("written.txt")),
        std::string(79, '#') +
            "\n# reference coordinates and ids for veskar rover transformation              #\n"
            "#   ID         name                x                y                z        #\n"
            "     1          ONE        102.00000        202.00000          5.00000\n"
            "     2          TWO        103.00000        203.00000          6.00000\n"
            "    10          TEN        100.50000        200.25000          3.12500\n");

    // The written file reads back to the same file.
    CXTrStochPart again(part);
    again.ReadRefStatIds(out);
    wxFileName second = FileName(Path("second.txt"));
    again.WriteRefStatIds(second);
    EXPECT_EQ(ReadFile(Path("second.txt")), ReadFile(Path("written.txt")));

    wxFileName unknown = Write("unknown.txt", "5 FIVE 1 2 3\n");
    auto thrown = Catch([&] { part.ReadRefStatIds(unknown); });
    EXPECT_EQ(thrown.code, 506);
    EXPECT_EQ(thrown.message, "point not found");
    double d = 10, f = 1;
    CXKvPoint p("Q", 1, 2, 3, 0, 0, 0, 0, 0, 0);
    // After the failed reading the same part answers this query with an exception instead of yes
    // or no.
    EXPECT_EQ(Catch([&] { part.IsInInfluenceArea(p, d, f); }).code, 505);
}

// German uses a decimal comma. A conversion that followed the locale would stop at the point and
// read 102.25 as 102, or write a comma into the file.
TEST_F(StochPartFiles, StationFileNumbersWhateverTheLocale) {
    LocaleScope german("de_DE.UTF-8");
    if (!german.active()) GTEST_SKIP() << "de_DE.UTF-8 not available";
    CXTrStochPart part;
    SStochasticPartV2 record = Record({{1, 0, 0, 0, 0, 0, 0}});
    part.SetSStochPart(&record);
    wxFileName ids = Write("ids.txt", "1 ONE 102.25 202.5 5.125\n");
    part.ReadRefStatIds(ids);
    EXPECT_EQ(Coordinate(part, "ONE")->x, 102.25);
    wxFileName out = FileName(Path("out.txt"));
    part.WriteRefStatIds(out);
    EXPECT_NE(ReadFile(Path("out.txt")).find("102.25000        202.50000          5.12500\n"),
              std::string::npos);
}

TEST_F(StochPartFiles, StationFileEndsAtAnUnreadableLine) {
    CXTrStochPart part;
    SStochasticPartV2 record = Record({{1, 0, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0, 0}});
    part.SetSStochPart(&record);
    using namespace std::string_literals;
    // The s suffix makes a std::string that keeps the embedded null character; a plain literal
    // would end there when converted.
    wxFileName ids = Write("ids.txt", "1 ONE 1 2 3\n2 T\0WO 4 5 6\n2 TWO 7 8 9\n"s);
    WxLogCapture log;
    part.ReadRefStatIds(ids);
    EXPECT_EQ(Coordinate(part, "ONE")->x, 1);
    // Unlike a line with a bad id, this one stops the reading, so the well-formed third line is
    // never reached.
    EXPECT_EQ(Coordinate(part, "TWO"), nullptr) << "reading ends at the unreadable line";
    EXPECT_TRUE(Logged(log, "error while reading ref stations id file " + Path("ids.txt")));
}

TEST_F(StochPartFiles, MoreStationsThanPointsStayWithinPoints) {
    CXTrStochPartComp part;
    SStochasticPartV2 record = Record({{0, 100, 100, 0, 0.01, 0, 0}, {1, 200, 100, 0, 0.03, 0, 0}});
    part.SetSStochPart(&record);
    wxFileName ids = Write("ids.txt", "0 A 100 100 0\n1 B 200 100 0\n5 C 1 1 1\n6 D 2 2 2\n");
    // Ids 5 and 6 have no residual, hence the exception, but their coordinates have been taken in
    // by then. This leaves a count of 4 beside 2 entries in Points, and code that looped up to
    // count would run past the end.
    EXPECT_EQ(Catch([&] { part.ReadRefStatIds(ids); }).code, 506);
    // count follows the coordinate records, the loops stay within Points.
    SStochasticPartV2* updated = part.GetSStochPart();
    EXPECT_EQ(updated->count, 4u);
    ASSERT_EQ(updated->Points.size(), 2u);
    part.SetDistance(500);
    part.SetKorrelationLen(100);
    part.SetYFactor(1);
    CXKvPoint p("Q", 150, 100, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_TRUE(part.TrRestfehler(p, false));
    // The residuals 0.01 and 0.03 have the mean 0.02. Less the mean they are -0.01 and 0.01, and
    // with equal weights they cancel.
    EXPECT_NEAR(p.x(), 150, 1e-12);  // halfway: the mean of both, minus the mean
    CXTrStochPartComp copy(part);
    EXPECT_EQ(copy.GetSStochPart()->Points.size(), 2u);
}

TEST(StochPartAdding, CompactPartAddsOnlyFarPoints) {
    CXTrStochPartComp part;
    part.SetVerbose(true);
    WxLogCapture log;
    SStochasticPartV2 two =
        Record({{100, 1000, 1000, 0, 0.1, 0.2, 0.3}, {101, 1015, 1000, 0, 0.4, 0.5, 0.6}});
    // The second point is checked against the first one, added by the same call, and 15 away is
    // too close.
    EXPECT_EQ(part.AddRefPoints(two), 1);
    EXPECT_TRUE(part.GetShouldWriteAfterAdd());
    EXPECT_TRUE(Logged(log, "exists do not add point 101"));
    ASSERT_EQ(part.GetSStochPart()->Points.size(), 1u);
    // The incoming id 100 is dropped and a new one given, while the residuals are kept.
    EXPECT_EQ(part.GetSStochPart()->Points[0].id, 0u);
    EXPECT_EQ(part.GetSStochPart()->Points[0].dy, 0.2);

    // Ids are the residual count, or the next free one above it.
    const struct {
        std::vector<std::uint32_t> held;
        std::uint32_t expected;
    } cases[] = {{{0, 5}, 2}, {{0, 1, 3}, 4}, {{0, 1, 2, 3, 4}, 5}};
    // For ids 0, 1 and 3 the count is 3; that id is taken, so the new point gets 4. For 0 and 5
    // the count 2 is free and is used.
    for (const auto& c : cases) {
        CXTrStochPartComp held;
        std::vector<SStPartPoint> points;
        for (std::uint32_t id : c.held) points.push_back({id, 100.0 * id, 0, 0, 0, 0, 0});
        SStochasticPartV2 record = Record(points);
        held.SetSStochPart(&record);
        // Setting a record is not adding: the flag stays false until AddRefPoints has added
        // something.
        EXPECT_FALSE(held.GetShouldWriteAfterAdd());
        SStochasticPartV2 far = Record({{77, 1e6, 1e6, 0, 0, 0, 0}});
        EXPECT_EQ(held.AddRefPoints(far), 1);
        EXPECT_NE(Residual(held, std::to_string(c.expected)), nullptr) << c.expected;
        EXPECT_EQ(held.GetSStochPart()->Points.size(), c.held.size() + 1);
    }
}

// The plain part goes by id and not by distance. Id 1 is skipped although its data differ, and
// point 2 is added although it lies right beside point 1.
TEST(StochPartAdding, PlainPartAddsUnknownIds) {
    CXTrStochPart part;
    SStochasticPartV2 first = Record({{1, 0, 0, 0, 0, 0, 0}});
    part.SetSStochPart(&first);
    EXPECT_EQ(part.AddRefPoints(first), 0);
    EXPECT_FALSE(part.GetShouldWriteAfterAdd());
    SStochasticPartV2 more = Record({{1, 5, 5, 5, 1, 1, 1}, {2, 1, 1, 1, 0, 0, 0}});
    EXPECT_EQ(part.AddRefPoints(more), 1);
    EXPECT_TRUE(part.GetShouldWriteAfterAdd());
    EXPECT_EQ(part.GetSStochPart()->Points.size(), 2u);
}

TEST(StochPartAdding, AddingParts) {
    CXTrStochPart a, b;
    SStochasticPartV2 record = Record({{3, 1, 2, 3, 0.1, 0.2, 0.3}});
    b.SetSStochPart(&record);
    EXPECT_EQ(Catch([&] { a += a; }).code, 500);
    a += b;
    EXPECT_EQ(a.GetSStochPart()->Points.size(), 1u);
    // The sum worked while both parts had the precision they were created with. Now they differ,
    // and the parts no longer go together.
    b.SetPrecision(0.00011);
    auto thrown = Catch([&] { a += b; });
    EXPECT_EQ(thrown.code, 501);
    EXPECT_EQ(thrown.message, "objects are not compatible");

    CXTrStochPartComp c;
    auto same = Catch([&] { c += c; });
    EXPECT_EQ(same.code, 503);
    EXPECT_EQ(same.message, "CXTrStochPartComp are the same while +operation");
}

TEST(StochPartCopies, DeepCopyOutlivesTheOriginal) {
    auto original = std::make_unique<CXTrStochPartComp>();
    SStochasticPartV2 record =
        Record({{1, 100, 100, 0, 0.01, 0.02, 0.03}, {2, 150, 100, 0, -0.01, 0.0, 0.01}});
    original->SetSStochPart(&record);
    original->SetDistance(100);
    original->SetKorrelationLen(50);
    original->SetYFactor(1);
    CXTrStochPartComp copy(*original);
    CXTrStochPartComp assigned;
    assigned = *original;
    // From here on the copies have to live on their own points, links and settings; anything
    // shared with the original would dangle.
    original.reset();
    for (CXTrStochPartComp* part : {&copy, &assigned}) {
        CXKvPoint p("Q", 110, 100, 0, 0, 0, 0, 0, 0, 0);
        EXPECT_TRUE(part->TrRestfehler(p, false));
        // The residuals 0.01 and -0.01 have a mean of 0. The query lies 10 from the first point
        // and 40 from the second, so the weights differ and a correction remains.
        EXPECT_NE(p.x(), 110);
        EXPECT_EQ(Coordinate(*part, "2")->partner, Residual(*part, "2"));
        SPoint3DList list;
        list.DeleteContents(true);
        part->GetNeighbours(p, list);
        EXPECT_EQ(list.GetCount(), 2u);
    }
}

TEST(StochPartStatistics, StatisticsAndMaximumId) {
    CXTrStochPart part;
    SStochasticPartV2 one = Record({{3000000000u, 0, 0, 0, 0.5, 0.5, 0.5}});
    part.SetSStochPart(&one);
    SStatVal3D stats;
    part.GetStocStatValues(&stats);
    EXPECT_EQ(stats.x.n, 1u);
    // The standard deviation divides by n - 1, which is 0 for a single value, and gives NaN.
    // RMSParam divides by n and gives 0.
    EXPECT_TRUE(std::isnan(stats.x.StdDev));
    EXPECT_EQ(stats.x.RMSParam, 0);
    EXPECT_EQ(part.GetMaxPointId(), 3000000000u);

    SStochasticPartV2 two = Record({{3000000000u, 0, 0, 0, 1, 2, 3}, {5, 0, 0, 0, 3, 2, 1}});
    // The new record replaces the held one: the statistics below cover two points, without the
    // 0.5.
    part.SetSStochPart(&two);
    // Compared as signed numbers, 3 000 000 000 is below 5.
    EXPECT_EQ(part.GetMaxPointId(), 5u);
    part.GetStocStatValues(&stats);
    EXPECT_EQ(stats.x.min, 1);
    EXPECT_EQ(stats.x.max, 3);
    EXPECT_EQ(stats.x.mean, 2);
    // For x the values 1 and 3 deviate from the mean 2 by 1 each. The squares add up to 2, so
    // StdDev is sqrt(2 / 1) and RMSParam sqrt(2 / 2) = 1.
    EXPECT_EQ(stats.x.SumVV, 2);
    EXPECT_DOUBLE_EQ(stats.x.StdDev, std::sqrt(2.0));
    EXPECT_EQ(stats.x.RMSParam, 1);
    EXPECT_EQ(stats.y.SumVV, 0);

    testing::internal::CaptureStdout();
    part.GiveOverViewStdDev();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Statistics Stochastic Part Residuals:\nX:\n       Sum    n"),
              std::string::npos);
    // The row for x holds sum, count, mean, standard deviation and RMSParam, in this order.
    EXPECT_NE(out.find("  4.000000    2   2.000000   1.414214   1.000000\n"), std::string::npos);
}

}  // namespace
