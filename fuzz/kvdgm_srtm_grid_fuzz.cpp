// SRTM-named grid files: every node of an accepted file is read, written back
// through the writer and must read back the same.
#include <string>
#include <vector>

#include "grid_file_srtm3.h"
#include "kvdgm_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = kvdgm_fuzz::WriteInput("N52E009.hgt", data, size);
    std::unique_ptr<kvdgm::GridFileSrtm3> file;
    try {
        file = kvdgm::ReadGridFileSrtm3(path, false);
    } catch (const std::exception&) {
        return 0;
    }
    if (!file) return 0;
    const std::vector<std::pair<double, int>> values = kvdgm_fuzz::NodeValues(*file);
    try {
        file->Position(52.5, 9.5, 8.333e-7);
    } catch (const std::exception&) {
        __builtin_trap();  // inside every tile of N52E009
    }
    const std::string copy = kvdgm_fuzz::ScratchDir() + "/copy/N52E009.hgt";
    std::filesystem::create_directories(kvdgm_fuzz::ScratchDir() + "/copy");
    {
        kvdgm::GridFileSrtm3 out;
        out.SetFromHeader(file->header());
        kvdgm_fuzz::WriteNodes(out, copy, values);
    }
    const auto back = kvdgm::ReadGridFileSrtm3(copy, false);
    if (!back || kvdgm_fuzz::NodeValues(*back) != values) __builtin_trap();
    return 0;
}
