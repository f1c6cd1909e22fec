// Partition and configuration files for the estimator tests: R x C square
// cells of side 2N, cell (r, c) named "A_r_c" covering x from 2Nc to 2N(c +
// 1) and y from 2Nr to 2N(r + 1).
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "plane_test_support.h"
#include "trafokern/polygon_list.h"

namespace model_test {

constexpr double kHalfCell = 1000;  // N

struct PartitionFiles {
    std::string areas, lines, points;
};

// Writes the three files with the given prefix in dir.
PartitionFiles WritePartition(const TempDir& dir, const std::string& prefix, int rows, int cols);

// "name areas lines points mX nX mY nY mZ nZ" for each cell name.
std::string PolConfigLine(const std::string& name, const PartitionFiles& files,
                          const std::string& degrees = "3 3 3 3 2 2");

// Calls f (x, y) at 20 samples inside a line moved by offset to its left.
template <class F>
void AlongLine(const SLine& line, double offset, F&& f) {
    const double dx = line.end->x - line.start->x, dy = line.end->y - line.start->y;
    const double len = std::hypot(dx, dy);
    for (int k = 0; k < 20; ++k) {
        const double t = (k + 0.5) / 20;
        f(line.start->x + t * dx - offset * dy / len, line.start->y + t * dy + offset * dx / len);
    }
}

}  // namespace model_test
