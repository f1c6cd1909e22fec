/*
 * Draws the canvas into an image and checks the scale bar, the residual vectors, the height bars
 * and the legend. Each test sets a simple georeference, adds points, calls RenderCanvas and then
 * looks at single pixels or at the sizes the canvas kept from that drawing. Bar length, bar text
 * and legend size are therefore read only after rendering. Pixel positions count from the upper
 * left corner, so upwards means a smaller y.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gui_harness.h"
#include "viewer_test_support.h"

namespace {

// Two reference points dworld metres apart in x and drawn 80 pixels apart,
// exactly where the values allow: the bar's ground length is dworld.
void AddPair(CanvasFixture& f, double dworld) {
    double p[10] = {};
    // The picture x is x + x / 1000 * p[4], which becomes x * 80 / dworld. For 347 m the factor
    // p[4] is about -769.45, and point B lands on pixel 80.
    p[4] = (80 - dworld) * 1000 / dworld;
    f.canvas->SetGeoreference(10, p);
    f.canvas->AddReferencePoint(NewPoint("A", 0, 0, 0));
    f.canvas->AddReferencePoint(NewPoint("B", dworld, 0, 0));
}

}  // namespace

// The ground length is rounded down to one leading digit and the bar is shortened to match, with
// the pixel fraction cut off: 347 m becomes 300 m, and 300 / 347 * 80 = 69.2 gives 69. Lengths
// from 2000 m on are shown in kilometres, while 1000 m stays in metres. In the 150 pixel window
// the full 80 pixels are not used, and the bar shows 900 m with 72 pixels.
TEST(ViewerDrawing, ScaleBarShowsARoundGroundLength) {
    const struct {
        double groundPer80;  // metres of ground under 80 pixels
        int clientWidth;
        int length;
        const char* text;
    } cases[] = {
        {347, 400, 69, "300 m"},   {2600, 400, 61, "2 km"},      {0.35, 400, 68, "0.300 m"},
        {1000, 400, 80, "1000 m"}, {2000, 400, 80, "2 km"},      {1000, 150, 72, "900 m"},
        {12345, 400, 64, "10 km"}, {0.0123, 400, 65, "0.010 m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.groundPer80 << " m, width " << c.clientWidth);
        CanvasFixture f;
        AddPair(f, c.groundPer80);
        RenderCanvas(f.canvas, wxSize(c.clientWidth, 300));
        EXPECT_EQ(f.canvas->GetScaleBarLength(), c.length);
        EXPECT_EQ(f.canvas->GetScaleBarText(), c.text);
    }
}

TEST(ViewerDrawing, OneReferencePointGivesNoBarAndNoLegend) {
    CanvasFixture f;
    f.SetLinear(1);
    f.canvas->AddReferencePoint(NewPoint("A", 10, 10, 0));
    const wxImage image = RenderCanvas(f.canvas, wxSize(400, 300));
    // One point gives no distance to measure, so the length keeps -10, the value for no bar.
    EXPECT_EQ(f.canvas->GetScaleBarLength(), -10);
    EXPECT_EQ(f.canvas->GetLegendSize(), wxSize(0, 0));
    // The lower right corner, where the legend would be, stays white.
    EXPECT_TRUE(IsWhite(image, 380, 280));
}

TEST(ViewerDrawing, NanCoordinateComputesNoBar) {
    CanvasFixture f;
    f.SetLinear(1);
    f.canvas->AddReferencePoint(NewPoint("A", 10, 10, 0));
    // The distance between A and B is then not a number either, and no bar length may be derived
    // from it.
    f.canvas->AddReferencePoint(NewPoint("B", std::nan(""), 20, 0));
    RenderCanvas(f.canvas, wxSize(400, 300));
    EXPECT_EQ(f.canvas->GetScaleBarLength(), -10);
}

TEST(ViewerDrawing, ResidualVectorsAndHeightBarsFollowTheScale) {
    CanvasFixture f;
    f.SetLinear(1);
    f.canvas->AddReferencePoint(NewPoint("A", 100, 150, 50));
    f.canvas->AddReferencePoint(NewPoint("B", 300, 150, 50));
    XKvPointList series;
    series.DeleteContents(true);
    series.Append(NewPoint("A", 100.010, 150, 50));  // 10 mm east
    series.Append(NewPoint("B", 300, 150, 50.010));  // 10 mm up
    f.canvas->AddResidualSeries(&series, *wxRED, "vor");
    f.canvas->ShowResidualPositions(true, 0);
    f.canvas->ShowResidualHeights(true, 0);
    // Hides the point symbols, so that the red pixels found below can come only from the
    // residuals.
    f.canvas->ShowReferencePoints(false);
    // At this setting 10 mm are drawn as 50 pixels. The vector from A runs from x 100 to 150, and
    // the height bar at B rises from y 150 to 100. The pixels tested lie just inside and just
    // outside these ends.
    f.canvas->SetResidualScale(10);
    wxImage image = RenderCanvas(f.canvas, wxSize(400, 300));
    EXPECT_TRUE(IsReddish(image, 140, 150));
    EXPECT_TRUE(IsReddish(image, 149, 150));
    EXPECT_TRUE(IsWhite(image, 152, 150));
    EXPECT_TRUE(IsReddish(image, 300, 110));
    EXPECT_TRUE(IsReddish(image, 300, 101));
    EXPECT_TRUE(IsWhite(image, 300, 98));

    // At scale 0 neither vectors nor bars are drawn; the legend still is.
    f.canvas->SetResidualScale(0);
    image = RenderCanvas(f.canvas, wxSize(400, 300));
    EXPECT_TRUE(IsWhite(image, 140, 150));
    EXPECT_TRUE(IsWhite(image, 300, 110));
    // The legend is 60 pixels high for one series; the test below has 85 for two, so the second
    // series adds 25.
    EXPECT_EQ(f.canvas->GetLegendSize().y, 60);
}

TEST(ViewerDrawing, LegendOfTwoSeriesIsEightyFivePixelsHigh) {
    CanvasFixture f;
    f.SetLinear(0.5);
    f.canvas->AddReferencePoint(NewPoint("A", 100, 100, 0));
    f.canvas->AddReferencePoint(NewPoint("B", 500, 200, 0));
    XKvPointList empty;
    // A series without points still counts as one and gets its line in the legend.
    f.canvas->AddResidualSeries(&empty, *wxRED, "vor");
    f.canvas->AddResidualSeries(&empty, *wxGREEN, "nach");
    const wxImage image = RenderCanvas(f.canvas, wxSize(400, 300));
    const wxSize legend = f.canvas->GetLegendSize();
    EXPECT_EQ(legend.y, 85);
    // The box's lower edge is 10 pixels above the window's, its right edge
    // 5 pixels left of the anchor's offset of 20.
    const int x0 = 400 - 20 - legend.x;
    // The window is 300 high, so the box ends at y 290 and begins at 290 - 85 = 205. The pixel row
    // above that, 204, must still be white.
    EXPECT_FALSE(IsWhite(image, x0 + 5, 290 - 1));
    EXPECT_FALSE(IsWhite(image, x0 + 5, 290 - 85));
    EXPECT_TRUE(IsWhite(image, x0 + 5, 290 - 86));
    // The red series bar: 50 pixels, 35 below the box's top.
    EXPECT_TRUE(IsReddish(image, x0 + 10 + 25, 290 - 85 + 35));
}

// Draws all parts of the view together and saves the picture in the working directory to be looked
// at. The test itself only requires that the file can be written and that a scale bar was drawn.
TEST(ViewerDrawing, SampleViewForAReviewer) {
    CanvasFixture f(wxSize(480, 360));
    const std::string dir = MakeTempDir();
    // A small picture of a landscape as background.
    wxImage picture(300, 220);
    // A soft colour gradient. All three channels stay within 0 to 255: the last pixel, x 299 and y
    // 219, gets 146, 171 and 188.
    for (int y = 0; y < 220; ++y)
        for (int x = 0; x < 300; ++x)
            picture.SetRGB(x, y, 200 - y / 4, 220 - x / 6, 150 + (x + y) % 40);
    wxBitmap background(picture);
    f.SetLinear(0.5);
    f.canvas->ShowReferenceLabels(true);
    f.canvas->ShowTransformedLabels(true);
    f.canvas->SetBackgroundBitmap(&background);
    f.canvas->AddReferencePoint(NewPoint("R1", 100, 100, 10));
    f.canvas->AddReferencePoint(NewPoint("R2", 400, 150, 20));
    f.canvas->AddReferencePoint(NewPoint("R3", 250, 350, 30));
    XKvPointList vor, nach;
    vor.DeleteContents(true);
    nach.DeleteContents(true);
    // The second series has smaller residuals than the first at each point, so the two can be told
    // apart in the picture.
    vor.Append(NewPoint("R1", 100.012, 100.008, 10.005));
    vor.Append(NewPoint("R2", 399.990, 150.010, 19.992));
    vor.Append(NewPoint("R3", 250.004, 349.988, 30.010));
    nach.Append(NewPoint("R1", 100.003, 100.002, 10.001));
    nach.Append(NewPoint("R2", 399.997, 150.002, 19.998));
    nach.Append(NewPoint("R3", 250.001, 349.996, 30.003));
    f.canvas->AddResidualSeries(&vor, *wxRED, "vor");
    f.canvas->AddResidualSeries(&nach, wxColour(0, 160, 0), "nach");
    for (int i = 0; i < 2; ++i) {
        f.canvas->ShowResidualPositions(true, i);
        f.canvas->ShowResidualHeights(true, i);
    }
    CXKvPoint t1("T1", 180, 260, 0, 0, 0, 0, 0, 0, 0), t2("T2", 330, 60, 0, 0, 0, 0, 0, 0, 0);
    f.canvas->AddTransformedPoint(&t1);
    f.canvas->AddTransformedPoint(&t2);
    f.canvas->SetCrosshairMode(true);
    const wxImage image = RenderCanvas(f.canvas, wxSize(480, 360));
    EXPECT_TRUE(image.SaveFile("viewer_sample.png", wxBITMAP_TYPE_PNG));
    EXPECT_GT(f.canvas->GetScaleBarLength(), 0);
    // T1 and T2 are local objects that are destroyed before the fixture, so the canvas must drop
    // its pointers to them first.
    f.canvas->ClearTransformedPoints();
}
