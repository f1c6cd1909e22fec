/*
 * Measures a built array against its description and puts the findings into an ArrayReport.
 * CheckArray compares node count, raw range, nodes at 65535, fixed nodes and the steepest step in
 * turn, then hands arrays with an area-1 partner to CheckArea2. Mismatches are collected rather
 * than stopping at the first, so one run shows them together; only a wrong node count ends the
 * check early. Both functions extend the same report, the summary from left to right.
 */
#include "array_check.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace gridgen {

namespace {

// The text is cut at 255 characters. The arguments go through C varargs, so each must match its
// conversion exactly and a std::string cannot be passed.
template <class... Args>
std::string Format(const char* format, Args... args) {
    char text[256];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

// The largest step between neighbours along a row or a column. Steps onto the
// border block of several 65535 nodes are the block's edge, not the field's.
int SteepestStep(const ArraySpec& spec, const Array& nodes) {
    int steepest = 0;
    auto step = [&](std::size_t a, std::size_t b) {
        // Skips a pair when exactly one of its nodes is at 65535; two nodes inside the block
        // differ by 0 anyway.
        if (spec.atTop > 1 && (nodes[a] == kTop) != (nodes[b] == kTop)) return;
        steepest = std::max(steepest, std::abs(int(nodes[a]) - int(nodes[b])));
    };
    for (int r = 0; r < spec.nY; ++r) {
        for (int c = 0; c < spec.nX; ++c) {
            const std::size_t i = std::size_t(r) * spec.nX + c;
            // Looking only right and down visits each neighbouring pair once and stops at the last
            // column and row.
            if (c + 1 < spec.nX) step(i, i + 1);
            if (r + 1 < spec.nY) step(i, i + spec.nX);
        }
    }
    return steepest;
}

void CheckArea2(const std::vector<ArraySpec>& specs, const std::vector<Array>& arrays,
                const ArraySpec& spec, const Array& nodes, ArrayReport& report) {
    const int area1 = FindSpec(specs, spec.area1);
    // The sizes must agree before the loop below reads both arrays with one index.
    if (area1 < 0 || arrays[area1].size() != nodes.size()) {
        report.failures.push_back(Format("no area-1 array %s of its size", spec.area1));
        return;
    }
    int changed = 0;
    bool inRange = true;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i] == arrays[area1][i]) continue;
        ++changed;
        inRange = inRange && nodes[i] >= 1 && nodes[i] <= kTop - 1 && arrays[area1][i] >= 1;
    }
    report.summary += Format("  changes %d nodes of %s", changed, spec.area1);
    // ChangeBlock raises each block node by at least 1 but caps it at 65535, so a block node
    // already at 65535 stays equal and makes this count too low.
    if (changed != kArea2BlockNodes)
        report.failures.push_back(Format("changes %d nodes, not %d", changed, kArea2BlockNodes));
    if (!inRange) report.failures.push_back("a changed node leaves [1, 65534]");
}

}  // namespace

ArrayReport CheckArray(const std::vector<ArraySpec>& specs, const std::vector<Array>& arrays,
                       std::size_t index) {
    const ArraySpec& spec = specs[index];
    const Array& nodes = arrays[index];
    ArrayReport report;
    // The row and column indexing below relies on this count, hence the early return.
    if (nodes.size() != NodeCount(spec)) {
        report.failures.push_back(
            Format("holds %zu nodes, not %zu", nodes.size(), NodeCount(spec)));
        report.summary = spec.id;
        return report;
    }
    const int rawMin = *std::min_element(nodes.begin(), nodes.end());
    const int rawMax = *std::max_element(nodes.begin(), nodes.end());
    const long atTop = std::count(nodes.begin(), nodes.end(), kTop);
    report.summary = Format("%-28s %4d x %4d  raw %5d%s .. %5d  at 65535: %5ld  fixed", spec.id,
                            spec.nX, spec.nY, rawMin, spec.minFree ? " (free)" : "", rawMax, atTop);
    if (spec.fixed.empty()) report.summary += " none";
    // A free minimum is only printed, since the blend may stay above the value it is drawn
    // towards.
    if (!spec.minFree && rawMin != spec.rawMin)
        report.failures.push_back(Format("raw minimum %d, not %d", rawMin, spec.rawMin));
    if (rawMax != spec.rawMax)
        report.failures.push_back(Format("raw maximum %d, not %d", rawMax, spec.rawMax));
    if (atTop != spec.atTop)
        report.failures.push_back(Format("%ld nodes at 65535, not %d", atTop, spec.atTop));
    for (const FixedNode& node : spec.fixed) {
        const int raw = nodes[std::size_t(node.r) * spec.nX + node.c];
        report.summary += Format(" (%d, %d: %d)", node.c, node.r, raw);
        if (raw != node.raw)
            report.failures.push_back(
                Format("node (%d, %d) is %d, not %d", node.c, node.r, raw, node.raw));
    }
    // The measured span is used here, not the described one. With 0 to 65535 and a share of 1/30
    // the limit is 2184.5: a step of 2184 passes, 2185 fails.
    const int span = rawMax - rawMin;
    const int steepest = SteepestStep(spec, nodes);
    // A constant array has no step, so the division is left out; its limit is 0 and 0 passes.
    report.summary += steepest ? Format("  steepest step 1/%.0f", double(span) / steepest)
                               : std::string("  steepest step 0");
    if (steepest > spec.stepShare * span)
        report.failures.push_back(
            Format("step of %d between neighbours, above %.0f", steepest, spec.stepShare * span));
    if (spec.area1) CheckArea2(specs, arrays, spec, nodes, report);
    // The verdict comes last because CheckArea2 can still add failures.
    report.summary += report.failures.empty() ? "  ok" : "  FAILED";
    return report;
}

}  // namespace gridgen
