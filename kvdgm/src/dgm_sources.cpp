/*
 * Maps a model number to a newly built height source, which the caller owns.
 */
#include "dgm_sources.h"

#include <stdexcept>

#include "ddorf_grid.h"
#include "grid_tiles.h"
#include "srtm3_tiles.h"

namespace kvdgm {

std::unique_ptr<DgmTileInterface> MakeDgmSource(int model, const std::string& path) {
    switch (model) {
        case 0:
        case 1:
            return std::make_unique<Srtm3Tiles>(path, 12);
        case 3:
            return std::make_unique<BtTiles>(path, 40);
        case 4:
            return std::make_unique<SrtmGridTiles>(path, 12);
        case 5:
            return std::make_unique<DDorfGrid>();
        // Number 2 has no source and ends here like any other unlisted number.
        default:
            throw std::range_error("KvDgmBase(), kvgdm_DGM_ID out of range !");
    }
}

}  // namespace kvdgm
