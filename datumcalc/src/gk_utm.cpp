// Gauss-Krueger strips and UTM zones: the strip or zone number rides in the
// easting's millions, so the inverse needs nothing but the coordinates.
#include <cmath>

#include "constants.h"
#include "tm_family.h"

namespace datumcalc {

namespace {

constexpr double kStripPrefix = 1000000.0;  // metres per strip or zone number
constexpr double kFalseEasting = 500000.0;
constexpr double kUtmScale = 0.9996;

// Integer part toward zero, bounded so that a wild coordinate cannot
// overflow the conversion to int (NaN counts as 0).
int integer_part(double v) {
    constexpr double kBound = 1e9;
    if (std::fabs(v) < kBound) return static_cast<int>(v);
    if (std::isnan(v)) return 0;
    return v < 0.0 ? -static_cast<int>(kBound) : static_cast<int>(kBound);
}

// Longitude in degrees, counted in [0, 360) for longitudes down to -360.
double positive_degrees(double L) {
    const double deg = rad2deg(L);
    return deg < 0.0 ? deg + 360.0 : deg;
}

// The projected point with the strip or zone number in front of the easting.
TmPoint with_prefix(TmPoint p, int number, double scale) {
    p.x *= scale;
    p.y = number * kStripPrefix + kFalseEasting + scale * p.y;
    p.k *= scale;
    return p;
}

// The number in the easting's millions and the easting within the strip.
int prefix_of(double R, double& y) {
    const int number = integer_part(R / kStripPrefix);
    y = R - number * kStripPrefix - kFalseEasting;
    return number;
}

double utm_central_meridian(int zone) {
    return deg2rad((zone - 30.0) * 6.0 - 3.0);
}

}  // namespace

TmPoint gk_BLh2HRh(double B, double L, const double ellg[11], int force_strip, int& strip) {
    if (force_strip == 0) strip = integer_part((positive_degrees(L) + 1.5) / 3.0);
    // The series takes the longitude on the central meridian's own side.
    const TmPoint p = tm_series_fwd(B, L, deg2rad(3.0 * strip), ellg);
    return with_prefix(p, strip, 1.0);
}

TmPoint gk_HRh2BLh(double H, double R, const double ellg[11]) {
    double y;
    const int strip = prefix_of(R, y);
    double lambda0 = 3.0 * strip;
    if (lambda0 > 180.0) lambda0 -= 360.0;
    return tm_series_inv(H, y, deg2rad(lambda0), ellg);
}

TmPoint utm_BLh2HRh(double B, double L, const double ellg[11], int force_strip, int& zone) {
    if (force_strip == 0) {
        zone = (30 - integer_part((positive_degrees(L) + 6.0) / -6.0)) % 60;
        if (zone <= 0) zone += 60;
    }
    const TmPoint p = tm_series_fwd(B, L, utm_central_meridian(zone), ellg);
    return with_prefix(p, zone, kUtmScale);
}

TmPoint utm_HRh2BLh(double H, double R, const double ellg[11]) {
    double y;
    const int zone = prefix_of(R, y);
    TmPoint p = tm_series_inv(H / kUtmScale, y / kUtmScale, utm_central_meridian(zone), ellg);
    p.k *= kUtmScale;
    return p;
}

}  // namespace datumcalc
