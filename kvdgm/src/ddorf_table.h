// The built-in terrain heights of the Duesseldorf grid.
#pragma once

namespace kvdgm {

constexpr int kDdorfColumns = 21;  // 1' of Bessel longitude apart, from 6 deg 40' east
constexpr int kDdorfRows = 31;     // 0.01 deg of Bessel latitude apart, from 51.1 deg north

// Height (metres) of row j (0 south), column i (0 west): element 21 * j + i.
// Heights lie between 27.774 and 207.793 m.
const double* ddorf_nhn();

}  // namespace kvdgm
