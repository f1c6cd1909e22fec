// Polygons: nodes and box, copies, segment crossings, distances, the hull
// and the name order.
#include "trafokern/polygon.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "plane_test_support.h"
#include "trafokern/matrix.h"

namespace {

// The square (0, 0) .. (10, 10) shifted by dx, closed.
void Square(CXPolygon& polygon, double dx = 0) {
    const double corners[][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    int k = 0;
    for (const auto& c : corners) {
        // The fifth corner repeats not only the place but also the name of the first, since the
        // name is what closes the ring.
        const std::string name = k == 4 ? "S0" : "S" + std::to_string(k);
        polygon.AppendNode(new CXKvPoint(Pt(c[0] + dx, c[1], name.c_str())));
        ++k;
    }
}

TEST(Polygon, NodesBoxAndClosedState) {
    CXPolygon polygon;
    EXPECT_FALSE(polygon.IsClosed());
    Square(polygon);
    EXPECT_TRUE(polygon.IsClosed());
    EXPECT_EQ(polygon.GetCountOfNodes(), 5u);
    EXPECT_EQ(polygon.GetNode(1)->x(), 10);
    // An index one past the last node gives null instead of throwing.
    EXPECT_EQ(polygon.GetNode(5), nullptr);
    EXPECT_EQ(polygon.GetMinX(), 0);
    EXPECT_EQ(polygon.GetMaxX(), 10);
    EXPECT_EQ(polygon.GetMinY(), 0);
    EXPECT_EQ(polygon.GetMaxY(), 10);
    // Closed by the name, not by the place.
    polygon.AppendNode(new CXKvPoint(Pt(0, 0, "s0")));
    EXPECT_FALSE(polygon.CheckRing());

    // Init keeps the nodes; the next point sets the box anew.
    polygon.Init();
    // After Init the box is empty, so a single point sets the minimum and the maximum of x alike
    // to -5, although the six nodes reach from 0 to 10. The box and the node list are thus
    // independent until the next point is taken in.
    polygon.CheckMaxMin(-5, 3);
    EXPECT_EQ(polygon.GetCountOfNodes(), 6u);
    EXPECT_EQ(polygon.GetMinX(), -5);
    EXPECT_EQ(polygon.GetMaxX(), -5);
    polygon.ClearAll();
    EXPECT_EQ(polygon.GetCountOfNodes(), 0u);
    // An empty box is inverted, with the largest double as minimum and its negative as maximum, so
    // the first point wins both comparisons.
    EXPECT_EQ(polygon.GetMaxX(), -DBL_MAX);
    EXPECT_EQ(polygon.GetMinY(), DBL_MAX);
}

TEST(Polygon, CopiesAreIndependentAndAssignmentAppends) {
    auto source = std::make_unique<CXPolygon>();
    Square(*source);
    source->SetName("Q");
    CXPolygon copy(*source);
    // The source is destroyed before the copy is used; nodes shared between the two would be gone
    // by the time IsInside reads their coordinates.
    source.reset();
    EXPECT_EQ(copy.GetName(), "Q");
    EXPECT_EQ(copy.GetCountOfNodes(), 5u);
    EXPECT_TRUE(copy.IsClosed());
    const CXKvPoint centre = Pt(5, 5);
    EXPECT_EQ(copy.IsInside(&centre), 1);

    // Since assignment appends, assigning a polygon to itself must do nothing; otherwise five
    // nodes would become ten.
    copy = copy;
    EXPECT_EQ(copy.GetCountOfNodes(), 5u);

    // The nodes already present stay, and the box covers them too.
    CXPolygon other;
    Square(other, 20);
    other = copy;
    EXPECT_EQ(other.GetCountOfNodes(), 10u);
    EXPECT_EQ(other.GetMinX(), 0);
    EXPECT_EQ(other.GetMaxX(), 30);
}

// Seen from p0 = (0, 0) to p1 = (1, 0), a left turn gives 1 and a right turn -1. Points in line
// are told apart as well: behind p0 gives -1, beyond p1 gives 1, and anywhere between them, ends
// included, gives 0. A NaN coordinate also gives 0.
TEST(Polygon, TurnDirections) {
    const struct {
        double x, y;
        int ccw;
    } cases[] = {
        {1, 1, 1},   {1, -1, -1}, {-1, 0, -1}, {2, 0, 1},
        {0.5, 0, 0}, {1, 0, 0},   {0, 0, 0},   {NAN, 1, 0},
    };
    const CXKvPoint p0 = Pt(0, 0), p1 = Pt(1, 0);
    for (const auto& c : cases) {
        const CXKvPoint p2 = Pt(c.x, c.y);
        EXPECT_EQ(CXPolygon::ccw(&p0, &p1, &p2), c.ccw) << c.x << "," << c.y;
    }
}

// Touching counts as meeting, and a segment may shrink to a point. In the case of the lines
// crossing beyond the segments, y = x and x + y = 3 meet at (1.5, 1.5), past the end (1, 1), so
// the answer is 0.
TEST(Polygon, SegmentsMeet) {
    const struct {
        const char* what;
        double ax, ay, bx, by, cx, cy, dx, dy;
        int cut;
    } cases[] = {
        {"proper crossing", 0, 0, 2, 2, 0, 2, 2, 0, 1},
        {"touching ends", 0, 0, 1, 1, 1, 1, 2, 0, 1},
        {"end on the other segment", 0, 0, 2, 0, 1, 0, 1, 5, 1},
        {"collinear overlap", 0, 0, 2, 0, 1, 0, 3, 0, 1},
        {"collinear, one inside the other", 0, 0, 4, 0, 1, 0, 2, 0, 1},
        {"disjoint collinear", 0, 0, 1, 0, 2, 0, 3, 0, 0},
        {"parallel", 0, 0, 1, 0, 0, 1, 1, 1, 0},
        {"apart", 0, 0, 1, 1, 2, 0, 3, -5, 0},
        {"lines cross beyond the segments", 0, 0, 1, 1, 3, 0, 2, 1, 0},
        {"a point on a segment", 1, 0, 1, 0, 0, 0, 2, 0, 1},
        {"a point beside a segment", 1, 1, 1, 1, 0, 0, 2, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CXKvPoint a = Pt(c.ax, c.ay), b = Pt(c.bx, c.by), d1 = Pt(c.cx, c.cy),
                        d2 = Pt(c.dx, c.dy);
        EXPECT_EQ(CXPolygon::IsCut(&a, &b, &d1, &d2), c.cut);
        // The answer may not depend on which segment comes first, and the overload taking plain
        // coordinates must agree with the one taking points.
        EXPECT_EQ(CXPolygon::IsCut(&d1, &d2, &a, &b), c.cut);
        EXPECT_EQ(CXPolygon::IsCut(c.ax, c.ay, c.bx, c.by, c.cx, c.cy, c.dx, c.dy), c.cut);
    }
}

TEST(Polygon, SegmentAgainstTheEdges) {
    CXPolygon polygon;
    Square(polygon);
    const CXKvPoint a = Pt(5, 5), b = Pt(15, 5), far1 = Pt(20, 20), far2 = Pt(30, 30);
    EXPECT_EQ(polygon.IsCut(&a, &b), 1);
    EXPECT_EQ(polygon.IsCut(&far1, &far2), 0);
    // The result has one row for each edge, so five nodes give four rows. The segment from (5, 5)
    // to (15, 5) leaves the square at x = 10, which is edge 1, from node 1 to node 2; only that
    // row is 1.
    const CXMatrix* cut = polygon.IsCutRetV(&a, &b);
    ASSERT_EQ(cut->get_zeilen(), 4);
    ASSERT_EQ(cut->get_spalten(), 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cut->get_element(i, 0), i == 1 ? 1.0 : 0.0) << i;

    CXPolygon single;
    single.AppendNode(new CXKvPoint(Pt(5, 5, "A")));
    EXPECT_EQ(single.IsCut(&a, &b), 0);
    // One node makes no edge, so there is nothing to cut, yet a matrix object is still returned
    // and may be asked.
    EXPECT_EQ(single.IsCutRetV(&a, &b)->existiert_matrix(), 1);
}

// Beside an edge the distance is perpendicular; past a corner it goes to the corner, so (13, 14)
// is 3 and 4 away from (10, 10), which gives 5. Negative results are codes: -1 for a point inside
// or on the border, -2 for a polygon of a single node. An empty polygon answers 1, so callers have
// to rule that out before they read the result as a distance.
TEST(Polygon, DistanceFromAPoint) {
    CXPolygon square;
    Square(square);
    const struct {
        double x, y, distance;
    } cases[] = {{13, 5, 3}, {13, 14, 5}, {5, -2, 2}, {-3, -4, 5}, {5, 5, -1}, {10, 5, -1}};
    for (const auto& c : cases) {
        const CXKvPoint p = Pt(c.x, c.y);
        EXPECT_DOUBLE_EQ(square.MinDistanceTo(&p), c.distance) << c.x << "," << c.y;
    }
    const CXKvPoint p = Pt(13, 5);
    CXPolygon empty;
    EXPECT_EQ(empty.MinDistanceTo(&p), 1);
    CXPolygon single;
    single.AppendNode(new CXKvPoint(Pt(0, 0, "A")));
    EXPECT_EQ(single.MinDistanceTo(&p), -2);
}

// The comparison is strict: a distance of exactly 3 is not greater than 3. For (13, 14) and 4.5,
// the gaps to the box are 3 in x and 4 in y, both below the limit, so only the true distance of 5
// to the corner gives the answer. A point inside is not even farther than 0.
TEST(Polygon, DistanceGreater) {
    CXPolygon square;
    Square(square);
    const struct {
        double x, y, d;
        bool greater;
    } cases[] = {
        {13, 5, 2.9, true},  // beyond the box
        {13, 5, 3, false},  {13, 14, 4.5, true}, {13, 14, 5, false}, {5, 5, 0, false},
    };
    for (const auto& c : cases) {
        const CXKvPoint p = Pt(c.x, c.y);
        EXPECT_EQ(square.IsMinDistanceGreater(&p, c.d), c.greater)
            << c.x << "," << c.y << " " << c.d;
    }
}

// The squares span x from 0 to 10, 13 to 23 and 5 to 15. The first two are 3 apart, whichever one
// is asked; the overlap yields the code -1 and is never greater than a limit of 0.
TEST(Polygon, DistanceBetweenPolygons) {
    CXPolygon left, right, overlapping;
    Square(left);
    Square(right, 13);
    Square(overlapping, 5);
    EXPECT_DOUBLE_EQ(left.MinDistanceTo(right), 3);
    EXPECT_DOUBLE_EQ(right.MinDistanceTo(left), 3);
    EXPECT_EQ(left.MinDistanceTo(overlapping), -1);
    EXPECT_TRUE(left.IsMinDistanceGreater(right, 2.5));
    EXPECT_FALSE(left.IsMinDistanceGreater(right, 3));
    EXPECT_FALSE(left.IsMinDistanceGreater(overlapping, 0));
}

// The hull starts at the lowest point, and among points equally low at the one that comes first in
// the input, so (10, 0) precedes (0, 0) in the second case. Points in the middle of an edge and
// repeated places are left out: nine points shrink to four.
TEST(Polygon, WrapGivesTheHullCounterclockwise) {
    const struct {
        const char* what;
        std::vector<std::pair<double, double>> points;
        std::vector<std::pair<double, double>> hull;
    } cases[] = {
        {"square with an inner point",
         {{5, 5}, {10, 10}, {0, 0}, {10, 0}, {0, 10}},
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"lowest points level: the first is the start",
         {{10, 0}, {0, 10}, {4, 6}, {0, 0}, {10, 10}},
         {{10, 0}, {10, 10}, {0, 10}, {0, 0}}},
        {"points on edges and twice in one place",
         {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {10, 5}, {0, 10}, {0, 5}, {10, 10}, {3, 3}},
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"triangle", {{0, 0}, {4, 1}, {1, 3}}, {{0, 0}, {4, 1}, {1, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<CXKvPoint> points;
        for (const auto& [x, y] : c.points) points.push_back(Pt(x, y));
        // The array holds one element more than the count passed to Wrap, which leaves the extra
        // place out of the input.
        points.emplace_back();
        // Wrap reorders the array in place, with the hull at the front, and returns the index of
        // the last hull point, not their number; a triangle gives 2.
        const int last = CXPolygon::Wrap(points.data(), static_cast<int>(c.points.size()));
        ASSERT_EQ(last + 1, static_cast<int>(c.hull.size()));
        for (size_t i = 0; i < c.hull.size(); ++i) {
            EXPECT_EQ(points[i].x(), c.hull[i].first) << i;
            EXPECT_EQ(points[i].y(), c.hull[i].second) << i;
        }
    }
}

TEST(Polygon, CompareOrdersByCharacterCodes) {
    XPolygonList list;
    // The list owns the polygons appended below and deletes them when it is destroyed.
    list.DeleteContents(true);
    for (const char* name : {"b", "B", "\xc3\xa4", "a", "ab"}) {
        auto* polygon = new CXPolygon;
        polygon->SetName(wxString::FromUTF8(name));
        list.Append(polygon);
    }
    list.Sort(CXPolygon::PolygonCompare);
    std::vector<std::string> names;
    for (const CXPolygon* polygon : list)
        names.push_back(std::string(polygon->GetName().utf8_str()));
    // Capitals come before small letters, a name before its own extensions, and the umlaut after b
    // because its code is higher. An order following a language's alphabet would place "B" and the
    // umlaut elsewhere.
    EXPECT_EQ(names, (std::vector<std::string>{"B", "a", "ab", "b", "\xc3\xa4"}));
}

TEST(Polygon, SelfTestFindsItsPointInside) {
    testing::internal::CaptureStdout();
    CXPolygon::test();
    const std::string out = testing::internal::GetCapturedStdout();
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // beginning of the output, with its spelling taken literally.
    EXPECT_EQ(out.rfind("closed polygon\n5 nodes in polgon\n", 0), 0u) << out;
    EXPECT_EQ(out.substr(out.size() - 7), "inside\n");
    // "not inside" ends in the same seven characters as the text accepted above, so its absence
    // has to be checked separately.
    EXPECT_EQ(out.find("not inside"), std::string::npos);
}

}  // namespace
