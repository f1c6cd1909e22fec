// The listings of the double raster to the standard output.
#include <gtest/gtest.h>

#include "trafokern/raster_double.h"

namespace {

// Pins the exact text of the double raster's listings, so a change of a width, precision or line
// break fails here. Standard output is captured around each call and compared as a whole. The last
// case checks that a raster without nodes reports an error on the error stream.
TEST(RasterListing, PrintingCreateListsHeaderAndNodesAsPoints) {
    CXRasterDouble raster;
    testing::internal::CaptureStdout();
    // This overload with two strings prints while it creates. Neither string appears in the
    // listing, and the single spacing is listed for both axes.
    raster.Create(1, 2, 2, 1, 0.5, "unused", "unused");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "# 1.0000000000 2.0000000000 0000000002 0000000001 0.5000000000 0.5000000000\n"
              " rasterpunkt        1.0000       2.0000      0.0000\n"
              " rasterpunkt        1.5000       2.0000      0.0000\n");
    EXPECT_EQ(raster.GetNNodes(), 2u);
}

TEST(RasterListing, OverviewAndRasterOut) {
    const unsigned long counts[] = {2, 1};
    const double offsets[] = {0.25, 0};
    CXRasterDouble raster;
    raster.Create(1, 2, counts, 2, 0.5, 4, offsets);
    raster.SetValue(0, 1.5);
    // Row 0 holds nodes 0 and 1, so index 2 is the single node of row 1. Node 1 is left unset and
    // is listed as 0.
    raster.SetValue(2, -2);
    testing::internal::CaptureStdout();
    raster.GiveOverView();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "overview grid\n"
              "OriginX 1.000000e+00\n"
              "OriginY 2.000000e+00\n"
              "WidthX  5.000000e-01\n"
              "WidthY  4.000000e+00\n"
              "Scale   1.000000e+00\n"
              "Trans   0.000000e+00\n"
              "m_nY  2\n"
              "0.250000 2 1.500000e+00 0.000000e+00 \n"
              "0.000000 1 -2.000000e+00 \n");
    testing::internal::CaptureStdout();
    raster.raster_out();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Raster out       : \n"
              "Spacing in X is  : 0.500000\n"
              "Spacing in Y is  : 4.000000\n"
              "It starts in X by: 1.0000000000\n"
              "It starts in Y by: 2.0000000000\n"
              "\n|  1.5000000000  0.0000000000  |"
              "\n|  -2.0000000000  |"
              "\n");

    CXRasterDouble empty;
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    empty.raster_out();
    // Ends the capture and drops the text; only the error stream is checked here.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: nodes are empty\n");
}

}  // namespace
