// The extra parameters of the Lambert and oblique-Mercator projections packed
// into the two integer fields of the projection record.
//
// Lambert: pjc_strip holds (lat2 - lat0) in 1e-8 degree. Oblique Mercator:
// code1 (pjc_strip, read as unsigned) holds alpha - 11.25 k in 5.5e-9 degree;
// code2 (force_strip) holds k in bits 0-4 and gamma - alpha in 1/5.5e7 degree
// in bits 5-31, signed. code1 = 0 with k = 8 marks an azimuth of exactly 90.
#include <cmath>
#include <cstdint>

#include "constants.h"
#include "datumcalc.h"

using namespace datumcalc;

namespace {

constexpr double kLambUnit = 1e8;           // codes per degree
constexpr double kLambLimit = 21.47483647;  // degrees, so the code fits an int32
constexpr double kAlphaUnit = 5.5e-9;       // degrees per unit of code1
constexpr double kAlphaStep = 11.25;        // degrees per step k
constexpr double kSkewUnit = 5.5e7;         // units of code2 >> 5 per degree
constexpr double kSkewLimit = 33554431.0;   // 2^25 - 1
constexpr int kStepMask = 31;
constexpr int kExact90Step = 8;

bool is_exact90(int code1, int code2) {
    return code1 == 0 && (code2 & kStepMask) == kExact90Step;
}

}  // namespace

extern "C" {

int _cdecl_lamb_d2l(const double* lat0, const double* lat2, int* variant, int* code) {
    if (!lat0 || !lat2 || !variant || !code) return -1;
    const double difference = *lat2 - *lat0;
    if (!(std::fabs(difference) <= kLambLimit)) return -1;
    *variant = 2;
    *code = static_cast<int>(std::floor(difference * kLambUnit + 0.5));
    return 0;
}

int _cdecl_lamb_l2d(const int* variant, const int* code, const double* lat0, double* lat2) {
    if (!variant || !code || !lat0 || !lat2) return -1;
    *lat2 = *code / kLambUnit + *lat0;
    return *variant == 2 ? 0 : -1;
}

int _cdecl_convert_om_parameters_d2l(double alpha, double gamma, int exact90, int* code1,
                                     int* code2) {
    double alpha_deg = exact90 || alpha == kConstants.half_pi ? 90.0 : rad2deg(alpha);
    // Azimuths outside [0, 360) do not unpack to the same angle.
    if (!(alpha_deg >= 0.0 && alpha_deg < 360.0)) return -1;
    const double skew = (rad2deg(gamma) - alpha_deg) * kSkewUnit;
    if (!(std::fabs(skew) <= kSkewLimit)) return -1;
    const int k = static_cast<int>(std::trunc(alpha_deg) / kAlphaStep);
    const auto units =
        static_cast<uint32_t>(std::floor((alpha_deg - kAlphaStep * k) / kAlphaUnit + 0.5));
    const auto skew_bits = static_cast<uint32_t>(static_cast<int32_t>(std::floor(skew))) << 5;
    if (code1) *code1 = static_cast<int32_t>(units);
    if (code2) *code2 = static_cast<int32_t>(skew_bits | static_cast<uint32_t>(k));
    return 0;
}

int _cdecl_convert_om_parameters_l2d(int code1, int code2, int* exact90, double* alpha,
                                     double* gamma) {
    const bool exact = is_exact90(code1, code2);
    const double alpha_deg =
        static_cast<uint32_t>(code1) * kAlphaUnit + (code2 & kStepMask) * kAlphaStep;
    const double alpha_rad = exact ? kConstants.half_pi : deg2rad(alpha_deg);
    if (exact90) *exact90 = exact ? 1 : 0;
    if (alpha) *alpha = alpha_rad;
    if (gamma) *gamma = alpha_rad + deg2rad((code2 >> 5) / kSkewUnit);
    return 0;
}

int _fill_dtmsys_prj_with_om_parameters(LUSK_SYS_DTM* sys, double lat0, double lon0, double alpha,
                                        double gamma, double scale, double false_easting,
                                        double false_northing, int variant) {
    if (!sys) return -1;
    if (variant < 0 || variant > 2) return -2;
    int code1 = 0, code2 = 0;
    // A record with angles that do not fit would keep stale codes: refuse it whole.
    if (int rc = _cdecl_convert_om_parameters_d2l(alpha, gamma, variant == 2, &code1, &code2))
        return rc;
    sys->pjc.pjc_id = variant == 0 ? 9 : 8;
    sys->pjc.lat0 = rad2deg(lat0);
    sys->pjc.lon0 = rad2deg(lon0);
    sys->pjc.pjc_strip = code1;
    sys->pjc.force_strip = code2;
    sys->pjc.pjc_scale = scale;
    sys->pjc.false_easting = false_easting;
    sys->pjc.false_northing = false_northing;
    return 0;
}

int _get_om_parameters_from_dtmsys_prj(const LUSK_SYS_DTM* sys, double* lat0, double* lon0,
                                       double* alpha, double* gamma, double* scale,
                                       double* false_easting, double* false_northing,
                                       int* variant) {
    if (!sys) return -1;
    const int id = sys->pjc.pjc_id;
    if (id != 8 && id != 9) return -2;
    int exact90 = 0;
    _cdecl_convert_om_parameters_l2d(sys->pjc.pjc_strip, sys->pjc.force_strip, &exact90, alpha,
                                     gamma);
    if (lat0) *lat0 = deg2rad(sys->pjc.lat0);
    if (lon0) *lon0 = deg2rad(sys->pjc.lon0);
    if (scale) *scale = sys->pjc.pjc_scale;
    if (false_easting) *false_easting = sys->pjc.false_easting;
    if (false_northing) *false_northing = sys->pjc.false_northing;
    if (variant) *variant = id == 9 ? 0 : (exact90 ? 2 : 1);
    return 0;
}
}
