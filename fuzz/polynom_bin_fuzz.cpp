// The binary polynomial file reader; what it reads is written, read again
// and written again: the two files must agree. A model the writer cannot
// hold exactly is refused, not written.
#include <wx/filename.h>
#include <wx/log.h>

#include "fuzz_support.h"
#include "library_call.h"
#include "trafokern/polynom_grid_rows.h"

namespace {

bool read_grid(CXPolynomGridRows& grid, const std::string& file) {
    wxFileName name(wxString::FromUTF8(file));
    long end = 0;
    return fuzzing::succeeds([&] { end = grid.ReadPolInitFileRtcmBin(name, 0); }) && end > 0;
}

bool write_grid(CXPolynomGridRows& grid, const std::string& file) {
    wxFileName name(wxString::FromUTF8(file));
    long end = 0;
    return fuzzing::succeeds([&] { end = grid.WritePolInitFileRtcmBin(name, 0); }) && end > 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wxLogNull quiet;
    fuzzing::read_and_rewrite<CXPolynomGridRows>(data, size, read_grid, write_grid);
    return 0;
}
