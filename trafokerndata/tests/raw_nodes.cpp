/*
 * Turns the nodes of a loaded raster back into 16-bit values by inverting scale and offset, and
 * accepts each only if decoding it again gives exactly the same double.
 */
#include "raw_nodes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trafokerndata_test {

std::vector<std::uint16_t> RebuildRaw(const CXRasterDouble& raster) {
    const double scale = raster.GetScale();
    const double offset = raster.GetTrans();
    std::vector<std::uint16_t> raw(raster.GetNNodes());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const double node = raster.GetValue(int(i));
        const double rebuilt = std::floor((node - offset) * scale + 0.5);
        // Written as a negated condition so that NaN, which fails every comparison, is rejected
        // too.
        if (!(rebuilt >= 0 && rebuilt <= 65535 && rebuilt / scale + offset == node)) {
            ADD_FAILURE() << "node " << i << " = " << node << " is no decoded 16-bit value";
            return {};
        }
        raw[i] = std::uint16_t(rebuilt);
    }
    return raw;
}

}  // namespace trafokerndata_test
