// UTM of the stand-in tools on any ellipsoid: scale 0.9996 on the zone's
// central meridian, false easting 500 km, false northing 10000 km south.
#pragma once

#include <GeographicLib/TransverseMercator.hpp>
#include <cmath>

#include "tool_io.h"

inline GeographicLib::TransverseMercator UtmOf(const ToolEllipsoid& ell) {
    return GeographicLib::TransverseMercator(ell.a, ell.f, 0.9996);
}

inline int UtmZoneOf(double lon) {
    return static_cast<int>(std::floor((lon + 180) / 6)) % 60 + 1;
}

inline double CentralMeridian(int zone) {
    return 6.0 * zone - 183;
}
