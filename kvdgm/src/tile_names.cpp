/*
 * Tile corners become integer cache keys and file names here, and coordinates become the integers
 * those are built from.
 */
#include "tile_names.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace kvdgm {

int LatLonKey(int a, int b) {
    // For longitudes from -180 to 359, l runs from 0 to 359 and stays below the factor 1000: (52,
    // 9) gives 52009 and (-1, -2) gives -1358.
    const int l = b < 0 ? b + 360 : b;
    return a >= 0 ? 1000 * a + l : 1000 * a - l;
}

int UtmKey(int a, int b) {
    // Easting 32547733 and northing 5794636 give e = 325 and v = 57, hence 3250570, the digits of
    // the tile's file name.
    const int v = b / 100000;
    const int e = a / 100000;
    return v >= 0 ? 10 * v + 10000 * e : 10 * v - 10000 * e;
}

std::string SrtmTileName(int lat0, int lon0) {
    if (lon0 >= 180) lon0 -= 360;
    char name[32];
    std::snprintf(name, sizeof name, "%c%02i%c%03i.hgt", lat0 < 0 ? 'S' : 'N', std::abs(lat0),
                  lon0 < 0 ? 'W' : 'E', std::abs(lon0));
    return name;
}

std::string BtTileName(int easting, int northing) {
    const int e = easting / 100000;
    const int n = northing / 100000;
    char name[32];
    std::snprintf(name, sizeof name, "%c%04i%03i.bt", n < 0 ? 'S' : 'N', 10 * e, 10 * std::abs(n));
    return name;
}

std::string DefaultTileDirectory() {
    const char* srtm3 = std::getenv("TARVO_SRTM3_PATH");
    if (srtm3 && *srtm3) return srtm3;
    std::string directory;
    const char* global = std::getenv("TARVO_GLOBAL_DIR");
    if (global && *global) {
        directory = global;
        const char last = directory.back();
        if (last != '\\' && last != '/') directory += "/";
    }
    return directory + "components/kvdgm/srtm3";
}

std::string TilePath(const std::string& directory, const std::string& name) {
    return directory + "/" + name;
}

// -0.5 must give -1, where a plain cast would give 0. The negated comparison also catches NaN,
// which compares false.
int FloorIndex(double v) {
    // Well inside int, beyond any UTM easting with its zone.
    if (!(std::fabs(v) < 1e9)) throw std::range_error("grid2d_it<> out of range");
    return static_cast<int>(std::floor(v));
}

// At the limit of 1e6 the key reaches about 1e9, which still fits a 32-bit int.
int DegreeIndex(double v) {
    // Far beyond any latitude or longitude, and small enough for LatLonKey.
    if (!(std::fabs(v) < 1e6)) throw std::range_error("grid2d_it<> out of range");
    return static_cast<int>(std::floor(v));
}

}  // namespace kvdgm
