// A forced zone through the console program: the point that the zone can
// carry is written in it, the one beyond the reach of the projection series
// is warned about and left out, and the run ends with its code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_fixture.h"

namespace {

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(ForcedStrip, PointsBeyondTheReachOfTheZoneAreLeftOut) {
    console_test::ConsoleRoot root;
    console_test::RunOptions options;
    // Gauss-Krueger strip 3 at 52.4 N, 9.45 E and 9.55 E (GeographicLib):
    // 6.45 and 6.55 degrees from the meridian of UTM zone 31.
    options.input = "P1 3530625.068 5807349.315 41\nP2 3537430.591 5807396.369 41";
    const console_test::Run run =
        root.Start({"-l", "NISA7P_P53", "-t", "LSET", "-st", "31"}, options);
    EXPECT_EQ(run.status, 105) << run.err;
    const std::vector<std::string> lines = console_test::Lines(run.out);
    ASSERT_EQ(lines.size(), 1u) << run.out;
    EXPECT_TRUE(Contains(lines[0], "P1   31938")) << run.out;
    EXPECT_TRUE(Contains(run.err, "Punkt P2")) << run.err;
}

}  // namespace
