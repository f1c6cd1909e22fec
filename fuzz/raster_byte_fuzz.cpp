// The byte raster's binary reader (plain and compressed form); what it reads
// is written in the plain form, read back and written again: the two files
// must agree.
#include <wx/filename.h>
#include <wx/log.h>

#include <cstdint>
#include <cstring>

#include "fuzz_support.h"
#include "library_call.h"
#include "trafokern/raster_x.h"

namespace {

constexpr std::int64_t kMaxCells = 1 << 20;

// The cells are what the oracle compares.
struct ByteRaster : CXRasterX {
    using CXRasterX::GetAsRaster;
};

bool read_raster(ByteRaster& raster, const std::string& file) {
    wxFileName name(wxString::FromUTF8(file));
    long end = 0;
    return fuzzing::succeeds([&] { end = raster.ReadRasterBinShort(name, 0); }) && end > 0;
}

bool save(const ByteRaster& raster, const std::string& file) {
    return raster.SaveRasterBinShort(file.c_str(), 0) == 0;
}

// Runs of the compressed form describe rasters of up to 2^31 cells in a few
// bytes, as the format allows: large ones cost memory and time, not coverage.
bool small_raster(const uint8_t* data, size_t size) {
    constexpr size_t kRowCountAt = 256 + 4 * sizeof(double);  // then the row length
    if (size < kRowCountAt + 8) return true;
    std::int32_t counts[2];
    std::memcpy(counts, data + kRowCountAt, sizeof counts);
    return static_cast<std::int64_t>(counts[0]) * counts[1] <= kMaxCells;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!small_raster(data, size)) return 0;
    wxLogNull quiet;
    fuzzing::read_and_rewrite<ByteRaster>(data, size, read_raster, save);
    return 0;
}
