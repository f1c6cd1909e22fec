// Feeds bytes as a GeographicLib PGM geoid file (egm96-5.pgm) to the geoid
// handle and asks it for heights with slopes; a refused file is fine, a crash
// or a hang is a fault, and so is a height reported as good that is not finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>

#include "kv_geographiclib_geoid.h"
#include "kvdgm_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kvdgm_fuzz::WriteInput("egm96-5.pgm", data, size);
    try {
        kvdgm::KvGeographiclibGeoid geoid(1, kvdgm_fuzz::ScratchDir());
        for (double lat : {-90.0, -45.5, 0.0, 51.2, 90.0}) {
            for (double lon : {-180.0, 0.0, 8.7, 359.9}) {
                int status = 0;
                double north = 0, east = 0;
                const double h = geoid.Height(lat, lon, &status, &north, &east);
                if (status == 0 &&
                    !(std::isfinite(h) && std::isfinite(north) && std::isfinite(east))) {
                    __builtin_trap();
                }
            }
        }
    } catch (const std::exception&) {
        // GeographicLib refuses the file
    }
    return 0;
}
