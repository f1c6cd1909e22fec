/*
 * Computes the blended field and the distance order of nodes. Both functions number nodes row
 * after row, so index 413 in rows of 411 is column 2, row 1.
 */
#include "field.h"

#include <algorithm>
#include <numeric>

namespace gridgen {

namespace {

// Weights 1 / d^2 with d in node units; a node on a control takes its value.
double BlendAt(int c, int r, const std::vector<Control>& controls) {
    double weights = 0;
    double weighted = 0;
    for (const Control& control : controls) {
        const double dc = c - control.c;
        const double dr = r - control.r;
        const double d2 = dc * dc + dr * dr;
        // Avoids dividing by zero; where two controls share a node, the earlier one wins.
        if (d2 == 0) return control.value;
        weights += 1 / d2;
        weighted += control.value / d2;
    }
    // Values 100 at distance 1 and 200 at distance 2 give 150 / 1.25 = 120. Without any control
    // this would be 0 / 0.
    return weighted / weights;
}

}  // namespace

std::vector<std::uint16_t> BlendField(int nX, int nY, const std::vector<Control>& controls) {
    std::vector<std::uint16_t> nodes(static_cast<std::size_t>(nX) * nY);
    for (int r = 0; r < nY; ++r)
        for (int c = 0; c < nX; ++c)
            // Truncation of a non-negative value: rounding half up.
            nodes[static_cast<std::size_t>(r) * nX + c] =
                static_cast<std::uint16_t>(BlendAt(c, r, controls) + 0.5);
    return nodes;
}

std::vector<int> NodesByDistance(int nX, int nY, int c0, int r0) {
    std::vector<int> order(static_cast<std::size_t>(nX) * nY);
    std::iota(order.begin(), order.end(), 0);
    auto distance = [&](int index) {
        const long long dc = index % nX - c0;
        const long long dr = index / nX - r0;
        return dc * dc + dr * dr;
    };
    // The stable sort keeps the ascending start order among equal distances, which makes the
    // choice of block nodes repeatable.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return distance(a) < distance(b); });
    return order;
}

}  // namespace gridgen
