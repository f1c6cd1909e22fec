// Stand-in "bomr ELL": cartesian "name X Y Z" to "name lat lon h" in decimal
// degrees on the ellipsoid.
#include <GeographicLib/Geocentric.hpp>

#include "tool_io.h"

int main(int argc, char** argv) {
    const ToolEllipsoid ell = EllipsoidArgument(argc, argv);
    const GeographicLib::Geocentric earth(ell.a, ell.f);
    ForEachPoint(3, [&](const std::string& name, const std::vector<double>& v) {
        double lat, lon, h;
        earth.Reverse(v[0], v[1], v[2], lat, lon, h);
        std::printf("%s %.10f %.10f %.4f\n", name.c_str(), lat, lon, h);
    });
    return 0;
}
