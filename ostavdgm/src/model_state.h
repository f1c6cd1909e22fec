// The process-wide terrain model: its tile records and its open data file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "data_file.h"

// One tile record of the index, as stored (four little-endian int32).
struct TIndexRecord {
    int32_t Key;          // E_km · 10000 + N_km of the tile's south-west corner
    int32_t Spacing;      // node spacing [cm]; kConstantSpacing: one height for the tile
    int32_t ConstHeight;  // height of a constant tile [m]
    int32_t DataOffset;   // tile position in the data file in 2-byte units
};
static_assert(sizeof(TIndexRecord) == 16);

constexpr int32_t kConstantSpacing = 100000;

// Loads and releases change it; between them every height only reads it.
struct ModelState {
    std::vector<TIndexRecord> records;  // sorted by Key
    DataFile data;
    bool dataOpen = false;
    bool loaded = false;
};

ModelState& Model();

// Frees the records, closes the data file and forgets the model.
void ReleaseModel();

// The tile record with this key, found by bisection; null when there is none.
const TIndexRecord* FindTile(const ModelState& m, int64_t key);

// Key of the tile holding a point [m]: whole kilometres east · 10000 + north.
int64_t TileKey(double easting, double northing);

// "ostavdgm.dll" and the error text of a failed read or positioning on
// standard error; a read that met the end of the file says so.
void ReportFileError(std::FILE* f);
