/*
 * Answers a height query by looking up the tile that holds the point in a cache and interpolating
 * between the nodes around it. Both tile classes hand themselves to their cache as the opener;
 * OpenTile builds the path from the two tile indices and gives null when reading fails. Height
 * reports such a missing tile as 0x08 with height 0 instead of throwing.
 */
#include "grid_tiles.h"

#include "tile_names.h"

namespace kvdgm {
namespace {

constexpr double kBtTolerance = 1e-7;
constexpr double kSrtmTolerance = 8.333e-7;

// Opens a tile with reader; any failure (already reported) gives null.
template <class File, class Reader>
File* OpenOrNull(Reader reader, const std::string& path) {
    try {
        // release() gives up ownership, so the caller has to take over the raw pointer. A null
        // from reader passes through as null.
        return reader(path, false).release();
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

GridTilesBase::GridTilesBase(const std::string& directory)
    : directory_(directory.empty() ? DefaultTileDirectory() : directory) {}

BtTiles::GridTiles(const std::string& directory, int limit)
    : GridTilesBase(directory), cache_(limit, this, UtmKey) {}

double BtTiles::Height(double lat, double lon, int* status) {
    if (!utm_) utm_ = ProcessUtm();
    const koord<double> en = utm_->Forward({lat, lon, 0});
    const GridFileBT* tile = cache_.Lookup(FloorIndex(en.x), FloorIndex(en.y));
    if (!tile) {
        *status |= 0x08;
        return 0;
    }
    const GridPos<int> p = tile->Position(lat, lon, kBtTolerance);
    // A point on a node needs that node alone; reading its neighbours too would let a no-data one
    // set the status bit although its weight is 0.
    if (p.fx == 0 && p.fy == 0) return tile->GetValue(p.i, p.j, status);
    const double h00 = tile->GetValue(p.i, p.j, status);
    const double h01 = tile->GetValue(p.i, p.j + 1, status);
    const double h10 = tile->GetValue(p.i + 1, p.j, status);
    const double h11 = tile->GetValue(p.i + 1, p.j + 1, status);
    // With fx = 0.25 and fy = 0.5, h00 and h01 weigh 0.375 each, h10 and h11 0.125 each.
    return (h11 * p.fx + (1 - p.fx) * h01) * p.fy + ((1 - p.fx) * h00 + h10 * p.fx) * (1 - p.fy);
}

GridFileBT* BtTiles::OpenTile(int a, int b) {
    return OpenOrNull<GridFileBT>(ReadGridFileBT, TilePath(directory_, BtTileName(a, b)));
}

SrtmGridTiles::GridTiles(const std::string& directory, int limit)
    : GridTilesBase(directory), cache_(limit, this, LatLonKey) {}

double SrtmGridTiles::Height(double lat, double lon, int* status) {
    // Longitude 180 is the same meridian as -180, where the tiles with corner -180 begin.
    if (lon >= 180) lon -= 360;
    const GridFileSrtm3* tile = cache_.Lookup(DegreeIndex(lat), DegreeIndex(lon));
    if (!tile) {
        *status |= 0x08;
        return 0;
    }
    const GridPos<int> p = tile->Position(lat, lon, kSrtmTolerance);
    // Row r along x, reading only the columns with a weight.
    auto row = [&](int r) {
        if (p.fx == 0) return tile->GetValue(p.i, r, status);
        if (p.fx == 1) return tile->GetValue(p.i + 1, r, status);
        return (1 - p.fx) * tile->GetValue(p.i, r, status) +
               p.fx * tile->GetValue(p.i + 1, r, status);
    };
    const double south = p.fy != 1 ? row(p.j) : 0;
    const double north = p.fy != 0 ? row(p.j + 1) : 0;
    return (1 - p.fy) * south + p.fy * north;
}

GridFileSrtm3* SrtmGridTiles::OpenTile(int a, int b) {
    return OpenOrNull<GridFileSrtm3>(ReadGridFileSrtm3, TilePath(directory_, SrtmTileName(a, b)));
}

}  // namespace kvdgm
