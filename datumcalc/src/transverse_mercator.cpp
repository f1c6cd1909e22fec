// Transverse Mercator about a latitude of origin, with offsets and a scale
// on the central meridian.
#include "constants.h"
#include "tm_family.h"

namespace datumcalc {

TmOrigin tm_origin(double lat0, double lon0, const double ellg[11]) {
    return {rmllat(deg2rad(lat0), ellg), deg2rad(lon0)};
}

TmPoint tm_BLh2HRh(double B, double L, const TmOrigin& origin, double false_northing,
                   double false_easting, double k0, const double ellg[11]) {
    TmPoint p = tm_series_fwd(B, L, origin.lambda0, ellg);
    p.x = (p.x - origin.G0) * k0 + false_northing;
    p.y = k0 * p.y + false_easting;
    p.k *= k0;
    return p;
}

TmPoint tm_HRh2BLh(double H, double R, const TmOrigin& origin, double false_northing,
                   double false_easting, double k0, const double ellg[11]) {
    TmPoint p = tm_series_inv((H - false_northing) / k0 + origin.G0, (R - false_easting) / k0,
                              origin.lambda0, ellg);
    p.k *= k0;
    return p;
}

}  // namespace datumcalc
