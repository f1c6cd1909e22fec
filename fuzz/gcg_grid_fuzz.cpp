// Feeds bytes as a GCG grid file to the grid file reader, then asks the
// spline for heights and slopes at the corners, the middle and just inside
// the grid. A value that is not finite, or a crash, is a fault.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "bcs_int.h"
#include "bkg_grid_file.h"
#include "kvdgm_fuzz_support.h"

namespace {

void Query(const kvgeoidlib::BKGGridFile& file,
           const kvgeoidlib::BCSInt<kvgeoidlib::BkgGcgGrid, double>& spline, double lat,
           double lon) {
    int row = 0, column = 0;
    double fr = 0, fc = 0;
    if (file.LocateCell(lat, lon, &row, &column, &fr, &fc) != 0) return;
    double value = 0, by_fr = 0, by_fc = 0;
    if (spline.InterpolateWithGradient(row, column, fr, fc, &value, &by_fr, &by_fc) == 0 &&
        !(std::isfinite(value) && std::isfinite(by_fr) && std::isfinite(by_fc))) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kvdgm_fuzz::WriteInput("GCG2016", data, size);
    try {
        kvgeoidlib::Gcg2016BKGGridFile file(kvdgm_fuzz::ScratchDir());
        if (file.LoadBkgBinFormatFile(kvdgm_fuzz::ScratchDir(), "GCG2016") == 0) {
            const auto grid = file.GetGrid();
            const kvgeoidlib::BCSInt<kvgeoidlib::BkgGcgGrid, double> spline(*grid);
            const double south = grid->Angle(0).degrees, north = grid->Angle(1).degrees;
            const double west = grid->Angle(2).degrees, east = grid->Angle(3).degrees;
            for (double a : {0.0, 0.001, 0.5, 0.999, 1.0}) {
                for (double b : {0.0, 0.37, 1.0}) {
                    Query(file, spline, north - a * (north - south), west + b * (east - west));
                }
            }
        }
    } catch (const std::exception&) {
        // a short file is refused by an exception
    }
    return 0;
}
