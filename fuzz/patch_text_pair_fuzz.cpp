// The text patch pair reader: the input holds both files, parted by a line
// "===".
#include <wx/log.h>

#include "fuzz_support.h"
#include "library_call.h"
#include "trafokern/veskar_patch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wxLogNull quiet;
    fuzzing::TempDir dir;
    const auto parts = fuzzing::split(data, size, 2);
    const std::string first = dir.write("first.txt", parts[0]);
    const std::string second = dir.write("second.txt", parts[1]);
    CXVeskarPatch patch;
    fuzzing::succeeds(
        [&] { patch.ReadPatch(wxString::FromUTF8(first), wxString::FromUTF8(second)); });
    return 0;
}
