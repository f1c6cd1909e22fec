// A regular 2-D grid of nodes in the coordinates of its projection.
#pragma once

#include <memory>

#include "proj_base.h"

namespace kvdgm {

// Node column i and row j of a point with the fractions towards i + 1, j + 1.
template <class Index>
struct GridPos {
    Index i{}, j{};
    double fx{}, fy{};
};

template <class Proj, class Pos>
class grid2d {
  public:
    explicit grid2d(std::shared_ptr<const Proj> projection) : projection_(std::move(projection)) {}
    virtual ~grid2d() = default;

    // x0, y0: the south-west node; W, H: extents along x and y, in the
    // projection's units.
    virtual void SetGeometry(double x0, double y0, double W, double H) {
        x0_ = x0;
        y0_ = y0;
        W_ = W;
        H_ = H;
    }
    // Node counts along x and y.
    virtual void SetSize(int nx, int ny) {
        nx_ = nx;
        ny_ = ny;
    }
    virtual int GetNx() const { return nx_; }
    virtual int GetNy() const { return ny_; }

    // The cell of (lat, lon) in degrees. Fractions below nx * t become 0, and
    // within nx * t (ny * t for fy) of 1 become 1. A point outside the cells,
    // the east and north edges included, throws std::range_error.
    Pos Position(double lat, double lon, double t) const;

    const Proj& projection() const { return *projection_; }

  private:
    std::shared_ptr<const Proj> projection_;
    double x0_ = 0, y0_ = 0, W_ = 1, H_ = 1;
    int nx_ = 0, ny_ = 0;
};

using Grid = grid2d<GridProj, GridPos<int>>;

// Throws the range error of a point or node outside a grid.
[[noreturn]] void ThrowOutOfGrid();

}  // namespace kvdgm

#include "grid2d_position.h"
