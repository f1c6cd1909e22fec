// Terrain models 0 and 1: SRTM3 tiles of a directory, opened on demand and
// kept in a cache.
#pragma once

#include <string>

#include "dgm_tile_interface.h"
#include "srtm3_read.h"
#include "tile_cache.h"

namespace kvdgm {

class Srtm3Tiles : public DgmTileInterface, public TileOpener<Srtm3Read> {
  public:
    // Tiles of directory (empty: DefaultTileDirectory()), at most limit open.
    Srtm3Tiles(const std::string& directory, int limit);

    // Status: the tile's bits (Srtm3Read::Height), 0x08 no tile. The first
    // query of a tile that fails to open throws message_error.
    double Height(double lat, double lon, int* status) override;
    Srtm3Read* OpenTile(int lat0, int lon0) override;

    const std::string& directory() const { return directory_; }

  private:
    std::string directory_;
    TileCache<Srtm3Read> cache_;
};

}  // namespace kvdgm
