/*
 * Checks how the viewer canvas turns ground coordinates into picture coordinates and how it keeps
 * its point lists and residual series. The tests call the canvas directly and read its records
 * back, without drawing anything. With du and dv as the distances from p[0] and p[1] divided by
 * 1000, the picture x is x + p[2] + dv*p[3] + du*p[4] + du*dv*p[5], and the picture y is built
 * likewise from y and p[6] to p[9].
 */
#include <gtest/gtest.h>

#include <GeographicLib/TransverseMercator.hpp>
#include <cmath>

#include "gui_harness.h"
#include "trafokern/kv_exception.h"
#include "viewer_test_support.h"

namespace {

// At the origin p[0], p[1] only the shifts count: 2557575 - 2556778.1384 = 796.8616 and 5678450 -
// 5677298.2628 = 1151.7372. One kilometre east adds 1000 - 928.5090 = 71.4910 to the picture x.
constexpr double kBuiltIn[10] = {2557575.0,          5678450.0,          -2556778.138397428,
                                 -0.156943779944413, -928.5090282122565, 0.005377465357014,
                                 -5677298.262770114, -1071.966357312274, -0.61499594007546,
                                 -0.000615315962932};

struct Image {
    double imageX, imageY;
};

// The record only borrows the local point, so the results are copied out before the point goes out
// of scope.
Image Project(CScrollWindow* canvas, double x, double y) {
    SViewCoord record;
    CXKvPoint point("p", x, y, 0, 0, 0, 0, 0, 0, 0);
    record.point = &point;
    canvas->ProjectCoord(&record);
    return {record.imageX, record.imageY};
}

}  // namespace

TEST(ViewerCanvas, BuiltInGeoreferenceMapsGaussKruegerToThePicture) {
    CanvasFixture f;
    const struct {
        double x, y, imageX, imageY;
    } cases[] = {
        {2557575, 5678450, 796.8616, 1151.7372},
        {2558575, 5678450, 868.3526, 1151.1222},  // 1000 m east
        {2557575, 5679450, 796.7047, 1079.7709},  // 1000 m north
    };
    const double nine[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "none set" : "nine values set");
        // Nine values are one short of a full set, and the built-in ones must stay in force.
        if (pass == 1) f.canvas->SetGeoreference(9, nine);
        for (const auto& c : cases) {
            const Image r = Project(f.canvas, c.x, c.y);
            EXPECT_NEAR(r.imageX, c.imageX, 5e-5);
            EXPECT_NEAR(r.imageY, c.imageY, 5e-5);
        }
    }
}

TEST(ViewerCanvas, ProjectionTypeOneGoesThroughLatitudeAndLongitude) {
    CanvasFixture f;
    // A Gauss-Krueger point of strip 3 (central meridian 9 degrees).
    const double easting = 3512345.678, northing = 5765432.1;
    // Bessel ellipsoid with scale 1.0 on the central meridian, as Gauss-Krueger uses it. The false
    // easting, 3500000 for strip 3, has to come off before Reverse.
    const GeographicLib::TransverseMercator bessel(6377397.155, 1 / 299.1528128, 1.0);
    double lat = 0, lon = 0;
    bessel.Reverse(9.0, easting - 3500000.0, northing, lat, lon);
    // Georeference values chosen so that the formula is easy to follow.
    const double p[10] = {50, 9, 10, 2, 3, 0.5, 20, 4, 5, 0.25};
    f.canvas->SetGeoreference(10, p, 1);
    Image r = Project(f.canvas, easting, northing);
    const double du = (lat - p[0]) / 1000, dv = (lon - p[1]) / 1000;
    const double tolerance = 1e-9 * 1.01;  // degrees
    // With projection type 1, latitude and longitude take the places of x and y in the formula.
    // The latitude is about 52, so du is about 0.002 and the picture x ends near 62.
    EXPECT_NEAR(r.imageX, dv * p[3] + p[2] + du * p[4] + du * p[5] * dv + lat, tolerance);
    EXPECT_NEAR(r.imageY, dv * p[7] + p[6] + du * p[8] + du * p[9] * dv + lon, tolerance);
    // The two-argument form clears the projection type again.
    f.canvas->SetGeoreference(10, kBuiltIn);
    EXPECT_EQ(f.canvas->GetProjectionType(), -1);
    r = Project(f.canvas, 2557575, 5678450);
    EXPECT_NEAR(r.imageX, 796.8616, 5e-5);
}

