// Areas of identical points: reading point files, difference points and
// their standard deviations, the centre point.
#include "trafokern/flaeche.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "plane_test_support.h"

namespace {

// An area fed from texts that are first written to files. The directory is declared before the
// area and so outlives it.
struct Area {
    TempDir dir;
    CXFlaeche area;

    void Read(const std::string& source, const std::string& target) {
        wxString s = dir.Write("source.txt", source), t = dir.Write("target.txt", target);
        area.ReadPointsSource(s);
        area.ReadPointsTarget(t);
    }
    // Looks in the area's own map, which holds the differences after UpdatePoints but the points
    // themselves after ReadPoints.
    CXKvPoint* Diff(const char* name) {
        wxString n = name;
        return area.GetPoint(n);
    }
};

// Differences are target minus source: P1 gives 1.5 - 1, 2.5 - 2 and 2 - 3. P2 exists only in the
// source and is reported; P3 exists only in the target and yields no point, so one point remains.
TEST(FlaecheTest, DifferencesByName) {
    Area a;
    a.Read("P1 1 2 3\nP2 4 5 6\n", "P1 1.5 2.5 2\nP3 7 8 9\n");
    testing::internal::CaptureStderr();
    a.area.UpdatePoints();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("point P2 was not found in target points\n"), std::string::npos) << err;
    ASSERT_EQ(a.area.GetCountPoints(), 1);
    ASSERT_EQ(a.area.GetPointsList()->GetCount(), 1u);
    const CXKvPoint* d = a.Diff("P1");
    ASSERT_TRUE(d);
    EXPECT_DOUBLE_EQ(d->x(), 0.5);
    EXPECT_DOUBLE_EQ(d->y(), 0.5);
    EXPECT_DOUBLE_EQ(d->z(), -1);
    EXPECT_FALSE(d->IsStoch());
    // With a single difference point, the centre is that point.
    EXPECT_DOUBLE_EQ(a.area.GetCentrePoint().x, 0.5);
}

TEST(FlaecheTest, DifferenceSigmas) {
    struct Case {
        const char* source;
        const char* target;
        bool stoch;
        double sx, sy, sz;
    };
    // Two sigmas combine as the root of the sum of squares: 0.003 and 0.004 give 0.005, 0.006 and
    // 0.008 give 0.01. If only one side has sigmas, they are taken over unchanged; if neither has,
    // the difference is not stochastic.
    const Case cases[] = {
        {"P 1000 2000 0 0.003 0.006 0.001", "P 1001 2001 1 0.004 0.008 0", true, 0.005, 0.01,
         0.001},
        {"P 1000 2000 0 0.003 0.006 0.001", "P 1001 2001 1", true, 0.003, 0.006, 0.001},
        {"P 1000 2000 0", "P 1001 2001 1 0.004 0.008 0.002", true, 0.004, 0.008, 0.002},
        {"P 1000 2000 0", "P 1001 2001 1", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " / " + c.target);
        Area a;
        a.Read(std::string(c.source) + "\n", std::string(c.target) + "\n");
        a.area.UpdatePoints();
        const CXKvPoint* d = a.Diff("P");
        ASSERT_TRUE(d);
        EXPECT_EQ(d->IsStoch(), c.stoch);
        // The combined values come from floating-point roots, so they are compared with a small
        // margin.
        EXPECT_NEAR(d->sx(), c.sx, 1e-15);
        EXPECT_NEAR(d->sy(), c.sy, 1e-15);
        EXPECT_NEAR(d->sz(), c.sz, 1e-15);
        EXPECT_EQ(d->rxy(), 0.0);
    }
}

// "Q 1" has too few numbers and is skipped like the comment line, without an error. "P2 2 3" has
// only two coordinates and still counts, which makes two points.
TEST(FlaecheTest, ReaderSkipsWhatItDoesNotUnderstand) {
    Area a;
    a.Read("P1 1 2 3\nQ 1\n# comment\nP2 2 3\n", "P1 1 2 3\n");
    EXPECT_EQ(a.area.GetPointsSource()->size(), 2u);
    EXPECT_EQ(a.area.GetPointsSourceList()->GetCount(), 2u);
    EXPECT_EQ(a.area.GetPointsSource()->count("Q"), 0u);
}

