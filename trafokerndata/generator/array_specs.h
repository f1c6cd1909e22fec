// What each built-in 16-bit array must be: its geometry, the raw range, the
// number of nodes at the top value 65535 and the nodes whose raw value is
// fixed. The generator builds the arrays from these and checks them against
// them.
#pragma once

#include <cstdint>
#include <vector>

namespace gridgen {

constexpr int kTop = 65535;

struct FixedNode {
    int c;  // position in the row (latitude index)
    int r;  // row (longitude index)
    int raw;
};

struct ArraySpec {
    // Names the file, the symbol and the seed.
    const char* id;
    int nX;
    int nY;
    // With minFree the minimum is only what the field is drawn towards.
    int rawMin;
    bool minFree;
    int rawMax;
    // Nodes at 65535; more than one form a block in the corner at node (0, 0).
    int atTop;
    std::vector<FixedNode> fixed;
    // Largest step between neighbouring nodes, as a share of the raw span.
    double stepShare;
    // Area-2 arrays: the area-1 array they change on one block, and its centre.
    const char* area1 = nullptr;
    int blockC = 0;
    int blockR = 0;
};

// Nodes that an area-2 array changes against its area-1 array.
constexpr int kArea2BlockNodes = 6900;

// Every array in the order it is built (area-1 arrays before area-2 ones).
const std::vector<ArraySpec>& ArraySpecs();

inline std::size_t NodeCount(const ArraySpec& spec) {
    return static_cast<std::size_t>(spec.nX) * static_cast<std::size_t>(spec.nY);
}

}  // namespace gridgen
