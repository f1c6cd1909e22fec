// A parameter set of all three stages for the parameter-set tests: a
// seven-parameter shift, a 2 x 2 cell grid whose coefficients are whole
// millimetres (so the binary grid holds them exactly) and a stochastic part
// of six reference points, all around earth-fixed points in Germany.
#pragma once

#include <memory>
#include <vector>

#include "trafokern/kv_point.h"
#include "trafokern/lusk_sys_dtm.h"
#include "trafokern/polynom_grid_rows.h"
#include "trafokern/stoch_part_comp.h"
#include "trafokern/tr_veskar.h"

namespace paramset_test {

// Translations (m), scale (ppm) and rotations (arc seconds) of the shift.
inline constexpr double kSevenParameters[7] = {582.0, 105.0, 414.0, 8.3, -1.04, -0.35, 3.08};

// Bessel with the shift above, exact rotations.
std::unique_ptr<CXLuskSysDtm> NewSystem();
// Cells of 1000 m from (3899500, 699500), linear Chebyshev polynomials
// (2 x 2 coefficients) that differ from cell to cell.
std::unique_ptr<CXPolynomGridRows> NewGrid();
// Reference points with residuals of a few centimetres near the shifted
// test points; distance, correlation length and y factor set.
std::unique_ptr<CXTrStochPartComp> NewPart();
// The part's settings: distance 1000 m, correlation length 300 m, y factor 1.
void Configure(CXTrStochPart& part);

// A set of all three stages.
std::unique_ptr<CXTrVeskar> NewSet();
// Ten earth-fixed points whose shifted positions lie inside the grid.
std::vector<CXKvPoint> TestPoints();

}  // namespace paramset_test
