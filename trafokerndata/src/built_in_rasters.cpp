#include "built_in_rasters.h"

#include <cstddef>

#include "grid_arrays.h"

namespace trafokerndata {

namespace {

constexpr RasterGeometry kGeoid{46.5, 5.0, 1200, 1490, 0.0075, 0.0075};
constexpr RasterGeometry kGermany{47.0, 5.5, 411, 244, 0.02, 0.04};
constexpr RasterGeometry kStn{50.2, 10.2, 251, 126, 0.02, 0.04};
constexpr RasterGeometry kBrandenburg{51.1932, 10.9913, 252, 268, 0.01, 0.015};
constexpr RasterGeometry kOneCell{0, 0, 2, 2, 999999999, 999999999};

// A generated array that does not match its geometry stops the build here,
// rather than letting a loader read past its end.
template <std::size_t N>
consteval BuiltInRaster Raster(const RasterGeometry& g, double scale, double offset,
                               const unsigned short (&raw)[N]) {
    if (g.nX * g.nY != N) throw "the generated array does not match the raster's geometry";
    return {g, scale, offset, raw};
}

// Scales and offsets are single-precision numbers used widened to double.
constexpr double F(float value) {
    return value;
}

}  // namespace

const BuiltInRaster kDbrefGeoidPrecise =
    Raster(kGeoid, F(2000.0f), F(-9.6486f), trafokerndata_get_dbref_geoid_precise);
const BuiltInRaster kRestfehlerNnundulation =
    Raster(kGermany, F(717122.1875f), F(-0.043934856f), trafokerndata_get_restfehler_nnundulation);
const BuiltInRaster kDhdnYPosdiffL1 =
    Raster(kGermany, F(936994688.0f), F(-2.2725e-05f), trafokerndata_get_dhdn_y_posdiff_L1);
const BuiltInRaster kDhdnXPosdiffB1 =
    Raster(kGermany, F(2067708928.0f), F(-1.50778e-05f), trafokerndata_get_dhdn_x_posdiff_B1);
const BuiltInRaster kDhdnYRestfehlerL1 =
    Raster(kGermany, F(36193136640.0f), F(-1.0212038e-06f), trafokerndata_get_dhdn_y_restfehler_L1);
const BuiltInRaster kDhdnXRestfehlerB1 =
    Raster(kGermany, F(55600467968.0f), F(-6.498032e-07f), trafokerndata_get_dhdn_x_restfehler_B1);
const BuiltInRaster kDhdnYPosdiffL2 =
    Raster(kGermany, F(936994688.0f), F(-2.2725e-05f), trafokerndata_get_dhdn_y_posdiff_L2);
const BuiltInRaster kDhdnXPosdiffB2 =
    Raster(kGermany, F(2067708928.0f), F(-1.50778e-05f), trafokerndata_get_dhdn_x_posdiff_B2);
const BuiltInRaster kDhdnYRestfehlerL2 =
    Raster(kGermany, F(27871746048.0f), F(-1.0210072e-06f), trafokerndata_get_dhdn_y_restfehler_L2);
const BuiltInRaster kDhdnXRestfehlerB2 =
    Raster(kGermany, F(50670120960.0f), F(-8.0857916e-07f), trafokerndata_get_dhdn_x_restfehler_B2);
const BuiltInRaster kStnYPosdiffL =
    Raster(kStn, F(15940988928.0f), F(-2.7833e-06f), trafokerndata_get_stn_y_posdiff_L);
const BuiltInRaster kStnXPosdiffB =
    Raster(kStn, F(22194188288.0f), F(-1.675e-06f), trafokerndata_get_stn_x_posdiff_B);
const BuiltInRaster kBranOldstnXPosdiffB =
    Raster(kBrandenburg, F(6553500160.0f), F(-5e-06f), trafokerndata_get_bran_oldstn_x_posdiff_B);
const BuiltInRaster kBranOldstnYPosdiffL =
    Raster(kBrandenburg, F(6553500160.0f), F(-5e-06f), trafokerndata_get_bran_oldstn_y_posdiff_L);
const BuiltInRaster kBranOldstnZPosdiffH =
    Raster(kBrandenburg, F(32767.5f), F(-1.0f), trafokerndata_get_bran_oldstn_z_posdiff_h);
const BuiltInRaster kZPatchDhhn92sub =
    Raster(kGermany, F(124957.1015625f), F(-0.20848f), trafokerndata_GetZPatchDhhn92sub);
const BuiltInRaster kEmptyPatch = Raster(kOneCell, F(1.0f), F(0.0f), trafokerndata_zero_2x2);
// Double values: as floats 2e-308 would be 0 and 1.7e+308 infinity.
const BuiltInRaster kSecGrid = Raster(kOneCell, 2e-308, 1.7e+308, trafokerndata_zero_2x2);

}  // namespace trafokerndata
