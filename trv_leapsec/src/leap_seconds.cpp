// The table of leap seconds and the lookups on both time scales.
#include <iterator>

#include "trv_leapsec.h"

namespace {

// First instant after a leap second, in GPS week and second of week on the
// UTC scale. Step i (from 1) brings the count to i; on the GPS scale the same
// instant lies i seconds later.
struct Step {
    int week;
    double utc_second;
};

constexpr Step kSteps[] = {
    {77, 259200},    // 1981-07-01
    {129, 345600},   // 1982-07-01
    {181, 432000},   // 1983-07-01
    {286, 86400},    // 1985-07-01
    {416, 432000},   // 1988-01-01
    {521, 86400},    // 1990-01-01
    {573, 172800},   // 1991-01-01
    {651, 259200},   // 1992-07-01
    {703, 345600},   // 1993-07-01
    {755, 432000},   // 1994-07-01
    {834, 86400},    // 1996-01-01
    {912, 172800},   // 1997-07-01
    {990, 432000},   // 1999-01-01
    {1356, 0},       // 2006-01-01
    {1512, 345600},  // 2009-01-01
    {1695, 0},       // 2012-07-01
    {1851, 259200},  // 2015-07-01
    {1930, 0},       // 2017-01-01
};
constexpr int kStepCount = static_cast<int>(std::size(kSteps));

// The lookup takes the last step not after the week, so weeks must rise.
constexpr bool weeks_rise() {
    for (int i = 1; i < kStepCount; ++i)
        if (kSteps[i].week <= kSteps[i - 1].week) return false;
    return true;
}
static_assert(weeks_rise());

struct Date {
    int year, month, day;
};
constexpr Date kLastLeapSecond = {2016, 12, 31};
constexpr Date kValidUntil = {2025, 12, 30};

int leap_seconds(int week, double second, bool gps_scale) {
    int count = 0;  // steps whose week is not after `week`
    while (count < kStepCount && kSteps[count].week <= week) ++count;
    if (count == 0) return 0;
    const Step& last = kSteps[count - 1];
    if (week > last.week) return count;
    const double threshold = last.utc_second + (gps_scale ? count : 0);
    return second >= threshold ? count : count - 1;
}

void write_date(const Date& date, int* year, int* month, int* day) {
    if (year) *year = date.year;
    if (month) *month = date.month;
    if (day) *day = date.day;
}

}  // namespace

extern "C" {

int _TRVLeapSec_GetGpsLeapSecond(int gpsWeek, double secondsOfWeek) {
    return leap_seconds(gpsWeek, secondsOfWeek, true);
}

int _TRVLeapSec_GetUtcLeapSecond(int gpsWeek, double secondsOfWeek) {
    return leap_seconds(gpsWeek, secondsOfWeek, false);
}

void _TRVLeapSec_KnownLeapSecondDate(int* year, int* month, int* day) {
    write_date(kLastLeapSecond, year, month, day);
}

void _TRVLeapSec_KnownExpirationDate(int* year, int* month, int* day) {
    write_date(kValidUntil, year, month, day);
}

}  // extern "C"
