// Terrain model 5: the built-in height grid of the Duesseldorf area, in Bessel
// geographic coordinates of the local datum (seven-parameter set 1).
#pragma once

#include <memory>

#include "datumcalc_proj.h"
#include "dgm_tile_interface.h"
#include "grid2d.h"

namespace kvdgm {

// The grid of ddorf_nhn: x Bessel longitude, y Bessel latitude (degrees).
class grid2d_ddorf : public Grid {
  public:
    explicit grid2d_ddorf(std::shared_ptr<const GridProj> projection);
    // Table value of row j, column i; throws std::range_error outside.
    double Value(int i, int j) const;
};

class DDorfGrid : public DgmTileInterface {
  public:
    DDorfGrid();

    // Bilinear height (metres). Status: 0x01 the point lies outside the grid
    // (its east and north edges included).
    double Height(double lat, double lon, int* status) override;

    const DatumcalcProjBLh& projection() const { return *projection_; }

  private:
    std::shared_ptr<const DatumcalcProjBLh> projection_;
    grid2d_ddorf grid_;
};

}  // namespace kvdgm
