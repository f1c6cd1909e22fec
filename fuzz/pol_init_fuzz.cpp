// The polynomial grid's text pol-init file reader.
#include <wx/file.h>
#include <wx/log.h>

#include "fuzz_support.h"
#include "trafokern/kv_exception.h"
#include "trafokern/polynom_grid.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wxLogNull quiet;
    fuzzing::TempDir dir;
    wxFile file(wxString::FromUTF8(dir.write("polinit.txt", data, size)));
    CXPolynomGrid grid;
    try {
        grid.ReadPolInitFile(file);
    } catch (CXKvException* e) {
        delete e;
    }
    return 0;
}
