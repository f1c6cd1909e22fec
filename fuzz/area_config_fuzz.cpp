// The area configuration file; "SRC" and "TGT" in it stand for two point
// files taken from the second and third part of the input.
#include <cstddef>
#include <cstdint>

#include "fuzz_temp_files.h"
#include "trafokern/kv_exception.h"
#include "trafokern/kv_tr_model_grid.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::TempFiles files;
    if (!files.ok()) return 0;
    const auto parts = fuzz::Parts(data, size, 3);
    const std::string source = files.Write("s.txt", parts[1]);
    const std::string target = files.Write("t.txt", parts[2]);
    const std::string config = fuzz::Replace(fuzz::Replace(parts[0], "SRC", source), "TGT", target);
    XFlaecheList areas;
    areas.DeleteContents(true);
    try {
        ReadAreaConfigFile(files.Write("areas.cfg", config), areas, false);
    } catch (CXKvException* e) {
        delete e;
    }
    return 0;
}
