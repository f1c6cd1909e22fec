// The input is the model's index file, beside a valid data file; a loaded
// model is queried at the tiles its first records name.
#include <cstddef>
#include <cstdint>

#include "little_endian.h"
#include "ostavdgm_fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const agency_model::ScratchDir dir;
    const std::string index = dir.File("model.idx");
    static const bool written = (agency_model::Write(ostavdgm_fuzz::SmallModel(), index), true);
    (void)written;
    ostavdgm_fuzz::WriteBytes(index, data, size);

    TGitterParams r{-1, -1};
    pGitterParams(index.c_str(), &r);
    if (r.ReturnVal < 0 || r.ReturnVal > 6) __builtin_trap();
    if (r.ReturnVal == 0) {
        for (size_t at = 0; at + 4 <= size && at < 16 * 8; at += 16)
            ostavdgm_fuzz::QueryTile(Int32At(data + at));
        ostavdgm_fuzz::QueryTile(35005800);
    }
    pGitterEnde();
    return 0;
}
