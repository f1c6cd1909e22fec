// Helpers shared by the record dumps and the definition-file export.
#pragma once

#include <cstddef>

#include "datumcalc.h"

namespace datumcalc {

inline constexpr double kArcSecondsPerRadian = 206264.80624709636;

// Precision for "%.*s": a text member is printed at most to its end, so a
// member without its NUL is not overread.
template <size_t N>
constexpr int width(const char (&)[N]) {
    return static_cast<int>(N);
}

// Azimuth and skew angle of an oblique-Mercator record (ids 8, 9), degrees.
struct ObliqueAngles {
    bool exact90;
    double alpha;
    double gamma;
};
ObliqueAngles oblique_angles(const DB_pjc& pjc);

// Second standard parallel of a Lambert record (id 4), degrees.
double second_parallel(const DB_pjc& pjc);

}  // namespace datumcalc
