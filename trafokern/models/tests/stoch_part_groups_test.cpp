// Grouping of rounded residuals and the grouped form. The process-wide bit
// maxima only grow, so these tests have a program of their own.
#include <gtest/gtest.h>

#include <cstring>

#include "stoch_part_test_support.h"
#include "trafokern/stoch_part_comp.h"
#include "wx_log_capture.h"

using namespace stoch_test;

namespace {

// Drives the grouped part from generated text files and checks its printed summary, its group
// widths and the binary form it writes. Group is the common entry: it turns residuals into
// reference points, writes the computed and target files, sets the precision and captures what
// ReadRefPoints prints. The tests then look at the group list, the bytes on disk, or a compact
// part that reads those bytes back. The precision has to be set before the reading, because the
// grouping and its printout happen inside ReadRefPoints.
class StochPartGroups : public TempDirTest {
  protected:
    // Reads reference points with the given residuals into a grouped part
    // of precision 0.001; the standard output of the grouping.
    std::string Group(CXTrStochPartGroups& part, const std::vector<std::array<double, 3>>& res,
                      double precision = 0.001) {
        std::vector<RefPoint> points;
        for (std::size_t i = 0; i < res.size(); ++i)
            points.push_back({"G" + std::to_string(i),
                              {5900000.0 + 100.0 * i, 440000.0 + 50.0 * i, 100.0},
                              res[i]});
        std::string target = TargetText(points);
        target.pop_back();  // no line end after the last record
        WriteFile(Path("c.txt"), ComputedText(points));
        WriteFile(Path("t.txt"), target);
        wxFileName c = FileName(Path("c.txt"));
        wxFileName t = FileName(Path("t.txt"));
        part.SetPrecision(precision);
        testing::internal::CaptureStdout();
        part.ReadRefPoints(c, t);
        return testing::internal::GetCapturedStdout();
    }
};

std::vector<std::array<double, 3>> Repeat(std::array<double, 3> r, int n) {
    return std::vector<std::array<double, 3>>(n, r);
}

std::vector<std::array<double, 3>> Join(std::vector<std::array<double, 3>> a,
                                        const std::vector<std::array<double, 3>>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The printed totals all fit 23 bits per group plus, for each point, 14 bits and the three widths
// of its group. Three points at (3, 3, 2) give 23 + 3 * (14 + 8) = 89.
TEST_F(StochPartGroups, GroupsAreSortedMergedAndCounted) {
    // Widths (3, 3, 2), (3, 3, 2), (2, 2, 2); (4, 1, 1) and (1, 4, 1).
    const auto x4 = std::array<double, 3>{0.008, 0.001, 0.001};
    const auto y4 = std::array<double, 3>{0.001, 0.008, 0.001};
    // Moving a (1, 4, 1) member into a (4, 4, 1) group costs 3 more bits, and dropping a group
    // saves 23. Seven members cost 21 and are merged, 23 + 17 * 23 = 414 in all; ten would cost
    // 30, so both groups stay.
    const struct {
        const char* what;
        std::vector<std::array<double, 3>> residuals;
        std::size_t groups;
        const char* printed;
    } cases[] = {
        {"the subsumed group joins the full one",
         {{0.005, 0.005, 0.002}, {0.005, -0.005, 0.002}, {0.002, 0.002, -0.002}},
         1,
         "2 groups are builded\n1 groups are minimized\n"
         "1 groups are minimized with 89 bits and 3 points\n"},
        {"ten members cost too much to merge", Join(Repeat(x4, 10), Repeat(y4, 10)), 2,
         "2 groups are builded\n2 groups are minimized\n"
         "2 groups are minimized with 476 bits and 20 points\n"},
        {"seven members are merged", Join(Repeat(x4, 10), Repeat(y4, 7)), 1,
         "2 groups are builded\n1 groups are minimized\n"
         "1 groups are minimized with 414 bits and 17 points\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CXTrStochPartGroups part;
        EXPECT_EQ(Group(part, c.residuals), c.printed);
        ASSERT_EQ(part.GetGroups().size(), c.groups);
        std::size_t members = 0;
        for (const auto& g : part.GetGroups()) members += g->Members().size();
        // The last record of the target file, without line end, counts.
        EXPECT_EQ(members, c.residuals.size());
    }
}

TEST_F(StochPartGroups, GroupWidthsAfterMerging) {
    CXTrStochPartGroups part;
    Group(part, Join(Repeat({0.008, 0.001, 0.001}, 10), Repeat({0.001, 0.008, 0.001}, 10)));
    ASSERT_EQ(part.GetGroups().size(), 2u);
    const CGroup& first = *part.GetGroups()[0];
    const CGroup& second = *part.GetGroups()[1];
    EXPECT_EQ((std::array<std::uint32_t, 3>{first.bitsX, first.bitsY, first.bitsZ}),
              (std::array<std::uint32_t, 3>{1, 4, 1}));
    // The members need only (4, 1, 1), yet the group keeps the widths of the union with the first
    // one although the two were not merged. The total of 476 above counts it this way: 23 + 10 *
    // 20 and 23 + 10 * 23.
    EXPECT_EQ((std::array<std::uint32_t, 3>{second.bitsX, second.bitsY, second.bitsZ}),
              (std::array<std::uint32_t, 3>{4, 4, 1}));
}

TEST_F(StochPartGroups, RefusedPrecisionLeavesTheFileAlone) {
    CXTrStochPartGroups part;
    Group(part, {{0.005, 0.005, 0.002}}, 0.0001);
    WriteFile(Path("kept.bin"), "earlier content");
    wxFileName file = FileName(Path("kept.bin"));
    // Capturing starts after the grouping, so the first line held comes from the refused write.
    WxLogCapture log;
    EXPECT_EQ(part.WriteStochPartRtcmBin(file, 0), 0);
    EXPECT_EQ(ReadFile(Path("kept.bin")), "earlier content");
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines()[0].text,
              "error the precision must be 0.005, 0.0010, 0.015, 0.025 for rtcm bin stochastic "
              "part\n");
}

TEST_F(StochPartGroups, GroupedWriteThenCompactRead) {
    CXTrStochPartGroups part;
    Group(part, {{0.03, -0.0123, 0.4}, {0.0, 0.015, -0.3}, {0.9, 0.0, 0.0}}, 0.015);
    wxFileName file = FileName(Path("grouped.bin"));
    const long end = part.WriteStochPartRtcmBin(file, 0);
    const std::string bytes = ReadFile(Path("grouped.bin"));
    ASSERT_EQ(end, static_cast<long>(bytes.size()));
    // Never read from a grouped file: written as version 2.
    EXPECT_EQ(U32(bytes, 0), 2u);
    const std::uint32_t groups = U32(bytes, 4);
    // Groups follow a 64 byte file header. Each has 20 bytes of its own, with the member count at
    // 0 and the precision code at 4, and then 43 bytes per member.
    std::size_t at = 64;
    for (std::uint32_t g = 0; g < groups; ++g) {
        EXPECT_EQ(U32(bytes, at + 4), 2u);  // the code of 0.015
        at += 20 + 43 * U32(bytes, at);
    }
    EXPECT_EQ(at, bytes.size());

    CXTrStochPartComp back;
    EXPECT_EQ(back.ReadStochPartRtcmBin(file, 0), end);
    const struct {
        const char* name;
        // Values come back as multiples of 0.015: -0.0123 is -0.82 steps and becomes -1, 0.4 is
        // 26.67 steps and becomes 27, hence 0.405. After the binary reading points are looked up
        // by their id as text, no longer by G0 or G1.
        double x, y, z;
    } expected[] = {{"0", 0.03, -0.015, 0.405}, {"1", 0.0, 0.015, -0.3}, {"2", 0.9, 0, 0}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        const SPoint3D* r = Residual(back, e.name);
        ASSERT_NE(r, nullptr);
        EXPECT_NEAR(r->x, e.x, 1e-12);
        EXPECT_NEAR(r->y, e.y, 1e-12);
        EXPECT_NEAR(r->z, e.z, 1e-12);
    }
    EXPECT_DOUBLE_EQ(Coordinate(back, "1")->x, 5900100.0);
}

// -0.0123 is -2.46 steps of 0.005. It is stored as magnitude 2 with a separate sign byte of 1, and
// reads back as -0.010.
TEST_F(StochPartGroups, NegativeResidualRoundsUpwards) {
    CXTrStochPartGroups part;
    Group(part, {{-0.0123, 0, 0}}, 0.005);
    wxFileName file = FileName(Path("one.bin"));
    ASSERT_EQ(part.WriteStochPartRtcmBin(file, 0), 64 + 20 + 43);
    const std::string bytes = ReadFile(Path("one.bin"));
    EXPECT_EQ(U32(bytes, 64 + 4), 0u);        // code of 0.005
    EXPECT_EQ(U32(bytes, 64 + 20 + 28), 2u);  // magnitude
    EXPECT_EQ(bytes[64 + 20 + 40], 1);        // sign
    CXTrStochPartComp back;
    back.ReadStochPartRtcmBin(file, 0);
    EXPECT_NEAR(Residual(back, "0")->x, -0.010, 1e-15);
}

TEST_F(StochPartGroups, OverviewAndCopies) {
    auto part = std::make_unique<CXTrStochPartGroups>();
    Group(*part, {{0.005, -0.005, 0.002}, {0.002, 0.002, 0.002}});
    CXTrStochPartGroups copy(*part);
    // The source is destroyed before the copy is used, so the copy must hold its own points and
    // groups.
    part.reset();
    testing::internal::CaptureStdout();
    copy.GiveOverview();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("we have 2 points\n"), std::string::npos) << out;
    EXPECT_NE(out.find("new group X:3 Y:3 Z:2 NPoints:2\n"), std::string::npos) << out;
    // The row shows the residuals, then the rounded steps with the sign behind the number, then
    // the widths of the point itself.
    EXPECT_NE(
        out.find("    0         G0   0.00500  -0.00500   0.00200   5+   5-   2+   3   3   2\n"),
        std::string::npos)
        << out;
    EXPECT_NE(out.find("1 groups are minimized with 67 bits and 2 points\n"), std::string::npos);
}

}  // namespace
