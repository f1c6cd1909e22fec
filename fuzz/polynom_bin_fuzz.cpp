// The binary polynomial file reader; what it reads is written, read again
// and written again: the two files must agree.
#include <wx/filename.h>
#include <wx/log.h>

#include "fuzz_support.h"
#include "trafokern/kv_exception.h"
#include "trafokern/polynom_grid_rows.h"

namespace {

long read(CXPolynomGridRows& grid, const std::string& file) {
    wxFileName name(wxString::FromUTF8(file));
    try {
        return grid.ReadPolInitFileRtcmBin(name, 0);
    } catch (CXKvException* e) {
        delete e;
        return 0;
    }
}

long write(CXPolynomGridRows& grid, const std::string& file) {
    wxFileName name(wxString::FromUTF8(file));
    try {
        return grid.WritePolInitFileRtcmBin(name, 0);
    } catch (CXKvException* e) {
        delete e;
        return 0;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wxLogNull quiet;
    fuzzing::TempDir dir;
    CXPolynomGridRows grid;
    if (read(grid, dir.write("in.bin", data, size)) <= 0) return 0;
    const std::string first = dir.path("first.bin"), second = dir.path("second.bin");
    if (write(grid, first) <= 0) return 0;  // a model the writer cannot hold exactly
    CXPolynomGridRows back;
    fuzzing::require(read(back, first) > 0);
    fuzzing::require(write(back, second) > 0);
    fuzzing::require(fuzzing::read_file(first) == fuzzing::read_file(second));
    return 0;
}
