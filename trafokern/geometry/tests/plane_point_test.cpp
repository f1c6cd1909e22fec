// Plane points: directions, angles, distances and constructed points.
#include "trafokern/plane_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

const CXPunkt kOrigin("O", 0, 0);

// Directions are in degrees from the x axis towards y. Theta replaces the angle by a ratio within
// the quadrant: for (r3, 1) it is 90 / 2.732 = 32.9 where the direction is 30, for (-1, -r3) it is
// 180 + 57.1 = 237.1 instead of 240. Both agree at multiples of 45.
TEST(PlanePoint, DirectionAndPseudoAngleRunFromXTowardsY) {
    const double r3 = std::sqrt(3.0);
    const struct {
        double x, y, direction, theta;
    } cases[] = {
        {1, 1, 45, 45},
        {-1, 1, 135, 135},
        {-1, -1, 225, 225},
        {1, -1, 315, 315},
        {0, 1, 90, 90},
        {0, -1, 270, 270},
        {-1, 0, 180, 180},
        {1, 0, 0, 0},
        {0, 0, 0, 0},
        {r3, 1, 30, 90 / (r3 + 1)},
        {-1, -r3, 240, 90 * (2 + r3 / (1 + r3))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const CXPunkt p("P", c.x, c.y);
        EXPECT_NEAR(kOrigin.get_richtung(&p), c.direction, 1e-12);
        EXPECT_NEAR(kOrigin.Theta(&p), c.theta, 1e-12);
    }
}

TEST(PlanePoint, AngleFromOneDirectionToTheOther) {
    const CXPunkt east("E", 1, 0), north("N", 0, 1), west("W", -1, 0);
    EXPECT_DOUBLE_EQ(kOrigin.get_winkel(&east, &north), 90);
    EXPECT_DOUBLE_EQ(kOrigin.get_winkel(&north, &east), 270);
    EXPECT_DOUBLE_EQ(kOrigin.get_winkel(&north, &west), 90);
    // Two of the three points in one place.
    const CXPunkt origin2("O2", 0, 0);
    // A difference of 0 comes out as 360, not 0. origin2 lies on the origin, which gives it the
    // direction 0, the same as east.
    EXPECT_DOUBLE_EQ(kOrigin.get_winkel(&origin2, &east), 360);
    EXPECT_DOUBLE_EQ(kOrigin.get_winkel(&east, &origin2), 360);
    EXPECT_DOUBLE_EQ(kOrigin.get_winkel(&east, &east), 360);
}

TEST(PlanePoint, Distances) {
    const CXPunkt p("P", 3, 4);
    EXPECT_DOUBLE_EQ(kOrigin.get_strecke(&p), 5);
    // With two arguments the distance runs between them; the point it is called on does not enter.
    EXPECT_DOUBLE_EQ(CXPunkt().get_strecke(&kOrigin, &p), 5);
    // The y difference counts twice: sqrt(3^2 + (2 * 2)^2).
    const CXPunkt q("Q", 3, 2);
    EXPECT_DOUBLE_EQ(kOrigin.get_strecke_modifiziert(&q, 2), 5);
}

TEST(PlanePoint, IntersectionOfTwoLines) {
    const struct {
        const char* what;
        double x1, y1, x2, y2, x3, y3, x4, y4, x, y;
    } cases[] = {
        {"diagonals", 0, 0, 2, 2, 0, 2, 2, 0, 1, 1},
        // Without pivot search an elimination would divide by 0 here.
        {"first line parallel to y", 1, 0, 1, 4, 0, 2, 4, 2, 1, 2},
        {"second line parallel to y", 0, 2, 4, 2, 1, 0, 1, 4, 1, 2},
        {"meeting outside the segments", 0, 0, 1, 0, 5, 1, 5, 3, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CXPunkt p1("1", c.x1, c.y1), p2("2", c.x2, c.y2), p3("3", c.x3, c.y3),
            p4("4", c.x4, c.y4);
        // Intersects the line through the first two points with the line through the last two; the
        // segments themselves need not meet.
        const CXPunkt s(&p1, &p2, &p3, &p4);
        EXPECT_NEAR(s.get_X(), c.x, 1e-15);
        EXPECT_NEAR(s.get_Y(), c.y, 1e-15);
        EXPECT_EQ(s.GetName(), "SCHN");
        EXPECT_EQ(s.get_end(), 0);
        EXPECT_EQ(s.get_pkt_nummer(), -1);
        EXPECT_EQ(s.get_flaechen_flag(), -1);
    }
    const CXPunkt a("a", 0, 0), b("b", 1, 1), c("c", 0, 1), d("d", 1, 2);
    // y = x and y = x + 1 never meet. The constructor does not throw, so a caller has to test
    // whether the coordinates are finite.
    const CXPunkt parallel(&a, &b, &c, &d);
    EXPECT_FALSE(std::isfinite(parallel.get_X()));
}

TEST(PlanePoint, SettersAndDefaults) {
    const CXPunkt none;
    EXPECT_EQ(none.GetName(), "NULL");
    EXPECT_EQ(none.get_end(), -1);
    EXPECT_EQ(none.get_flag(), -1);
    CXPunkt p;
    // The form with two numbers takes y first: 1 becomes Y and 2 becomes X.
    p.SetPunkt(1.0, 2.0);
    EXPECT_EQ(p.get_X(), 2);
    EXPECT_EQ(p.get_Y(), 1);
    EXPECT_EQ(p.GetName(), "NONAME");
    p.SetPunkt("Q", 5, 6, 3);
    EXPECT_EQ(p.get_end(), 3);
    CXPunkt copy;
    copy.SetPunkt(&p);
    EXPECT_TRUE(copy.is_gleich(&p));
    // The point number and the flag are not compared; the end is.
    copy.SetPunkt_nr(9);
    copy.set_flag(9);
    EXPECT_TRUE(copy.is_gleich(&p));
    copy.set_end(4);
    EXPECT_FALSE(copy.is_gleich(&p));
}

TEST(PlanePoint, ConstructedPoints) {
    const CXPunkt p("P", 1, 1);
    // Direction 90 and length 2 lead from (1, 1) to (1, 1 + 2). The caller owns the returned
    // point, here and in the calls below.
    const std::unique_ptr<CXPunkt> polar(p.polar_anh(90, 2));
    EXPECT_NEAR(polar->get_X(), 1, 1e-15);
    EXPECT_NEAR(polar->get_Y(), 3, 1e-15);
    EXPECT_EQ(polar->GetName(), "NULL");

    const CXPunkt a("A", 0, 0), b("B", 1, 0), c("C", 5, 5);
    // The new points lie 1 away from c = (5, 5), not from p.
    const std::unique_ptr<CXPunkt> right(p.get_nachbarp(&a, &b, &c, 1));
    EXPECT_NEAR(right->get_X(), 5, 1e-15);
    EXPECT_NEAR(right->get_Y(), 6, 1e-15);
    const std::unique_ptr<CXPunkt> left(p.get_nachbarp_l(&a, &b, &c, 1));
    EXPECT_NEAR(left->get_X(), 4, 1e-15);
    EXPECT_NEAR(left->get_Y(), 5, 1e-15);

    // The axes are exchanged: x from the y values.
    const CXPunkt from("F", 1, 2), to("T", 5, 10);
    // Halfway from F to T: x = 2 + 8 / 2 = 6 and y = 1 + 4 / 2 = 3. With 1 and 1 below, the start
    // comes out, its axes exchanged too.
    const std::unique_ptr<CXPunkt> middle(p.get_past(&from, &to, 3, 2));
    EXPECT_EQ(middle->GetName(), "NEW");
    EXPECT_DOUBLE_EQ(middle->get_X(), 6);
    EXPECT_DOUBLE_EQ(middle->get_Y(), 3);
    const std::unique_ptr<CXPunkt> single(p.get_past(&from, &to, 1, 1));
    EXPECT_DOUBLE_EQ(single->get_X(), 2);
    EXPECT_DOUBLE_EQ(single->get_Y(), 1);
}

TEST(PlanePoint, ListingPrintsYBeforeX) {
    CXPunkt p("P17", 1.5, -2.25);
    p.set_end(3);
    testing::internal::CaptureStdout();
    p.punkt_out();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "PUNKT:          P17  Y=         -2.2500 X=          1.5000 end=   3 flag=  -1\n");
}

}  // namespace
