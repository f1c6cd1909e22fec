// BT files: every node of an accepted file is read; integer files of scale 1
// are written back through the writer and must read back the same.
#include <string>
#include <vector>

#include "grid_file_bt.h"
#include "kvdgm_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = kvdgm_fuzz::WriteInput("in.bt", data, size);
    std::unique_ptr<kvdgm::GridFileBT> file;
    try {
        file = kvdgm::ReadGridFileBT(path, false);
    } catch (const std::exception&) {
        return 0;
    }
    if (!file) return 0;
    std::vector<std::pair<double, int>> values;
    try {
        file->Position(52.3, 9.7, 1e-7);
    } catch (const std::exception&) {
        // a point outside the tile
    }
    try {
        values = kvdgm_fuzz::NodeValues(*file);
    } catch (const std::exception&) {
        return 0;  // values refused (a float flag with 2-byte values)
    }
    if (file->header().floatflag != 0 || file->header().scale != 1) return 0;
    const std::string copy = kvdgm_fuzz::ScratchDir() + "/copy.bt";
    {
        kvdgm::GridFileBT out(std::make_shared<const kvdgm::LLHProj>());
        out.SetFromHeader(file->header());
        kvdgm_fuzz::WriteNodes(out, copy, values);
    }
    const auto back = kvdgm::ReadGridFileBT(copy, false);
    if (!back || kvdgm_fuzz::NodeValues(*back) != values) __builtin_trap();
    return 0;
}
