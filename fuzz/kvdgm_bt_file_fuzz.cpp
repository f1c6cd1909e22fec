// BT files: every node of an accepted file is read; integer files of scale 1
// are written back through the writer and must read back the same.
#include <string>
#include <vector>

#include "grid_file_bt.h"
#include "kvdgm_fuzz_support.h"

namespace {

// Node values and their no-data flags, column by column.
std::vector<std::pair<double, int>> Values(const kvdgm::GridFileBT& file) {
    std::vector<std::pair<double, int>> values;
    for (int i = 0; i < file.GetNx(); ++i)
        for (int j = 0; j < file.GetNy(); ++j) {
            int status = 0;
            const double v = file.GetValue(i, j, &status);
            values.push_back({v, status});
        }
    return values;
}

}  // namespace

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
        values = Values(*file);
        int status = 0;
        file->Position(52.3, 9.7, 1e-7);
        file->GetValue(0, 0, &status);
    } catch (const std::exception&) {
        return 0;  // refused values (float flag with 2 bytes) or a point outside
    }
    if (file->header().floatflag != 0 || file->header().scale != 1) return 0;
    const std::string copy = kvdgm_fuzz::ScratchDir() + "/copy.bt";
    {
        kvdgm::GridFileBT out(std::make_shared<const kvdgm::LLHProj>());
        out.SetFromHeader(file->header());
        out.Open(copy, true, true);
        std::size_t k = 0;
        for (int i = 0; i < file->GetNx(); ++i)
            for (int j = 0; j < file->GetNy(); ++j, ++k)
                out.SetValue(i, j, values[k].first, values[k].second != 0);
    }
    const auto back = kvdgm::ReadGridFileBT(copy, false);
    if (!back || Values(*back) != values) __builtin_trap();
    return 0;
}