TEST(FlaecheTest, ReadFailures) {
    Area a;
    wxString missing = a.dir.Path("none.txt");
    auto e = Thrown([&] { a.area.ReadPoints(missing); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetCode(), 600);
    EXPECT_EQ(e->GetMessage(), "CXFlaeche::ReadPoints while open file");

    // Reading stops at the second P1. P1 and P2 are already stored and stay, while P3 after the
    // duplicate is not reached, hence the count of 2.
    wxString twice = a.dir.Write("twice.txt", "P1 1 2 3\nP2 4 5 6\nP1 7 8 9\nP3 1 1 1\n");
    e = Thrown([&] { a.area.ReadPoints(twice); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetCode(), 602);
    EXPECT_EQ(e->GetMessage(), "CXFlaeche::ReadPoints point P1 exists");
    EXPECT_EQ(a.area.GetCountPoints(), 2);
    // The first P1 keeps its x of 1; the duplicate's 7 does not replace it.
    EXPECT_EQ(a.Diff("P1")->x(), 1.0);
}

TEST(FlaecheTest, AddPointCentreAndAxes) {
    CXFlaeche area;
    EXPECT_EQ(area.GetCentrePoint().x, 0.0);
    // Computing the centre of no points gives NaN, whereas an untouched area reports 0.
    area.compute_mittelp();
    EXPECT_TRUE(std::isnan(area.GetCentrePoint().x));
    CXKvPoint first("A", 0, 0, 0, 0, 0, 0, 0, 0, 0), second("B", 2, 4, 6, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(area.AddPoint(first), 0);
    EXPECT_EQ(area.AddPoint(&second), 0);
    CXKvPoint again("A", 9, 9, 9, 0, 0, 0, 0, 0, 0);
    // A name already present returns 1 and leaves the stored point alone, so A keeps x = 0 and not
    // 9.
    EXPECT_EQ(area.AddPoint(again), 1);
    wxString a = "A";
    EXPECT_EQ(area.GetPoint(a)->x(), 0.0);
    EXPECT_EQ(area.GetPointsList()->GetCount(), 0u);  // the map only
    // The mean of (0, 0, 0) and (2, 4, 6) is (1, 2, 3). It replaces the earlier NaN without
    // another call of compute_mittelp.
    EXPECT_DOUBLE_EQ(area.GetCentrePoint().x, 1);
    EXPECT_DOUBLE_EQ(area.GetCentrePoint().y, 2);
    EXPECT_DOUBLE_EQ(area.GetCentrePoint().z, 3);

    // Swaps x and y in the stored points, and the centre follows: B goes from (2, 4) to (4, 2),
    // and the centre's x becomes (0 + 4) / 2 = 2. A second swap restores the points.
    area.xy2yx();
    wxString b = "B";
    EXPECT_EQ(area.GetPoint(b)->x(), 4.0);
    EXPECT_DOUBLE_EQ(area.GetCentrePoint().x, 2);
    area.xy2yx();
    EXPECT_EQ(area.GetPoint(b)->x(), 2.0);
    EXPECT_EQ(area.GetPoint(b)->y(), 4.0);

    wxString none = "none";
    testing::internal::CaptureStderr();
    // An unknown name gives null and a message, not an exception.
    EXPECT_EQ(area.GetPoint(none), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "point non existent\n");
}

// User data still set at destruction is reported on stderr. The area is held by pointer so that
// reset can run the destructor while the output is captured.
TEST(FlaecheTest, DestructorReportsUserDataLeftBehind) {
    int data = 0;
    auto area = std::make_unique<CXFlaeche>();
    area->SetUserData(&data);
    testing::internal::CaptureStderr();
    area.reset();
    EXPECT_NE(testing::internal::GetCapturedStderr().find(
                  "ERROR, Exception: UserData not NULL in CXFlaeche::~CXFlaeche()"),
              std::string::npos);
}

}  // namespace
