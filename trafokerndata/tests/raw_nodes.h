// The raw 16-bit values behind a loaded raster, rebuilt from its doubles.
#pragma once

#include <cstdint>
#include <vector>

#include "trafokern/raster_double.h"

namespace trafokerndata_test {

// round((node - offset) * scale) for every node. A node that is not exactly
// raw / scale + offset of a 16-bit raw value is a test failure.
std::vector<std::uint16_t> RebuildRaw(const CXRasterDouble& raster);

}  // namespace trafokerndata_test
