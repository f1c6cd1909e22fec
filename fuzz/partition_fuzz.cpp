// The polygon partition reader: the input holds the areas, lines and points
// files, parted by lines "===".
#include <wx/log.h>

#include "fuzz_support.h"
#include "library_call.h"
#include "trafokern/polygon_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wxLogNull quiet;
    fuzzing::TempDir dir;
    const auto parts = fuzzing::split(data, size, 3);
    const char* names[] = {"areas.txt", "lines.txt", "points.txt"};
    wxString files[3];
    for (int i = 0; i < 3; ++i) files[i] = wxString::FromUTF8(dir.write(names[i], parts[i]));
    CXPolygonList partition;
    fuzzing::succeeds([&] { partition.ReadFile(files[0], files[1], files[2]); });
    return 0;
}
