#include "array_build.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "field.h"
#include "splitmix.h"

namespace gridgen {

namespace {

// Lattice controls per axis, their jitter in cells and the share of the raw
// range their values keep to (the middle 70 %).
constexpr int kLattice = 3;
constexpr double kJitter = 0.25;
constexpr double kLowShare = 0.15;
constexpr double kMiddleShare = 0.70;
// Candidates drawn for a minimum or maximum node; the one with the gentlest
// slope towards the other controls is kept, so that no cliff forms.
constexpr int kExtremeCandidates = 64;
// Height of the area-2 bump above its one raw unit at the block's edge.
constexpr double kBumpHeight = 300;

long long Distance2(int c, int r, const Control& control) {
    const long long dc = c - control.c;
    const long long dr = r - control.r;
    return dc * dc + dr * dr;
}

// Squared distance in lattice cells, so that both axes count alike.
double CellDistance2(const Control& a, const Control& b, double cellX, double cellY) {
    const double dx = (a.c - b.c) / cellX;
    const double dy = (a.r - b.r) / cellY;
    return dx * dx + dy * dy;
}

struct Lattice {
    double cellX;
    double cellY;
    std::vector<Control> controls;
};

// Jittered lattice positions with values in the middle of the raw range.
Lattice DrawLattice(const ArraySpec& spec, SplitMix64& rng) {
    Lattice lattice{double(spec.nX) / kLattice, double(spec.nY) / kLattice, {}};
    const double span = spec.rawMax - spec.rawMin;
    for (int j = 0; j < kLattice; ++j) {
        for (int i = 0; i < kLattice; ++i) {
            const double x = (i + 0.5 + (rng.Uniform() - 0.5) * 2 * kJitter) * lattice.cellX;
            const double y = (j + 0.5 + (rng.Uniform() - 0.5) * 2 * kJitter) * lattice.cellY;
            const double value = spec.rawMin + span * (kLowShare + kMiddleShare * rng.Uniform());
            lattice.controls.push_back(
                {std::clamp(int(x), 0, spec.nX - 1), std::clamp(int(y), 0, spec.nY - 1), value});
        }
    }
    return lattice;
}

// Of a few seeded candidates the one where the steepest slope towards the
// anchors and the lattice (value difference over distance) is least.
void AddFarAnchor(const ArraySpec& spec, SplitMix64& rng, const Lattice& lattice, double value,
                  std::vector<Control>& anchors) {
    Control best{0, 0, value};
    double bestSlope2 = -1;
    for (int i = 0; i < kExtremeCandidates; ++i) {
        const Control candidate{rng.Below(spec.nX), rng.Below(spec.nY), value};
        double slope2 = 0;
        for (const std::vector<Control>* set : {&std::as_const(anchors), &lattice.controls})
            for (const Control& control : *set) {
                const double dv = control.value - value;
                slope2 = std::max(
                    slope2, dv * dv / (double(Distance2(candidate.c, candidate.r, control)) + 1));
            }
        if (bestSlope2 < 0 || slope2 < bestSlope2) {
            bestSlope2 = slope2;
            best = candidate;
        }
    }
    anchors.push_back(best);
}

bool HasControlValue(const std::vector<Control>& controls, double value) {
    return std::any_of(controls.begin(), controls.end(),
                       [value](const Control& control) { return control.value == value; });
}

// The fixed nodes, then the maximum and minimum where no fixed node has them,
// then the lattice controls not closer than half a lattice step to those (a
// cliff otherwise). A block of several nodes at 65535 has its maximum in the
// corner (0, 0).
std::vector<Control> FieldControls(const ArraySpec& spec, SplitMix64& rng) {
    const Lattice lattice = DrawLattice(spec, rng);
    std::vector<Control> controls;
    for (const FixedNode& node : spec.fixed) controls.push_back({node.c, node.r, double(node.raw)});
    if (!HasControlValue(controls, spec.rawMax)) {
        if (spec.atTop > 1)
            controls.push_back({0, 0, double(spec.rawMax)});
        else
            AddFarAnchor(spec, rng, lattice, spec.rawMax, controls);
    }
    if (!HasControlValue(controls, spec.rawMin))
        AddFarAnchor(spec, rng, lattice, spec.rawMin, controls);
    const std::size_t anchors = controls.size();
    for (const Control& control : lattice.controls) {
        const bool crowded =
            std::any_of(controls.begin(), controls.begin() + anchors, [&](const Control& anchor) {
                return CellDistance2(control, anchor, lattice.cellX, lattice.cellY) < 0.25;
            });
        if (!crowded) controls.push_back(control);
    }
    return controls;
}

// Exactly the wanted nodes reach 65535: the single maximum node, or the
// block of the atTop nodes nearest (0, 0).
void LimitTop(const ArraySpec& spec, const std::vector<Control>& controls, Array& nodes) {
    if (spec.rawMax != kTop) return;
    std::vector<bool> top(nodes.size(), false);
    if (spec.atTop > 1) {
        const std::vector<int> order = NodesByDistance(spec.nX, spec.nY, 0, 0);
        for (int k = 0; k < spec.atTop; ++k) top[order[k]] = true;
    } else {
        for (const Control& control : controls)
            if (control.value == kTop) top[std::size_t(control.r) * spec.nX + control.c] = true;
    }
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i] = top[i] ? kTop : std::min<std::uint16_t>(nodes[i], kTop - 1);
}

Array BuildField(const ArraySpec& spec) {
    if (spec.rawMin == spec.rawMax) return Array(NodeCount(spec), std::uint16_t(spec.rawMin));
    SplitMix64 rng(Fnv1a(spec.id));
    const std::vector<Control> controls = FieldControls(spec, rng);
    Array nodes = BlendField(spec.nX, spec.nY, controls);
    LimitTop(spec, controls, nodes);
    return nodes;
}

// The area-1 array raised on the block of nodes nearest the centre by a
// smooth bump: one raw unit at the edge, kBumpHeight more at the centre.
Array ChangeBlock(const ArraySpec& spec, const Array& area1) {
    Array nodes = area1;
    const std::vector<int> order = NodesByDistance(spec.nX, spec.nY, spec.blockC, spec.blockR);
    const Control centre{spec.blockC, spec.blockR, 0};
    const int last = order[kArea2BlockNodes - 1];
    const double edge2 = double(Distance2(last % spec.nX, last / spec.nX, centre)) + 1;
    for (int k = 0; k < kArea2BlockNodes; ++k) {
        const int index = order[k];
        const double t = 1 - double(Distance2(index % spec.nX, index / spec.nX, centre)) / edge2;
        const int raised = nodes[index] + 1 + int(kBumpHeight * t * t + 0.5);
        // Out of range only in a broken description; the checks report it.
        nodes[index] = std::uint16_t(std::min(raised, int(kTop)));
    }
    return nodes;
}

}  // namespace

int FindSpec(const std::vector<ArraySpec>& specs, const char* id) {
    for (std::size_t i = 0; i < specs.size(); ++i)
        if (std::strcmp(specs[i].id, id) == 0) return int(i);
    return -1;
}

std::vector<Array> BuildArrays(const std::vector<ArraySpec>& specs) {
    std::vector<Array> arrays;
    for (const ArraySpec& spec : specs) {
        const int area1 = spec.area1 ? FindSpec(specs, spec.area1) : -1;
        if (area1 >= 0 && std::size_t(area1) < arrays.size())
            arrays.push_back(ChangeBlock(spec, arrays[area1]));
        else
            arrays.push_back(BuildField(spec));
    }
    return arrays;
}

}  // namespace gridgen
