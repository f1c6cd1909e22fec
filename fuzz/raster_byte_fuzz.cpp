// The byte raster's binary reader (plain and compressed form); what it reads
// is written in the plain form, read back and written again: the two files
// must agree.
#include <wx/filename.h>
#include <wx/log.h>

#include "fuzz_support.h"
#include "trafokern/kv_exception.h"
#include "trafokern/raster_x.h"

namespace {

long read(CXRasterX& raster, const std::string& file) {
    wxFileName name(wxString::FromUTF8(file));
    try {
        return raster.ReadRasterBinShort(name, 0);
    } catch (CXKvException* e) {
        delete e;
        return 0;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wxLogNull quiet;
    fuzzing::TempDir dir;
    CXRasterX raster;
    if (read(raster, dir.write("in.bin", data, size)) <= 0) return 0;
    const std::string first = dir.path("first.bin"), second = dir.path("second.bin");
    if (raster.SaveRasterBinShort(first.c_str(), 0) != 0) return 0;
    // The short form keeps the row length once per row: a raster of no rows
    // loses it, and has no cells to lose.
    const std::string written = fuzzing::read_file(first);
    constexpr std::size_t kRowCountAt = 256 + 4 * sizeof(double);
    if (written.size() < kRowCountAt + 4 || written.compare(kRowCountAt, 4, "\0\0\0\0", 4) == 0)
        return 0;
    CXRasterX back;
    fuzzing::require(read(back, first) > 0);
    fuzzing::require(back.SaveRasterBinShort(second.c_str(), 0) == 0);
    fuzzing::require(fuzzing::read_file(first) == fuzzing::read_file(second));
    return 0;
}
