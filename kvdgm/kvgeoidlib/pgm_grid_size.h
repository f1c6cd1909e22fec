// The node counts of a GeographicLib PGM geoid file, which its Geoid keeps
// to itself: the slopes need the cells of its interpolation.
#pragma once

#include <string>

namespace kvgeoidlib {

struct PgmGridSize {
    int width = 0;   // nodes along a parallel, 360° (≥ 1)
    int height = 0;  // nodes along a meridian, 90° N to 90° S (≥ 2)
};

// The header read as GeographicLib reads it: a line "P5", then comment
// lines ("#") and empty lines, then a line "width height". Throws
// std::runtime_error naming the file when it has no such header.
PgmGridSize ReadPgmGridSize(const std::string& path);

}  // namespace kvgeoidlib
