// Metres per radian of longitude and of latitude on the system's ellipsoid.
#include <cmath>

#include "ellipsoid.h"

extern "C" {

double cdecl_dEdLon(double lat, const LUSK_SYS_DTM* sys) {
    if (!sys) return 0.0;
    const datumcalc::Ellg g = datumcalc::load_ellg(*sys);
    return datumcalc::ell_N(lat, g.data()) * std::cos(lat);
}

double cdecl_dNdLat(double lat, const LUSK_SYS_DTM* sys) {
    if (!sys) return 0.0;
    const datumcalc::Ellg g = datumcalc::load_ellg(*sys);
    return datumcalc::ell_M(lat, g.data());
}
}
