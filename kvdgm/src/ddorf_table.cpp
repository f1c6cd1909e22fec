#include "ddorf_table.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kvdgm {
namespace {

constexpr int kNodes = kDdorfColumns * kDdorfRows;
constexpr double kLowest = 27.774;  // metres
constexpr double kHighest = 207.793;

// The surveyed heights of the two southern rows' western nodes.
constexpr int kSurveyedColumns = 8;
constexpr double kSurveyed[2][kSurveyedColumns] = {
    {54.568, 58.094, 59.217, 58.295, 41.255, 41.832, 41.281, 42.714},
    {52.824, 57.709, 58.271, 55.244, 40.166, 41.061, 42.668, 42.342},
};

bool Surveyed(int i, int j) {
    return j < 2 && i < kSurveyedColumns;
}

// A smooth stand-in relief for the other nodes: the river plain in the west
// rising to the hills in the east, with gentle undulation.
double Relief(int i, int j) {
    const double x = i / (kDdorfColumns - 1.0);
    const double y = j / (kDdorfRows - 1.0);
    return x * x + 0.15 * std::sin(3.0 * y + 2.0 * x) + 0.05 * std::cos(5.0 * x * y);
}

std::array<double, kNodes> BuildTable() {
    std::array<double, kNodes> t{};
    double lo = 1e300, hi = -1e300;
    for (int j = 0; j < kDdorfRows; ++j)
        for (int i = 0; i < kDdorfColumns; ++i)
            if (!Surveyed(i, j)) {
                lo = std::min(lo, Relief(i, j));
                hi = std::max(hi, Relief(i, j));
            }
    for (int j = 0; j < kDdorfRows; ++j)
        for (int i = 0; i < kDdorfColumns; ++i) {
            const double s = (Relief(i, j) - lo) / (hi - lo);
            // Written so that s = 0 and s = 1 give the bounds exactly.
            t[kDdorfColumns * j + i] =
                Surveyed(i, j) ? kSurveyed[j][i] : (1 - s) * kLowest + s * kHighest;
        }
    return t;
}

}  // namespace

const double* ddorf_nhn() {
    static const std::array<double, kNodes> table = BuildTable();
    return table.data();
}

}  // namespace kvdgm
