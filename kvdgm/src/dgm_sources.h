// The height source behind each terrain-model number.
#pragma once

#include <memory>
#include <string>

#include "dgm_tile_interface.h"

namespace kvdgm {

// 0, 1: SRTM3 tiles (cache of 12); 3: BT UTM tiles (40); 4: SRTM-named grid
// tiles (12); 5: the Duesseldorf grid (path unused). An empty path means the
// default tile directory. Other numbers throw std::range_error.
std::unique_ptr<DgmTileInterface> MakeDgmSource(int model, const std::string& path);

}  // namespace kvdgm
