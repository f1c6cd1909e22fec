// The point files of an area: source and target read, differences built.
#include <cstddef>
#include <cstdint>

#include "fuzz_temp_files.h"
#include "trafokern/flaeche.h"
#include "trafokern/kv_exception.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::TempFiles files;
    if (!files.ok()) return 0;
    const auto parts = fuzz::Parts(data, size, 2);
    wxString source = files.Write("source.txt", parts[0]);
    wxString target = files.Write("target.txt", parts[1]);
    CXFlaeche area;
    try {
        area.ReadPointsSource(source);
        area.ReadPointsTarget(target);
        area.UpdatePoints();
        // Every difference point is one of a source point's name.
        for (const auto& entry : *area.GetPoints())
            if (!area.GetPointsSource()->count(entry.first)) __builtin_trap();
        if (area.GetPointsList()->GetCount() != area.GetPoints()->size()) __builtin_trap();
    } catch (CXKvException* e) {
        delete e;
    }
    return 0;
}
