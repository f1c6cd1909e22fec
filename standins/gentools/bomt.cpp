// Stand-in "bomt ELL": the inverse of boms; the zone comes from the comment
// line "# boms ELL zone <z>" before the points (northern hemisphere).
#include "utm_zone.h"

int main(int argc, char** argv) {
    const ToolEllipsoid ell = EllipsoidArgument(argc, argv);
    const GeographicLib::TransverseMercator utm = UtmOf(ell);
    int zone = 0;
    std::string line, name;
    std::vector<double> v;
    while (std::getline(std::cin, line)) {
        char ellName[32];
        if (std::sscanf(line.c_str(), "# boms %31s zone %d", ellName, &zone) == 2) continue;
        if (!ReadPointLine(line, name, v)) continue;
        if (zone < 1 || zone > 60 || v.size() != 3) {
            std::fprintf(stderr, "point %s: no zone or not 3 values\n", name.c_str());
            return 3;
        }
        double lat, lon;
        utm.Reverse(CentralMeridian(zone), v[0] - 500000, v[1], lat, lon);
        std::printf("%s %.10f %.10f %.4f\n", name.c_str(), lat, lon, v[2]);
    }
    return 0;
}
