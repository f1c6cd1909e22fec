// The text raster file reader; what it reads is written as a text raster,
// read back and written again: the two texts must agree.
#include <wx/log.h>

#include "fuzz_support.h"
#include "trafokern/kv_exception.h"
#include "trafokern/raster_double.h"

namespace {

bool read(CXRasterDouble& raster, const std::string& file) {
    try {
        raster.ReadRasterAscii(wxString::FromUTF8(file));
        return true;
    } catch (CXKvException* e) {
        delete e;
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wxLogNull quiet;
    fuzzing::TempDir dir;
    CXRasterDouble raster;
    if (!read(raster, dir.write("in.txt", data, size))) return 0;
    const std::string first = dir.path("first.txt"), second = dir.path("second.txt");
    raster.WriteRasterAscii(wxString::FromUTF8(first));
    CXRasterDouble back;
    fuzzing::require(read(back, first));
    back.WriteRasterAscii(wxString::FromUTF8(second));
    fuzzing::require(fuzzing::read_file(first) == fuzzing::read_file(second));
    return 0;
}
