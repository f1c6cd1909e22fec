// What the two agency-model fuzz targets share: a small model whose files
// stand beside the fuzzed one, and the lookups that read whatever was loaded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "agency_model_writer.h"
#include "ostavdgm.h"

namespace ostavdgm_fuzz {

// Tiles of 10 x 10 nodes (spacing 100 m), one with a column without data, and
// a constant tile: small enough for the seed corpus.
inline agency_model::Model SmallModel() {
    agency_model::Model m;
    m.tiles.push_back(agency_model::GridTile(35005800, 10000, agency_model::RampValue));
    m.tiles.push_back(agency_model::GridTile(35005801, 10000, [](int i, int j) {
        return i == 5 ? agency_model::kNoData : agency_model::RampValue(i, j);
    }));
    m.tiles.push_back(agency_model::ConstantTile(35015800, 42));
    return m;
}

inline void WriteBytes(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) __builtin_trap();
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
}

// A node, a point between nodes and a point near the tile's north-east corner
// of the tile with this key; the height must come back finite.
inline void QueryTile(int64_t key) {
    const double e = static_cast<double>(key / 10000) * 1000.0;
    const double n = static_cast<double>(key % 10000) * 1000.0;
    const double offsets[3][2] = {{200.3, 300.7}, {250.5, 350.5}, {999.5, 999.5}};
    for (const auto& o : offsets) {
        double h = 0.0;
        int status = -1;
        pPunktHoehe(e + o[0], n + o[1], &h, &status);
        if (status < 0 || status > 7 || h != h) __builtin_trap();
    }
}

}  // namespace ostavdgm_fuzz
