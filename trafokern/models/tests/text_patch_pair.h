// Text patch pairs for the tests: a degree grid (x0 52.0, y0 9.0, 0.25
// degree cells, 3 rows of 4 nodes) whose target coordinates are the source
// coordinates plus a smooth known correction.
#pragma once

#include <string>
#include <vector>

namespace text_pair {

inline constexpr double kX0 = 52.0;
inline constexpr double kY0 = 9.0;
inline constexpr double kCell = 0.25;
inline constexpr int kNX = 4;
inline constexpr int kNY = 3;

// Grid position of node `index` (row by row).
double NodeX(int index);
double NodeY(int index);
// The known correction of component k (0 X, 1 Y, 2 Z) at a node.
double Correction(int k, int index);

struct Pair {
    // Line n of `first` goes with line n of `second`.
    std::vector<std::string> first;
    std::vector<std::string> second;
    bool firstEndsWithLineFeed = true;
    bool secondEndsWithLineFeed = true;

    // Line of node `index` in both files: the header comes first.
    static std::size_t LineOf(int index) { return 1 + static_cast<std::size_t>(index); }
    void Write(const std::string& firstPath, const std::string& secondPath) const;
};

// "name x y z" with the coordinates written to twelve decimals.
std::string NodeLine(const std::string& name, double x, double y, double z);

// The header line and one node line per node in both files, the nodes named
// P0 to P11.
Pair Grid();

}  // namespace text_pair
