// Whole pixels from the canvas's double computations.
#pragma once

#include <climits>

// Truncated toward zero like an int cast, but a NaN gives 0 and values
// beyond the int range the nearest int, so that a wild coordinate cannot
// make the conversion undefined.
inline int TruncPixel(double value) {
    if (value != value) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}
