// The text raster file reader, which must read to the end of the file; what
// it reads is written as a text raster, read back and written again: the two
// texts must agree.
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
    // The reader reads to the end: a bad line after the input must fail it.
    if (!fuzzing::starts_utf16(data, size)) {
        std::string more(reinterpret_cast<const char*>(data), size);
        more += "\n\nbad\n";
        CXRasterDouble longer;
        fuzzing::require(!read(
            longer,
            dir.write("more.txt", reinterpret_cast<const uint8_t*>(more.data()), more.size())));
    }
    // Without a header line there is no raster to write.
    if (raster.GetNY() == 0) return 0;
    const std::string first = dir.path("first.txt"), second = dir.path("second.txt");
    raster.WriteRasterAscii(wxString::FromUTF8(first));
    CXRasterDouble back;
    fuzzing::require(read(back, first));
    back.WriteRasterAscii(wxString::FromUTF8(second));
    fuzzing::require(fuzzing::read_file(first) == fuzzing::read_file(second));
    return 0;
}
