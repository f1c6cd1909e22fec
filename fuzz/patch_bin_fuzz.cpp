// The binary patch file reader: header alone, then the whole patch with its
// digests checked.
#include <wx/filename.h>
#include <wx/log.h>

#include "fuzz_support.h"
#include "library_call.h"
#include "trafokern/veskar_patch_ro.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wxLogNull quiet;
    fuzzing::TempDir dir;
    const wxFileName name(wxString::FromUTF8(dir.write("patch.bin", data, size)));
    CXVeskarPatchRO header, patch;
    fuzzing::succeeds([&] { header.ReadRasterBinHeader(name, 0); });
    fuzzing::succeeds([&] { patch.ReadRasterBin(name, 0); });
    return 0;
}
