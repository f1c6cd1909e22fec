// Cache keys, tile file names and the default tile directory of the tiled
// terrain sources.
#pragma once

#include <string>

namespace kvdgm {

// Key of the 1-degree tile with south-west corner (a, b) = (lat0, lon0).
int LatLonKey(int a, int b);
// Key of the 100 km UTM tile of easting a (zone in the millions) and
// northing b (metres).
int UtmKey(int a, int b);

// "N52E009.hgt" for lat0 52, lon0 9; lon0 of 180 or more is taken less 360.
std::string SrtmTileName(int lat0, int lon0);
// "N3250570.bt" for easting 32547733 and northing 5794636.
std::string BtTileName(int easting, int northing);

// TARVO_SRTM3_PATH when set and not empty; else TARVO_GLOBAL_DIR (with "/"
// unless it ends in "\" or "/") + "components/kvdgm/srtm3"; else that relative
// path.
std::string DefaultTileDirectory();

// A tile's path: directory + "/" + name.
std::string TilePath(const std::string& directory, const std::string& name);

// floor(v) as an integer for the tile keys; NaN or a value far beyond any
// tile throws std::range_error.
int FloorIndex(double v);
// The same for degrees: the index of the one-degree tile holding v.
int DegreeIndex(double v);

}  // namespace kvdgm
