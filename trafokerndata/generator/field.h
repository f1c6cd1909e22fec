// The smooth field behind every array: an inverse-distance blend of control
// nodes. It is exact at its controls and never leaves the range of their
// values. Only +, -, * and / on doubles, so the result is the same everywhere.
#pragma once

#include <cstdint>
#include <vector>

namespace gridgen {

struct Control {
    int c;
    int r;
    double value;
};

// nX * nY nodes, row after row, each the blend rounded half up (the values
// must not be negative).
std::vector<std::uint16_t> BlendField(int nX, int nY, const std::vector<Control>& controls);

// Node indices r * nX + c of all nodes ordered by distance from (c0, r0),
// ties by lower index.
std::vector<int> NodesByDistance(int nX, int nY, int c0, int r0);

}  // namespace gridgen
