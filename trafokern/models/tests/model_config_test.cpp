// The area and polynomial configuration files and the estimator's SetUp.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "partition_fixture.h"
#include "plane_test_support.h"
#include "trafokern/kv_tr_model_grid.h"
#include "wx_log_capture.h"

namespace {

using model_test::PartitionFiles;
using model_test::PolConfigLine;
using model_test::WritePartition;

// Lists that own what the readers put in them.
struct PolLists {
    // The lists delete their polynomials when they are emptied or destroyed, so a second Read or
    // the end of a test leaks none.
    PolLists() {
        for (XPolyWithParentList* list : {&x, &y, &z}) list->DeleteContents(true);
    }
    XPolyWithParentList x, y, z;
    CXPolygonList partition;

    // Fills all three lists from one file; the polygons go to partition, which must outlive any
    // use of the polynomials' pointers to them.
    void Read(const std::string& file) { ReadPolConfigFile(file, x, y, z, &partition, false); }
};

struct Areas {
    Areas() { list.DeleteContents(true); }
    XFlaecheList list;
};

// Resumes one character after each hit, so overlapping hits count too: "aa" occurs twice in "aaa".
size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(TrModelSetupConfigTest, AreaConfigCommentsAndNames) {
    TempDir dir;
    const std::string s = dir.Write("s.txt", "P1 1000 2000 3\nP2 1500 2500 4\n");
    const std::string t = dir.Write("t.txt", "P1 1000.5 2000.5 3\nP2 1500 2500 4.25\n");
    const std::string file = dir.Write("areas.cfg", "# A " + s + " " + t + "\n\n#A " + s + " " + t +
                                                        "\n  B " + s + " " + t + "\n");
    // Of the three entries, "# A" with a space is a comment, "#A" without one is an area name, and
    // the indent before B is ignored.
    Areas areas;
    ASSERT_EQ(ReadAreaConfigFile(file, areas.list, false), 0);
    ASSERT_EQ(areas.list.GetCount(), 2u);
    EXPECT_EQ(areas.list[0]->GetName(), "#A");
    EXPECT_EQ(areas.list[1]->GetName(), "B");
    EXPECT_EQ(areas.list[1]->GetCountPoints(), 2);
    // A second reading replaces the areas.
    ASSERT_EQ(ReadAreaConfigFile(file, areas.list, false), 0);
    EXPECT_EQ(areas.list.GetCount(), 2u);
    // A missing file is reported by the return value 1, not by an exception, and the earlier areas
    // are gone all the same.
    EXPECT_EQ(ReadAreaConfigFile(dir.Path("none.cfg"), areas.list, false), 1);
    EXPECT_TRUE(areas.list.IsEmpty());
}

TEST(TrModelSetupConfigTest, UndecodableBytesEndTheConfiguration) {
    TempDir dir;
    // A UTF-8 byte-order mark, then bytes that are no UTF-8: the file's
    // format error instead of the same undecodable line for ever.
    const std::string file = dir.Write("areas.cfg",
                                       "\xEF\xBB\xBF# \xFF SRCT\n#A!SR\xFF\xFF\xFF"
                                       "C T\nB\xE2"
                                       "0.0\xFC 0B  B ");
    Areas areas;
    WxLogCapture log;
    // The code is the one a line with too few fields gives. The call must also come back at all: a
    // reader that retried the undecodable line would hang here.
    const auto e = Thrown([&] { ReadAreaConfigFile(file, areas.list, false); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetCode(), 907);
}

TEST(TrModelSetupConfigTest, AreaWithUnreadablePointsIsLoggedAndKept) {
    TempDir dir;
    const std::string file = dir.Write("areas.cfg", "A " + dir.Path("none.txt") + " x\n");
    Areas areas;
    WxLogCapture log;
    // The exception from reading the points ends up as a log line with its code 600, and the
    // reader still returns 0.
    ASSERT_EQ(ReadAreaConfigFile(file, areas.list, false), 0);
    ASSERT_EQ(areas.list.GetCount(), 1u);
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines()[0].text, "exception nr 600: 600: CXFlaeche::ReadPoints while open file");
}

TEST(TrModelSetupConfigTest, PolygonsBecomePolynomials) {
    TempDir dir;
    const PartitionFiles p = WritePartition(dir, "", 1, 2);
    PolLists lists;
    lists.Read(dir.Write("pol.cfg", "# cells\n" + PolConfigLine("A_0_1", p, "3 2 4 1 2 2") +
                                        PolConfigLine("unknown", p) + PolConfigLine("A_0_0", p)));
    // Three lines give two polynomials per list, because "unknown" matches no polygon and is
    // passed over.
    ASSERT_EQ(lists.x.GetCount(), 2u);
    ASSERT_EQ(lists.z.GetCount(), 2u);
    // The lists keep the order of the file, so A_0_1 comes first here although the partition is
    // sorted by name.
    const CXPolyWithParent* x = lists.x[0];
    EXPECT_EQ(x->GetName(), "A_0_1");
    EXPECT_EQ(x->GetX0(), 3000);
    EXPECT_EQ(x->GetY0(), 1000);
    EXPECT_EQ(x->GetNormierung(), 1000);
    // The numbers at the end of the line are pairs of M and N, first for x (3, 2), then for y (4,
    // 1).
    EXPECT_EQ(x->GetM(), 3);
    EXPECT_EQ(x->GetN(), 2);
    EXPECT_EQ(lists.y[0]->GetM(), 4);
    EXPECT_EQ(lists.y[0]->GetN(), 1);
    EXPECT_EQ(lists.y[0]->GetX0(), 3000);
    EXPECT_EQ(lists.z[0]->GetName(), "A_0_1");
    // The second user data is an untyped pointer to the partition's own polygon, shared by the x
    // and z polynomials, hence the cast.
    auto* polygon = static_cast<CXPolygon*>(x->GetSecondUserData());
    ASSERT_TRUE(polygon);
    EXPECT_EQ(polygon->GetName(), "A_0_1");
    EXPECT_EQ(lists.z[0]->GetSecondUserData(), polygon);
    // Sorted by name at the end.
    EXPECT_EQ((*lists.partition.GetPolygone())[0]->GetName(), "A_0_0");
}

TEST(TrModelSetupConfigTest, RectangleGetsHalfItsLargerSide) {
    TempDir dir;
    // Each boundary line gives its two end points, then the polygon to its left and to its right,
    // with -1 for none. Going from p1 to p2 along the bottom, R lies on the left.
    const PartitionFiles p{
        dir.Write("a.txt", "R 4 b r t l\n"),
        dir.Write("l.txt", "b p1 p2 R -1\nr p2 p3 R -1\nt p4 p3 -1 R\nl p1 p4 -1 R\n"),
        dir.Write("p.txt", "p1 100 200 0\np2 2100 200 0\np3 2100 3200 0\np4 100 3200 0\n")};
    PolLists lists;
    lists.Read(dir.Write("pol.cfg", PolConfigLine("R", p)));
    ASSERT_EQ(lists.x.GetCount(), 1u);
    // The sides are 2000 and 3000, so the larger one gives 1500. The centre is ((100 + 2100) / 2,
    // (200 + 3200) / 2) = (1100, 1700).
    EXPECT_EQ(lists.x[0]->GetNormierung(), 1500);
    EXPECT_EQ(lists.x[0]->GetX0(), 1100);
    EXPECT_EQ(lists.x[0]->GetY0(), 1700);
}

TEST(TrModelSetupConfigTest, PartitionIsReadAgainOnlyAfterAChange) {
    TempDir dir;
    const PartitionFiles first = WritePartition(dir, "a_", 1, 2);
    const PartitionFiles second = WritePartition(dir, "b_", 1, 2);
    PartitionFiles mixed = first;
    // Differs from first in the points file alone, which is already enough to force a new reading.
    mixed.points = second.points;
    struct Case {
        std::string config;
        size_t reads;
        size_t polynoms;
    } cases[] = {
        {PolConfigLine("A_0_0", first) + PolConfigLine("A_0_1", first), 1, 2},
        {PolConfigLine("A_0_0", first) + PolConfigLine("A_0_1", mixed), 2, 2},
        {PolConfigLine("A_0_0", first) + PolConfigLine("A_0_1", second) +
             PolConfigLine("A_0_0", second),
         2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        PolLists lists;
        // The number of readings shows only in the printed output, so the capture must start
        // before Read. One row of two cells has 2 * 3 = 6 corner points.
        testing::internal::CaptureStdout();
        lists.Read(dir.Write("pol.cfg", c.config));
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(Count(out, "red 6 points"), c.reads) << out;
        EXPECT_EQ(lists.x.GetCount(), c.polynoms);
        // Polynomials of an earlier partition no longer point at its polygons.
        if (c.reads == 2) {
            // The new reading replaces the old polygons, so a pointer kept here would dangle.
            EXPECT_EQ(lists.x[0]->GetSecondUserData(), nullptr);
        }
        // The last polynomial comes from the partition read last, so its polygon still exists.
        EXPECT_NE(lists.x.GetLast()->GetData()->GetSecondUserData(), nullptr);
    }
}

TEST(TrModelSetupConfigTest, FaultyLinesGiveTheirCodes) {
    TempDir dir;
    const PartitionFiles p = WritePartition(dir, "", 1, 1);
    const std::string good = PolConfigLine("A_0_0", p);
    const std::string base = "A_0_0 " + p.areas + " " + p.lines + " " + p.points + " ";
    // Five or seven numbers instead of six give 912, a letter 910, a fraction 909, a value beyond
    // 32 bits 908, and a leading zero 1.
    struct Case {
        std::string config;
        int code;
    } cases[] = {
        {base + "3 3 3 3 2\n", 912},
        {base + "3 3 3 3 2 2 2\n", 912},
        {base + "3 x 3 3 2 2\n", 910},
        {base + "3 3 3.5 3 2 2\n", 909},
        {base + "3 3 3 3 2 99999999999\n", 908},
        {base + "0 3 3 3 2 2\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        PolLists lists;
        testing::internal::CaptureStdout();
        const auto e = Thrown([&] { lists.Read(dir.Write("pol.cfg", good + c.config)); });
        // Ends the capture before any ASSERT can leave the test, since a capture still open would
        // break the next CaptureStdout.
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(e);
        EXPECT_EQ(e->GetCode(), c.code);
        // The lines before the fault stay read.
        EXPECT_EQ(lists.x.GetCount(), 1u);
    }
    XPolyWithParentList x, y, z;
    // The line itself is valid; the null partition alone causes the 913.
    const auto e =
        Thrown([&] { ReadPolConfigFile(dir.Write("pol.cfg", good), x, y, z, nullptr, false); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetCode(), 913);
    // A file that cannot be opened leaves the lists empty.
    PolLists lists;
    // Fills the lists first, so that finding them empty after the next call shows that the failed
    // opening cleared them.
    lists.Read(dir.Write("pol.cfg", good));
    lists.Read(dir.Path("none.cfg"));
    EXPECT_TRUE(lists.x.IsEmpty());

    Areas areas;
    // The line names one point file where an area needs two.
    const auto wrong =
        Thrown([&] { ReadAreaConfigFile(dir.Write("areas.cfg", "A s.txt\n"), areas.list, false); });
    ASSERT_TRUE(wrong);
    EXPECT_EQ(wrong->GetCode(), 907);
}

class SetUpProbe : public CKvTrModelGrid {
  public:
    double Qll() const { return m_Qll; }
    bool Rounding() const { return m_Rounding; }
    long BorderOrder() const { return m_BorderOrder; }
    double SApr() const { return m_SApr; }
    double RoundPrecision() const { return m_RoundPrecision; }
};

TEST(TrModelSetupConfigTest, SetUpStoresAndKeepsTheSequentialMode) {
    SetUpProbe model;
    EXPECT_EQ(model.SApr(), 0.09);
    EXPECT_EQ(model.RoundPrecision(), 0.004);
    EXPECT_FALSE(model.IsSequential());
    // The last argument is the sequential radius; 1000 switches the mode on.
    model.SetUp(0.1, 0.02, 1e-9, 2e-5, 40, 5000, 1, false, 0.001, 0, 1000);
    EXPECT_TRUE(model.IsSequential());
    // A radius of 0 does not switch the mode off: the radius stays 1000, while the other values,
    // such as Qll, are replaced.
    model.SetUp(0.1, 0.02, 1e-9, 3e-5, 40, 5000, 1, false, 0.001, 2, 0);
    EXPECT_TRUE(model.IsSequential());
    EXPECT_EQ(model.GetSeqRadius(), 1000);
    EXPECT_EQ(model.Qll(), 3e-5);
    // Rounding together with a radius of 500 is refused.
    const auto e =
        Thrown([&] { model.SetUp(0.1, 0.02, 1e-9, 4e-5, 40, 5000, 1, true, 0.001, 1, 500); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetCode(), 960);
    EXPECT_EQ(e->GetMessage(), "Rounding not supported with sequential mode");
    // The values are stored before the combination is checked, so after the exception the model
    // holds the refused settings and not the previous ones.
    EXPECT_EQ(model.Qll(), 4e-5);
    EXPECT_TRUE(model.Rounding());
    EXPECT_EQ(model.BorderOrder(), 1);
    EXPECT_EQ(model.GetSeqRadius(), 500);
}

}  // namespace
