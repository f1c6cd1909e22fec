// The built-in raster of Germany. Its run table is generated at build time
// (a stand-in outline split among the Land codes); see geometry/gen.
#include <cstdint>

#include "raster_x_internal.h"
#include "trafokern/kv_exception.h"

namespace {

struct BuiltInRun {
    std::int32_t count;
    unsigned char value;
};

const BuiltInRun kRuns[] = {
#include "autostate_runs.inc"
};

}  // namespace

void CXRasterX::InitRasterWithDefaultAutoState(int) {
    std::unique_ptr<trafokern::ByteRaster> raster =
        trafokern::NewByteRaster(46.0, 5.5, 475, 250, 0.02, 0.04);
    trafokern::RunFiller filler(raster->cells);
    for (const BuiltInRun& run : kRuns) {
        if (!filler.Add(run.count, run.value))
            throw new CXKvException("error reading InternalCompressedRaster: num=0", 14);
    }
    m_raster = std::move(raster);
}
