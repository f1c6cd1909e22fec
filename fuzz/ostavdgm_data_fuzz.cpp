// The input is the model's data file, beside a valid index: every tile of the
// index is queried on a node, between nodes and at its corner.
#include <cstddef>
#include <cstdint>

#include "ostavdgm_fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const agency_model::ScratchDir dir;
    const std::string index = dir.File("model.idx");
    static const bool written = (agency_model::Write(ostavdgm_fuzz::SmallModel(), index), true);
    (void)written;
    ostavdgm_fuzz::WriteBytes(agency_model::DataPath(index), data, size);

    TGitterParams r{-1, -1};
    pGitterParams(index.c_str(), &r);
    if (r.ReturnVal < 0 || r.ReturnVal > 6) __builtin_trap();
    if (r.ReturnVal == 0) {
        for (int64_t key : {35005800, 35005801, 35015800}) ostavdgm_fuzz::QueryTile(key);
    }
    pGitterEnde();
    return 0;
}
