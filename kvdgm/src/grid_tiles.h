// Terrain models 3 and 4: tiles of grid files in a directory, opened on
// demand and kept in a cache. BT tiles are 100 km UTM squares, SRTM-named
// tiles one degree.
#pragma once

#include <memory>
#include <string>

#include "dgm_tile_interface.h"
#include "grid_file_bt.h"
#include "grid_file_srtm3.h"
#include "process_utm.h"
#include "tile_cache.h"

namespace kvdgm {

// Tags of the two tile kinds.
struct GridFileBTUTMTile {};
struct GridFileSrtm3Tile {};

template <class GridFile, class Tile>
class GridTiles;

class GridTilesBase {
  public:
    const std::string& directory() const { return directory_; }

  protected:
    explicit GridTilesBase(const std::string& directory);
    std::string directory_;
};

template <>
class GridTiles<GridFileBT, GridFileBTUTMTile>
    : public DgmTileInterface, public TileOpener<GridFileBT>, public GridTilesBase {
  public:
    // Tiles of directory (empty: the default tile directory), at most limit
    // open.
    GridTiles(const std::string& directory, int limit);

    // Status: 0x08 no tile, 1 a no-data node took part. A point outside its
    // tile's cells throws std::range_error.
    double Height(double lat, double lon, int* status) override;
    // The tile of UTM easting a and northing b; null when it cannot be read.
    GridFileBT* OpenTile(int a, int b) override;

  private:
    std::shared_ptr<const UtmProj> utm_;  // taken on the first query
    TileCache<GridFileBT> cache_;
};

template <>
class GridTiles<GridFileSrtm3, GridFileSrtm3Tile>
    : public DgmTileInterface, public TileOpener<GridFileSrtm3>, public GridTilesBase {
  public:
    GridTiles(const std::string& directory, int limit);

    // Status: 0x08 no tile, 1 a void node took part (unweighted nodes are
    // not read).
    double Height(double lat, double lon, int* status) override;
    // The tile of corner lat0 = a, lon0 = b; null when it cannot be read.
    GridFileSrtm3* OpenTile(int a, int b) override;

  private:
    TileCache<GridFileSrtm3> cache_;
};

using BtTiles = GridTiles<GridFileBT, GridFileBTUTMTile>;
using SrtmGridTiles = GridTiles<GridFileSrtm3, GridFileSrtm3Tile>;

}  // namespace kvdgm
