// The numbers behind an angle text of DmsFormat::Enc, for writers that
// format them without building the text.
#pragma once

namespace trafokern {

// CXKvKoord::D2DMS's flags: degrees, minutes and seconds in angle mode,
// padded with blanks.
constexpr unsigned kD2DmsFlags = 27;

struct DmsComponents {
    int k = 0;         // components after the degrees: 0, 1 (minutes) or 2 (seconds)
    int decimals = 0;  // decimals of the last component
    int sign = 1;      // of the angle after the reduction of angle mode
    double degrees = 0, minutes = 0, seconds = 0;  // magnitudes
    // The component written with the minus sign (0 degrees, 1 minutes,
    // 2 seconds), -1 when none carries it.
    int signOn = -1;
};

// For a finite angle in degrees, as Enc splits it. Throws
// std::runtime_error when an internal check fails.
DmsComponents SplitDms(double angleInDegrees, int decimals, unsigned flags);

}  // namespace trafokern
