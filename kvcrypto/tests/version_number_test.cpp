/*
 * Pins how version_number turns the number after the revision marker into an int of thousandths,
 * so 1.5 gives 1500.
 */
#include <gtest/gtest.h>

#include <climits>

#include "version.h"

namespace {

TEST(VersionNumber, ReadsTheNumberAfterTheRevisionMarker) {
    const struct {
        const char* text;
        int number;
    } cases[] = {
        {"Revision: #2 May 13 2025 13:49:31", 0},
        {"Revision: 1.5 May 13 2025", 1500},
        {"x Revision:    2.0009", 2000},  // blanks skipped, truncated
        {"Revision: -3.5", -3500},        // toward zero
        {"Revision: ", 0},
        {"Revision: 1e300", INT_MAX},
        {"Revision: nan", 0},
        {"Revision:#2", -1000},
        {"revision: 2", -1000},
        {"", -1000},
    };
    // '#' starts no number, so "Revision: #2" gives 0, whereas "Revision:#2" lacks the marker's
    // blank and gives -1000, the result for no marker.
    for (const auto& c : cases) EXPECT_EQ(kvcrypto::version_number(c.text), c.number) << c.text;
}

TEST(VersionNumber, IsZeroForThisBuild) {
    EXPECT_EQ(kvcrypto::version_number(kvcrypto::version_text()), 0);
}

}  // namespace
