/*
 * Writes a grid of square cells as three text files that refer to each other by name: areas list
 * their lines, and lines list their end points and the cells on both sides. The name helpers below
 * are shared by all three files, so a reference always matches its definition.
 */
#include "partition_fixture.h"

#include <sstream>

namespace model_test {

namespace {

std::string Corner(int r, int c) {
    return "P" + std::to_string(r) + "_" + std::to_string(c);
}

// The area name of cell (r, c), "-1" outside the grid.
std::string Cell(int r, int c, int rows, int cols) {
    if (r < 0 || c < 0 || r >= rows || c >= cols) return "-1";
    return "A_" + std::to_string(r) + "_" + std::to_string(c);
}

// H(r, c) is the lower edge of cell (r, c) and H(r + 1, c) the upper; V(r, c) is its left edge and
// V(r, c + 1) the right.
std::string H(int r, int c) {
    return "H" + std::to_string(r) + "_" + std::to_string(c);
}
std::string V(int r, int c) {
    return "V" + std::to_string(r) + "_" + std::to_string(c);
}

}  // namespace

PartitionFiles WritePartition(const TempDir& dir, const std::string& prefix, int rows, int cols) {
    std::ostringstream points, lines, areas;
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= cols; ++c)
            points << Corner(r, c) << ' ' << 2 * kHalfCell * c << ' ' << 2 * kHalfCell * r
                   << " 0\n";
    // Horizontal lines run along +x: the cell above lies to their left.
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c < cols; ++c)
            lines << H(r, c) << ' ' << Corner(r, c) << ' ' << Corner(r, c + 1) << ' '
                  << Cell(r, c, rows, cols) << ' ' << Cell(r - 1, c, rows, cols) << '\n';
    // Vertical lines run along +y: the cell on the lower x lies to their left.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c <= cols; ++c)
            lines << V(r, c) << ' ' << Corner(r, c) << ' ' << Corner(r + 1, c) << ' '
                  << Cell(r, c - 1, rows, cols) << ' ' << Cell(r, c, rows, cols) << '\n';
    areas << "# cells in ring order\n";
    // The ring runs counterclockwise: lower, right, upper, left. The last two lines are passed
    // against their own direction.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            areas << Cell(r, c, rows, cols) << " 4 " << H(r, c) << ' ' << V(r, c + 1) << ' '
                  << H(r + 1, c) << ' ' << V(r, c) << '\n';
    // The order must follow the members of PartitionFiles; all are strings, so a swap would still
    // compile.
    return {dir.Write(prefix + "areas.txt", areas.str()),
            dir.Write(prefix + "lines.txt", lines.str()),
            dir.Write(prefix + "points.txt", points.str())};
}

std::string PolConfigLine(const std::string& name, const PartitionFiles& files,
                          const std::string& degrees) {
    return name + ' ' + files.areas + ' ' + files.lines + ' ' + files.points + ' ' + degrees + '\n';
}

}  // namespace model_test
