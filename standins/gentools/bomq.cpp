// Stand-in "bomq ELL": geographic points (degrees, minutes, seconds or
// decimal degrees, with height) to cartesian X Y Z on the ellipsoid.
#include <GeographicLib/Geocentric.hpp>

#include "tool_io.h"

int main(int argc, char** argv) {
    const ToolEllipsoid ell = EllipsoidArgument(argc, argv);
    const GeographicLib::Geocentric earth(ell.a, ell.f);
    std::string line, name;
    std::vector<double> v;
    while (std::getline(std::cin, line)) {
        if (!ReadPointLine(line, name, v)) continue;
        double lat, lon, h;
        if (v.size() == 7) {
            lat = v[0] + v[1] / 60 + v[2] / 3600;
            lon = v[3] + v[4] / 60 + v[5] / 3600;
            h = v[6];
        } else if (v.size() == 3) {
            lat = v[0], lon = v[1], h = v[2];
        } else {
            std::fprintf(stderr, "point %s: expected 3 or 7 values\n", name.c_str());
            return 3;
        }
        double x, y, z;
        earth.Forward(lat, lon, h, x, y, z);
        std::printf("%s %.4f %.4f %.4f\n", name.c_str(), x, y, z);
    }
    return 0;
}
