// The polynomial configuration file; "AREAS", "LINES" and "POINTS" in it
// stand for the partition files taken from the next three parts of the
// input.
#include <cstddef>
#include <cstdint>

#include "fuzz_temp_files.h"
#include "trafokern/kv_exception.h"
#include "trafokern/kv_tr_model_grid.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::TempFiles files;
    if (!files.ok()) return 0;
    const auto parts = fuzz::Parts(data, size, 4);
    std::string config = parts[0];
    config = fuzz::Replace(config, "AREAS", files.Write("areas.txt", parts[1]));
    config = fuzz::Replace(config, "LINES", files.Write("lines.txt", parts[2]));
    config = fuzz::Replace(config, "POINTS", files.Write("points.txt", parts[3]));
    XPolyWithParentList x, y, z;
    for (XPolyWithParentList* list : {&x, &y, &z}) list->DeleteContents(true);
    CXPolygonList partition;
    try {
        ReadPolConfigFile(files.Write("pol.cfg", config), x, y, z, &partition, false);
    } catch (CXKvException* e) {
        delete e;
    }
    if (x.GetCount() != y.GetCount() || x.GetCount() != z.GetCount()) __builtin_trap();
    return 0;
}
