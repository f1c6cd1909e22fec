/*
 * Generates two matching coordinate texts whose differences are known in closed form. Grid appends
 * both lines of a node in the same step, so equal positions in the two lists mean the same node,
 * and Write puts the lists on disk as they then stand. A correction depends only on component and
 * node index, so an expected value can be recomputed at any time.
 */
#include "text_patch_pair.h"

#include <cstdio>
#include <fstream>

namespace text_pair {

namespace {

// Source heights, one per node, so that Z is a difference too.
double SourceZ(int index) {
    return 50.0 + 3.5 * index;
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines, bool lineFeed) {
    std::ofstream out(path, std::ios::binary);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out << lines[i];
        // Without the flag only the last line loses its line feed; the lines before it stay
        // separated.
        if (lineFeed || i + 1 < lines.size()) out << '\n';
    }
}

}  // namespace

double NodeX(int index) {
    // Node 6 is column 6 % 4 = 2 of row 6 / 4 = 1, at X 52.5 and Y 9.25.
    return kX0 + (index % kNX) * kCell;
}

double NodeY(int index) {
    return kY0 + (index / kNX) * kCell;
}

double Correction(int k, int index) {
    // Offsets from the grid corner in degrees: node 6 has u 0.5 and v 0.25, so its X correction is
    // 1.0e-4 + 2.0e-5 - 5.0e-6 = 1.15e-4.
    const double u = NodeX(index) - kX0;
    const double v = NodeY(index) - kY0;
    switch (k) {
        case 0:
            return 1.0e-4 + 4.0e-5 * u - 2.0e-5 * v;
        case 1:
            return -3.0e-5 + 4.0e-5 * u * v;
        default:
            return 0.25 + 0.1 * u - 0.05 * v * v;
    }
}

std::string NodeLine(const std::string& name, double x, double y, double z) {
    char line[128];
    std::snprintf(line, sizeof line, "%s %.12f %.12f %.12f", name.c_str(), x, y, z);
    return line;
}

void Pair::Write(const std::string& firstPath, const std::string& secondPath) const {
    WriteLines(firstPath, first, firstEndsWithLineFeed);
    WriteLines(secondPath, second, secondEndsWithLineFeed);
}

Pair Grid() {
    Pair pair;
    pair.first.push_back("# 52.0 9.0 4 3 0.25 0.25");
    // The second file's header line is not looked at.
    pair.second.push_back("# target coordinates");
    for (int i = 0; i < kNX * kNY; ++i) {
        const std::string name = "P" + std::to_string(i);
        const double x = NodeX(i);
        const double y = NodeY(i);
        const double z = SourceZ(i);
        pair.first.push_back(NodeLine(name, x, y, z));
        pair.second.push_back(
            NodeLine(name, x + Correction(0, i), y + Correction(1, i), z + Correction(2, i)));
    }
    return pair;
}

}  // namespace text_pair
