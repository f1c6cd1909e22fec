// The text raster file reader, which must read to the end of the file; what
// it reads is written as a text raster, read back and written again: the two
// texts must agree.
#include <wx/log.h>

#include "fuzz_support.h"
#include "library_call.h"
#include "trafokern/raster_double.h"

namespace {

bool read_raster(CXRasterDouble& raster, const std::string& file) {
    return fuzzing::succeeds([&] { raster.ReadRasterAscii(wxString::FromUTF8(file)); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wxLogNull quiet;
    fuzzing::TempDir dir;
    CXRasterDouble raster;
    if (!read_raster(raster, dir.write("in.txt", data, size))) return 0;
    // The reader reads to the end: a bad line after the input must fail it.
    if (!fuzzing::starts_wide_text(data, size)) {
        std::string more(reinterpret_cast<const char*>(data), size);
        more += "\n\nbad\n";
        CXRasterDouble longer;
        fuzzing::require(!read_raster(longer, dir.write("more.txt", more)));
    }
    // Without a header line there is no raster to write.
    if (raster.GetNY() == 0) return 0;
    fuzzing::require_same_rewrite(dir, raster, read_raster,
                                  [](const CXRasterDouble& r, const std::string& file) {
                                      r.WriteRasterAscii(wxString::FromUTF8(file));
                                      return true;
                                  });
    return 0;
}
