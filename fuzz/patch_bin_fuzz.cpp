// The binary patch file reader: header alone, then the whole patch with its
// digests checked.
#include <wx/filename.h>
#include <wx/log.h>

#include "fuzz_support.h"
#include "trafokern/kv_exception.h"
#include "trafokern/veskar_patch_ro.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wxLogNull quiet;
    fuzzing::TempDir dir;
    const wxFileName name(wxString::FromUTF8(dir.write("patch.bin", data, size)));
    try {
        CXVeskarPatchRO header;
        header.ReadRasterBinHeader(name, 0);
    } catch (CXKvException* e) {
        delete e;
    }
    try {
        CXVeskarPatchRO patch;
        patch.ReadRasterBin(name, 0);
    } catch (CXKvException* e) {
        delete e;
    }
    return 0;
}
