// The text patch pair reader: the input holds both files, parted by a line
// "===".
#include <wx/log.h>

#include "fuzz_support.h"
#include "trafokern/kv_exception.h"
#include "trafokern/veskar_patch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wxLogNull quiet;
    fuzzing::TempDir dir;
    const auto parts = fuzzing::split(data, size, 2);
    const std::string first =
        dir.write("first.txt", reinterpret_cast<const uint8_t*>(parts[0].data()), parts[0].size());
    const std::string second =
        dir.write("second.txt", reinterpret_cast<const uint8_t*>(parts[1].data()), parts[1].size());
    CXVeskarPatch patch;
    try {
        patch.ReadPatch(wxString::FromUTF8(first), wxString::FromUTF8(second));
    } catch (CXKvException* e) {
        delete e;
    }
    return 0;
}
