// Every step of the table against the leap-second list that tzdata ships.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "trv_leapsec.h"

namespace {

constexpr const char* kListFile = "/usr/share/zoneinfo/leap-seconds.list";
constexpr long long kNtpGpsEpoch = 2524953600;  // 1980-01-06 00:00 UTC, NTP seconds
constexpr long long kSecondsPerWeek = 604800;
constexpr int kTaiMinusGps = 19;  // TAI - UTC when GPS time began

struct Entry {
    long long ntp_second;  // first instant with the new offset, NTP seconds
    int tai_minus_utc;     // seconds
};

std::vector<Entry> read_list(std::ifstream& in) {
    std::vector<Entry> entries;
    std::string line;
    while (std::getline(in, line)) {
        // Lines starting with # are comments in this list and carry no entry.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Entry e{};
        // Only the first two fields are read and the rest of the line is ignored; a line that does
        // not begin with two numbers is dropped.
        if (fields >> e.ntp_second >> e.tai_minus_utc) entries.push_back(e);
    }
    return entries;
}

TEST(LeapSecReferenceList, EveryStepAgreesOnBothScales) {
    std::ifstream in(kListFile);
    if (!in) GTEST_SKIP() << kListFile << " is missing (Debian package tzdata)";
    const std::vector<Entry> entries = read_list(in);

    // Entries up to 19 lie before the first step: 19 itself would give n = 0.
    std::vector<Entry> gps_era;
    for (const Entry& e : entries)
        if (e.tai_minus_utc > kTaiMinusGps) gps_era.push_back(e);
    // A longer list passes here, but a 19th step would then fail in the loop, as the lookup gives
    // at most 18.
    ASSERT_GE(gps_era.size(), 18u) << "the list should hold every step of the table";

    for (const Entry& e : gps_era) {
        // For the entry 3692217600 with 37 seconds, n is 18 and 1167264000 seconds have passed
        // since the epoch, which is exactly week 1930, second 0.
        const int n = e.tai_minus_utc - kTaiMinusGps;
        const long long since_epoch = e.ntp_second - kNtpGpsEpoch;
        const int week = static_cast<int>(since_epoch / kSecondsPerWeek);
        const double s = static_cast<double>(since_epoch % kSecondsPerWeek);
        SCOPED_TRACE("step " + std::to_string(n) + ", week " + std::to_string(week) +
                     ", UTC second " + std::to_string(since_epoch % kSecondsPerWeek));
        EXPECT_EQ(_TRVLeapSec_GetUtcLeapSecond(week, s), n);
        // For a step at second 0 this asks for a negative second in the same week, which works
        // because weeks are not normalised.
        EXPECT_EQ(_TRVLeapSec_GetUtcLeapSecond(week, s - 0.001), n - 1);
        // The GPS scale is n seconds ahead once the step is complete, so the same instant lies at
        // s + n.
        EXPECT_EQ(_TRVLeapSec_GetGpsLeapSecond(week, s + n), n);
        EXPECT_EQ(_TRVLeapSec_GetGpsLeapSecond(week, s + n - 0.001), n - 1);
    }
}

}  // namespace
