/*
 * Turns the packed integer fields of a projection record back into angles in degrees, using the C
 * unpacking functions.
 */
#include "record_output.h"

#include "constants.h"

namespace datumcalc {

ObliqueAngles oblique_angles(const DB_pjc& pjc) {
    int exact90 = 0;
    double alpha = 0.0, gamma = 0.0;
    _cdecl_convert_om_parameters_l2d(pjc.pjc_strip, pjc.force_strip, &exact90, &alpha, &gamma);
    return {exact90 != 0, rad2deg(alpha), rad2deg(gamma)};
}

double second_parallel(const DB_pjc& pjc) {
    // Copies: the packed members cannot be passed by address.
    const int variant = pjc.force_strip, code = pjc.pjc_strip;
    const double lat0 = pjc.lat0;
    double lat2 = 0.0;
    // The return code is dropped: lat2 is computed for any variant, but is meaningful only when
    // force_strip is 2.
    _cdecl_lamb_l2d(&variant, &code, &lat0, &lat2);
    return lat2;
}

}  // namespace datumcalc
