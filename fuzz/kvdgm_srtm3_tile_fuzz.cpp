// SRTM3 tiles: an odd first byte pads or cuts the input to the size of a tile,
// so that the mapping and the interpolation see it; queries at points taken
// from the input must not crash.
#include <cstring>
#include <string>

#include "kvdgm_fuzz_support.h"
#include "srtm3_read.h"
#include "srtm3_tiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (data[0] & 1) bytes.resize(kvdgm::Srtm3Read::kFileSize, '\0');
    kvdgm_fuzz::WriteInput("N52E009.hgt", reinterpret_cast<const uint8_t*>(bytes.data()),
                           bytes.size());
    kvdgm::Srtm3Tiles tiles(kvdgm_fuzz::ScratchDir(), 12);
    for (size_t k = 1; k + 16 <= size && k < 160; k += 16) {
        double lat, lon;
        std::memcpy(&lat, data + k, 8);
        std::memcpy(&lon, data + k + 8, 8);
        int status = 0;
        try {
            tiles.Height(lat, lon, &status);
        } catch (const std::exception&) {
        }
    }
    int status = 0;
    try {
        tiles.Height(52.5, 9.5, &status);
    } catch (const std::exception&) {
    }
    return 0;
}
