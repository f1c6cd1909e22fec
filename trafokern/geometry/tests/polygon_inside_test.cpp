// Whether a point lies in a polygon: fixed cases, and a comparison with an
// exact crossing count over random integer polygons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "plane_test_support.h"
#include "trafokern/polygon.h"

namespace {

// Whole-number coordinates for the reference calculation. The random corners lie in 0 to 6 and the
// points asked about in -1 to 7, so no coordinate difference exceeds 7 and no product exceeds 49:
// every comparison on these values is exact and cannot overflow.
struct Xy {
    long x, y;
};

// The corners, closed by repeating the first under its name.
void Build(CXPolygon& polygon, const std::vector<std::pair<double, double>>& corners) {
    // The loop runs one step past the last corner, and the modulo turns that step into corner 0
    // again with its name, so four corners are appended as Q0, Q1, Q2, Q3, Q0. The list must not
    // be empty, since the modulo would then divide by zero.
    for (size_t i = 0; i <= corners.size(); ++i) {
        const auto& [x, y] = corners[i % corners.size()];
        polygon.AppendNode(
            new CXKvPoint(Pt(x, y, ("Q" + std::to_string(i % corners.size())).c_str())));
    }
}

const std::vector<std::pair<double, double>> kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
// From (5, 5) the ray to +x leaves exactly through the corner (10, 5), where two edges meet. They
// have to count as one crossing together; counted twice, the point would come out as outside.
const std::vector<std::pair<double, double>> kTriangleThroughCorner = {{0, 0}, {10, 5}, {0, 10}};
// The corner (5, 5) cuts into the square from above. Its two edges both rise from there, so a ray
// from (2, 5) only touches it and the touch must not change the result; the edge at x = 10 then
// gives the single crossing.
const std::vector<std::pair<double, double>> kNotch = {{0, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}};
const std::vector<std::pair<double, double>> kApex = {{0, 0}, {10, 0}, {5, 10}};
// The square again, starting and ending on the rays of its inner points.
const std::vector<std::pair<double, double>> kSquareFromRay = {
    {10, 5}, {10, 10}, {0, 10}, {0, 0}, {10, 0}};
const std::vector<std::pair<double, double>> kSquareToRay = {
    {10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 5}};
// Two corners on the ray of (-4, -3), the last of them at the end.
const std::vector<std::pair<double, double>> kFlatTriangle = {{-3, -3}, {-4, -5}, {2, -3}};

// Points on an edge or a corner are expected as 1, and a NaN coordinate as 0. Several points lie
// inside the bounding box but outside the shape, so the box alone cannot answer them: the slanted
// edge of the triangle is at y = 9.5 for x = 1, which puts (1, 9.6) just outside.
TEST(PolygonInside, Cases) {
    const struct {
        const char* what;
        const std::vector<std::pair<double, double>>* corners;
        double x, y;
        int inside;
    } cases[] = {
        {"square centre", &kSquare, 5, 5, 1},
        {"square edge", &kSquare, 10, 5, 1},
        {"square corner", &kSquare, 0, 0, 1},
        {"square far corner", &kSquare, 10, 10, 1},
        {"square beyond the box", &kSquare, 10.0001, 5, 0},
        {"square left of a corner", &kSquare, -1, 0, 0},
        {"square NaN", &kSquare, NAN, 5, 0},
        {"triangle, ray through a corner", &kTriangleThroughCorner, 5, 5, 1},
        {"triangle above", &kTriangleThroughCorner, 5, 8, 0},
        {"triangle near the top corner", &kTriangleThroughCorner, 1, 9.6, 0},
        {"notch, ray touching its corner", &kNotch, 2, 5, 1},
        {"notch inside", &kNotch, 5, 7, 0},
        {"notch just above its corner", &kNotch, 5, 6, 0},
        {"notch corner", &kNotch, 5, 5, 1},
        {"apex base edge", &kApex, 5, 0, 1},
        {"apex", &kApex, 5, 10, 1},
        {"apex inside", &kApex, 3, 5, 1},
        {"apex left", &kApex, 2, 5, 0},
        {"apex right", &kApex, 8, 9, 0},
        {"square from the ray", &kSquareFromRay, 5, 5, 1},
        {"square from the ray, below", &kSquareFromRay, 5, 2, 1},
        {"square to the ray", &kSquareToRay, 5, 5, 1},
        {"square to the ray, outside", &kSquareToRay, -1, 5, 0},
        {"flat triangle, left of its top edge", &kFlatTriangle, -4, -3, 0},
        {"flat triangle, on its top edge", &kFlatTriangle, 1, -3, 1},
        {"flat triangle, inside", &kFlatTriangle, -2, -3.5, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CXPolygon polygon;
        Build(polygon, *c.corners);
        const CXKvPoint t = Pt(c.x, c.y);
        EXPECT_EQ(polygon.IsInside(&t), c.inside);
    }
}

// The ray from (-4, -3) runs along the whole top edge, from x = -3 to x = 2. Three starts in two
// directions give all six orders of the corners, so that edge comes first, in the middle and last
// in the ring, and the answer may not depend on it.
TEST(PolygonInside, FlatTriangleIsOutsideFromEveryStart) {
    for (size_t start = 0; start < kFlatTriangle.size(); ++start) {
        for (bool reversed : {false, true}) {
            std::vector<std::pair<double, double>> corners;
            for (size_t i = 0; i < kFlatTriangle.size(); ++i)
                corners.push_back(kFlatTriangle[(start + i) % kFlatTriangle.size()]);
            if (reversed) std::reverse(corners.begin(), corners.end());
            CXPolygon polygon;
            Build(polygon, corners);
            const CXKvPoint t = Pt(-4, -3);
            EXPECT_EQ(polygon.IsInside(&t), 0) << start << reversed;
        }
    }
}

// All five nodes lie in one place, so only the names can tell whether the ring is closed. The last
// one is "a" and the first "A": the comparison respects case, and IsInside throws instead of
// answering 0.
TEST(PolygonInside, PolygonThatIsNotClosedThrows) {
    CXPolygon polygon;
    for (const char* name : {"A", "B", "C", "D"}) polygon.AppendNode(new CXKvPoint(Pt(0, 0, name)));
    polygon.AppendNode(new CXKvPoint(Pt(0, 0, "a")));
    const CXKvPoint t = Pt(0, 0);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const auto e = Thrown([&] { polygon.IsInside(&t); });
    // Both captures are taken back before the ASSERT below, which leaves the test at once when
    // nothing was thrown; the streams would otherwise stay redirected. The message is expected
    // once on each stream as well as in the exception.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "polygon not closed\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "polygon not closed\n");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetCode(), 1001);
    EXPECT_EQ(e->GetMessage(), "polygon not closed");
}

// Exact reference for integer coordinates: on the border counts as inside,
// otherwise an odd number of edges crossing the ray to +x.
long Cross(const Xy& a, const Xy& b, const Xy& c) {
    // Positive when c lies to the left of the direction from a to b, negative to the right, zero
    // on the line through them.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool OnSegment(const Xy& a, const Xy& b, const Xy& t) {
    // A zero cross product only puts t on the endless line; the ranges limit it to the segment,
    // ends included. For a = (0, 0) and b = (4, 2), both (2, 1) and (6, 3) give zero, but 6 is
    // beyond 4, so only the first is on the segment.
    return Cross(a, b, t) == 0 && std::min(a.x, b.x) <= t.x && t.x <= std::max(a.x, b.x) &&
           std::min(a.y, b.y) <= t.y && t.y <= std::max(a.y, b.y);
}

int ReferenceInside(const std::vector<Xy>& q, const Xy& t) {
    bool inside = false;
    for (size_t i = 0; i < q.size(); ++i) {
        const Xy& a = q[i];
        const Xy& b = q[(i + 1) % q.size()];
        // The border decides at once, whatever the crossings counted so far say, because a point
        // on a later edge may already have toggled the result.
        if (OnSegment(a, b, t)) return 1;
        // An edge counts only if exactly one end is strictly above t. Horizontal edges drop out, a
        // corner the ray passes through counts once, and one it merely touches counts twice or not
        // at all, which leaves the parity alone.
        if ((a.y > t.y) == (b.y > t.y)) continue;
        // t.x < a.x + (t.y - a.y) (b.x - a.x) / (b.y - a.y), multiplied out.
        const long left = (t.x - a.x) * (b.y - a.y);
        const long right = (t.y - a.y) * (b.x - a.x);
        // Multiplying by b.y - a.y turns the comparison round when the edge runs downward. For t =
        // (5, 5), the edge (10, 0) to (10, 10) gives -50 < 0 and the same edge reversed gives 50 >
        // 0; both are a crossing.
        if (b.y > a.y ? left < right : left > right) inside = !inside;
    }
    return inside ? 1 : 0;
}

bool SegmentsMeet(const Xy& a, const Xy& b, const Xy& c, const Xy& d) {
    const long d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    // A proper crossing: each segment has its ends strictly on opposite sides of the other. A zero
    // fails this test, so touching ends and collinear overlaps are left to the OnSegment calls
    // below.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    return OnSegment(c, d, a) || OnSegment(c, d, b) || OnSegment(a, b, c) || OnSegment(a, b, d);
}

bool IsSimple(const std::vector<Xy>& q) {
    const size_t n = q.size();
    for (size_t i = 0; i < n; ++i) {
        const Xy &a = q[i], &b = q[(i + 1) % n], &c = q[(i + 2) % n];
        // Adjacent edges share only their corner.
        const long dot = (a.x - b.x) * (c.x - b.x) + (a.y - b.y) * (c.y - b.y);
        // With the three corners in line, a positive product means that the path turns back over
        // the edge it came along: (0, 0), (4, 0), (2, 0) gives 8 and is refused. Going straight on
        // to (6, 0) gives -8 and is allowed.
        if (Cross(a, b, c) == 0 && dot > 0) return false;
        for (size_t j = i + 2; j < n; ++j) {
            // The first and the last edge share corner 0, so they are neighbours although their
            // indices are far apart, and would always be reported as meeting.
            if (i == 0 && j == n - 1) continue;
            if (SegmentsMeet(a, b, q[j], q[(j + 1) % n])) return false;
        }
    }
    return true;
}

// Corners of a grid sorted by angle around a point inside their range: a
// star-shaped polygon, often with horizontal edges and corners level with
// each other, so that many rays pass through corners.
std::vector<Xy> RandomPolygon(std::mt19937& random) {
    std::uniform_int_distribution<long> coordinate(0, 6);
    std::uniform_int_distribution<int> count(3, 9);
    for (;;) {
        std::vector<Xy> q(count(random));
        // Values in a braced list are evaluated from left to right, so x is always drawn before y
        // and the sequence of draws is fixed.
        for (Xy& p : q) p = {coordinate(random), coordinate(random)};
        // The centre is (3.37, 2.79), which is no grid point, so atan2 never gets two zeros and
        // each corner has a definite direction.
        const double cx = 3 + 0.37, cy = 3 - 0.21;
        std::sort(q.begin(), q.end(), [&](const Xy& a, const Xy& b) {
            return std::atan2(a.y - cy, a.x - cx) < std::atan2(b.y - cy, b.x - cx);
        });
        // Sorting by angle gives counterclockwise order only; half of the polygons are reversed,
        // and the rotation then lets any corner be the first.
        if (std::uniform_int_distribution<int>(0, 1)(random)) std::reverse(q.begin(), q.end());
        std::rotate(q.begin(),
                    q.begin() + std::uniform_int_distribution<size_t>(0, q.size() - 1)(random),
                    q.end());
        if (IsSimple(q)) return q;
    }
}

TEST(PolygonInside, AgreesWithAnExactCrossingCount) {
    // The seed is fixed, so a failing round comes back on the next run with the same standard
    // library. The engine's numbers are laid down by the standard, but those of the distributions
    // are not.
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        const std::vector<Xy> q = RandomPolygon(random);
        CXPolygon polygon;
        std::vector<std::pair<double, double>> corners;
        for (const Xy& p : q) corners.emplace_back(p.x, p.y);
        Build(polygon, corners);
        // The range goes one step beyond the grid of corners on each side, so each polygon is
        // asked about 81 points, among them a border of points that are surely outside.
        for (long x = -1; x <= 7; ++x) {
            for (long y = -1; y <= 7; ++y) {
                const CXKvPoint t = Pt(x, y);
                const int expected = ReferenceInside(q, {x, y});
                ASSERT_EQ(polygon.IsInside(&t), expected)
                    << "round " << round << " point " << x << "," << y;
            }
        }
    }
}

}  // namespace
