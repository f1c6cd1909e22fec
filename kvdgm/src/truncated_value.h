// A height in file units as the integer a grid file stores.
#pragma once

#include <cmath>
#include <limits>
#include <stdexcept>

namespace kvdgm {

// value truncated to T; NaN or a value beyond T cannot be stored and throws
// std::range_error with text.
template <class T>
T Truncated(double value, const char* text) {
    const double t = std::trunc(value);
    if (!(t >= static_cast<double>(std::numeric_limits<T>::min()) &&
          t <= static_cast<double>(std::numeric_limits<T>::max())))
        throw std::range_error(text);
    return static_cast<T>(t);
}

}  // namespace kvdgm
