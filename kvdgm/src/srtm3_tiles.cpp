/*
 * Heights are answered from the one-degree tile that holds the point, with the cache calling back
 * OpenTile for a tile it lacks. The cache then owns the released pointer; a throwing Open leaves a
 * remembered failure.
 */
#include "srtm3_tiles.h"

#include <memory>

#include "tile_names.h"

namespace kvdgm {

Srtm3Tiles::Srtm3Tiles(const std::string& directory, int limit)
    : directory_(directory.empty() ? DefaultTileDirectory() : directory),
      cache_(limit, this, LatLonKey) {}

double Srtm3Tiles::Height(double lat, double lon, int* status) {
    // 180 becomes -180, the western edge of tile W180.
    if (lon >= 180) lon -= 360;
    const Srtm3Read* tile = cache_.Lookup(DegreeIndex(lat), DegreeIndex(lon));
    if (!tile) {
        *status |= 0x08;
        return 0;
    }
    return tile->Height(lat, lon, status);
}

Srtm3Read* Srtm3Tiles::OpenTile(int lat0, int lon0) {
    auto tile = std::make_unique<Srtm3Read>(lat0, lon0);
    tile->Open(TilePath(directory_, tile->name()));
    return tile.release();
}

}  // namespace kvdgm
