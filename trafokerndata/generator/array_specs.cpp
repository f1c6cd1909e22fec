/*
 * Holds the table of arrays that the generator builds and checks. Small helpers fill in what a
 * family of arrays shares, such as grid size and range, and BuildSpecs lists the entries. The
 * table is made on the first call of ArraySpecs and shared from then on.
 */
#include "array_specs.h"

#include <utility>

namespace gridgen {

namespace {

constexpr double kGridStep = 1.0 / 30;
constexpr double kGeoidStep = 1.0 / 100;

// The full range 0 to 65535 with a single node at the top, so a step may reach 65535 / 30, about
// 2184.
ArraySpec Dense(const char* id, int nX, int nY, std::vector<FixedNode> fixed = {}) {
    return {id, nX, nY, 0, false, kTop, 1, std::move(fixed), kGridStep};
}

ArraySpec Germany(const char* id, std::vector<FixedNode> fixed = {}) {
    return Dense(id, 411, 244, std::move(fixed));
}

// The range and single top node from Germany still apply, so the area-1 nodes at 0 and 65535 must
// lie outside the changed block.
ArraySpec Area2(const char* id, const char* area1, int blockC, int blockR) {
    ArraySpec spec = Germany(id);
    spec.area1 = area1;
    spec.blockC = blockC;
    spec.blockR = blockR;
    return spec;
}

ArraySpec Brandenburg(const char* id, int rawMin, bool minFree, int atTop,
                      std::vector<FixedNode> fixed = {}) {
    return {id, 252, 268, rawMin, minFree, kTop, atTop, std::move(fixed), kGridStep};
}

// An area-1 entry must stand before the area-2 entry that names it: BuildArrays looks only among
// arrays already built and otherwise draws an independent field. Renaming an id changes the seed
// and so the drawn values.
std::vector<ArraySpec> BuildSpecs() {
    return {
        {"get_dbref_geoid_precise",
         1200,
         1490,
         3249,
         false,
         37039,
         0,
         {{0, 0, 9612}, {800, 1133, 12346}, {200, 800, 5872}},
         kGeoidStep},
        Germany("get_restfehler_nnundulation", {{50, 138, 39682}}),
        Germany("get_dhdn_y_posdiff_L1", {{200, 38, 7426}}),
        Germany("get_dhdn_x_posdiff_B1", {{275, 200, 15715}}),
        Germany("get_dhdn_y_restfehler_L1"),
        Germany("get_dhdn_x_restfehler_B1"),
        Area2("get_dhdn_y_posdiff_L2", "get_dhdn_y_posdiff_L1", 150, 120),
        Area2("get_dhdn_x_posdiff_B2", "get_dhdn_x_posdiff_B1", 150, 120),
        Germany("get_dhdn_y_restfehler_L2"),
        Germany("get_dhdn_x_restfehler_B2"),
        Dense("get_stn_y_posdiff_L", 251, 126),
        Dense("get_stn_x_posdiff_B", 251, 126),
        Brandenburg("get_bran_oldstn_x_posdiff_B", 23957, false, 28),
        Brandenburg("get_bran_oldstn_y_posdiff_L", 9000, true, 1141),
        Brandenburg("get_bran_oldstn_z_posdiff_h", 0, true, 10857,
                    {{0, 0, kTop}, {131, 167, 33567}}),
        Germany("GetZPatchDhhn92sub", {{200, 38, 31752}}),
        // The empty patches and the placeholder: one cell, every node 0.
        {"zero_2x2", 2, 2, 0, false, 0, 0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, kGridStep},
    };
}

}  // namespace

const std::vector<ArraySpec>& ArraySpecs() {
    static const std::vector<ArraySpec> specs = BuildSpecs();
    return specs;
}

}  // namespace gridgen