TEST(ViewerCanvas, NamesAreUniquePerListOnly) {
    CanvasFixture f;
    f.canvas->AddReferencePoint(NewPoint("A", 2557575, 5678450, 0));
    CXKvPoint* twin = NewPoint("A", 2557600, 5678450, 0);
    try {
        f.canvas->AddReferencePoint(twin);
        ADD_FAILURE() << "duplicate accepted";
    } catch (CXKvException* e) {
        // The exception is thrown as a pointer, so the catcher has to delete it.
        EXPECT_EQ(e->GetCode(), 2);
        EXPECT_EQ(e->GetMessage(), "point exists");
        delete e;
    }
    EXPECT_EQ(f.canvas->GetReferenceCoords().size(), 1u);
    // The same name among the transformed points is another list.
    f.canvas->AddTransformedPoint(twin);
    EXPECT_EQ(f.canvas->GetTransformedCoords().size(), 1u);
    // The canvas does not delete transformed points. It has to let go of twin before the test
    // frees it.
    f.canvas->ClearTransformedPoints();
    delete twin;
}

// A residual is the series value minus the reference value, for example 2999.99 - 3000 = -0.01.
// The position in dx, dy and dz is the series number, so B, found only in the second series, needs
// a zero in front. A gets no entry for the series after its last match, and C has none at all.
TEST(ViewerCanvas, ResidualSeriesGiveLaterEntriesZerosForEarlierGaps) {
    CanvasFixture f;
    f.canvas->AddReferencePoint(NewPoint("A", 1000, 2000, 100));
    f.canvas->AddReferencePoint(NewPoint("B", 3000, 4000, 200));
    f.canvas->AddReferencePoint(NewPoint("C", 5000, 6000, 300));
    XKvPointList vor, nach;
    // Makes the list the owner of its points, which are then freed with it.
    vor.DeleteContents(true);
    nach.DeleteContents(true);
    vor.Append(NewPoint("A", 1000.01, 2000.02, 100.03));
    vor.Append(NewPoint("X", 0, 0, 0));  // no reference point: ignored
    nach.Append(NewPoint("B", 2999.99, 4000, 200.5));
    f.canvas->AddResidualSeries(&vor, *wxRED, "vor");
    f.canvas->AddResidualSeries(&nach, *wxGREEN, "nach");
    const auto& refs = f.canvas->GetReferenceCoords();
    ASSERT_EQ(refs[0]->residualCount, 1);
    EXPECT_NEAR(refs[0]->dx[0], 0.01, 1e-9);
    EXPECT_NEAR(refs[0]->dy[0], 0.02, 1e-9);
    EXPECT_NEAR(refs[0]->dz[0], 0.03, 1e-9);
    ASSERT_EQ(refs[1]->residualCount, 2);
    EXPECT_EQ(refs[1]->dx[0], 0.0);
    EXPECT_NEAR(refs[1]->dx[1], -0.01, 1e-9);
    EXPECT_NEAR(refs[1]->dz[1], 0.5, 1e-9);
    EXPECT_FALSE(refs[2]->hasResiduals);
    EXPECT_EQ(f.canvas->GetResidualSeriesCount(), 2);

    // Clearing the reference points also drops the series, which have nothing left to refer to,
    // and sets the bar length back to -10, the value for no bar.
    f.canvas->ClearReferencePoints();
    EXPECT_EQ(f.canvas->GetResidualSeriesCount(), 0);
    EXPECT_EQ(f.canvas->GetScaleBarLength(), -10);
    EXPECT_FALSE(f.canvas->IsActive());
}

TEST(ViewerCanvas, InsideViewComparesUnzoomedImageCoordinatesWithTheVirtualSize) {
    CanvasFixture f;
    f.SetLinear(1.0);
    f.canvas->SetVirtualSize(500, 400);
    // Read back, since the size in force need not be the one asked for. The cases then sit exactly
    // on its edges, which count as inside, or just beyond them.
    const wxSize size = f.canvas->GetVirtualSize();
    const struct {
        double x, y;
        bool inside;
    } cases[] = {{0, 0, true},      {size.x, size.y, true}, {size.x + 0.5, 10, false},
                 {10, -0.1, false}, {-1, 10, false},        {10, size.y + 1.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y);
        CXKvPoint point("p", c.x, c.y, 0, 0, 0, 0, 0, 0, 0);
        EXPECT_EQ(f.canvas->IsInsideView(&point), c.inside);
    }
}
