/*
 * Interpolates a height from the built-in table: Position turns latitude and longitude into a cell
 * with fractions, and Value reads the nodes at its corners.
 */
#include "ddorf_grid.h"

#include <stdexcept>

#include "ddorf_table.h"

namespace kvdgm {
namespace {

constexpr double kTolerance = 1e-7;
constexpr int kSevenParameterSet = 1;
constexpr int kBessel = 3;

}  // namespace

grid2d_ddorf::grid2d_ddorf(std::shared_ptr<const GridProj> projection)
    : Grid(std::move(projection)) {
    // The extents span the 20 by 30 cells between 21 by 31 nodes: 0.3333 / 20 is 1/60 degree and
    // 0.3 / 30 is 0.01 degree.
    SetGeometry(6.666666666666667, 51.1, 0.3333333333333333, 0.3);
    SetSize(kDdorfColumns, kDdorfRows);
}

double grid2d_ddorf::Value(int i, int j) const {
    if (i < 0 || j < 0 || i >= kDdorfColumns || j >= kDdorfRows)
        throw std::range_error("ddorf_nhn[][] index out of range, Bug");
    return ddorf_nhn()[kDdorfColumns * j + i];
}

DDorfGrid::DDorfGrid()
    : projection_(std::make_shared<const DatumcalcProjBLh>(kSevenParameterSet, kBessel)),
      grid_(projection_) {}

double DDorfGrid::Height(double lat, double lon, int* status) {
    GridPos<int> p;
    try {
        p = grid_.Position(lat, lon, kTolerance);
    } catch (const std::range_error&) {
        *status |= 0x01;
        return 0;
    }
    const double fx = p.fx, fy = p.fy;
    if (fx == 0 && fy == 0) return grid_.Value(p.i, p.j);
    // Position rejects the last column and row, so i + 1 and j + 1 stay inside the table.
    return ((1 - fx) * grid_.Value(p.i, p.j) + fx * grid_.Value(p.i + 1, p.j)) * (1 - fy) +
           ((1 - fx) * grid_.Value(p.i, p.j + 1) + fx * grid_.Value(p.i + 1, p.j + 1)) * fy;
}

}  // namespace kvdgm
