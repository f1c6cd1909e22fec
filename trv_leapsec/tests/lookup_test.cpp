// Lookups on both time scales around the steps of the table and beyond it.
#include <gtest/gtest.h>

#include <climits>

#include "trv_leapsec.h"

namespace {

// Step i takes effect i seconds later on the GPS scale than on the UTC scale, so between the two
// thresholds the UTC count is one ahead.
TEST(LeapSecLookup, BothScalesAroundTheSteps) {
    struct Case {
        int week;
        // May lie outside the week. Second 1e6 of week 1929 would be second 395200 of week 1930 if
        // normalised and give 18; the expected 17 pins down that it is not.
        double second;
        // For step 13 the thresholds in week 990 are 432000 in UTC and 432013 in GPS time, so
        // second 432012.5 gives 12 and 13.
        int gps, utc;
        const char* why;
    };
    const Case cases[] = {
        {76, 604799.0, 0, 0, "last second before the first step"},
        {77, 259199.999, 0, 0, "a millisecond before step 1 in UTC"},
        {77, 259200.0, 0, 1, "step 1 in UTC; GPS time is a second behind"},
        {77, 259200.5, 0, 1, "fractions count"},
        {77, 259201.0, 1, 1, "step 1 in GPS time"},
        {78, 0.0, 1, 1, "week after the first step"},
        {990, 432012.5, 12, 13, "step 13, between the two thresholds"},
        {1000, 0.0, 13, 13, "between steps"},
        {1355, 604799.0, 13, 13, "week before step 14"},
        {1356, 13.0, 13, 14, "step 14 at the start of its week"},
        {1356, 14.0, 14, 14, "step 14 in GPS time"},
        {1930, 0.0, 17, 18, "last step in UTC"},
        {1930, 17.9, 17, 18, "just before the last step in GPS time"},
        {1930, 18.0, 18, 18, "last step in GPS time"},
        {1931, 0.0, 18, 18, "after the table"},
        {2400, 0.0, 18, 18, "beyond the date of validity"},
        {INT_MAX, 0.0, 18, 18, "largest week"},
        {0, 0.0, 0, 0, "start of GPS time"},
        {-5, 0.0, 0, 0, "negative week"},
        {INT_MIN, 1e9, 0, 0, "smallest week"},
        // Weeks are not normalised: the second is compared within the given week.
        {1930, -0.5, 17, 17, "negative second in the step's week"},
        {1929, 1e6, 17, 17, "second beyond the week does not reach the next one"},
    };
    // Every case runs even after a failure, so the messages carry the inputs and the reason of the
    // row.
    for (const Case& c : cases) {
        EXPECT_EQ(_TRVLeapSec_GetGpsLeapSecond(c.week, c.second), c.gps)
            << "GPS scale, week " << c.week << " second " << c.second << ": " << c.why;
        EXPECT_EQ(_TRVLeapSec_GetUtcLeapSecond(c.week, c.second), c.utc)
            << "UTC scale, week " << c.week << " second " << c.second << ": " << c.why;
    }
}

}  // namespace
