// Stand-in "boms ELL": "name lat lon h" to "name E N h" in the UTM zone of
// the first point, announced by the comment line "# boms ELL zone <z>".
#include "utm_zone.h"

int main(int argc, char** argv) {
    const ToolEllipsoid ell = EllipsoidArgument(argc, argv);
    const GeographicLib::TransverseMercator utm = UtmOf(ell);
    int zone = 0;
    ForEachPoint(3, [&](const std::string& name, const std::vector<double>& v) {
        if (zone == 0) {
            zone = UtmZoneOf(v[1]);
            std::printf("# boms %s zone %d\n", ell.name, zone);
        }
        double x, y;
        utm.Forward(CentralMeridian(zone), v[0], v[1], x, y);
        const double north = v[0] < 0 ? y + 10000000 : y;
        std::printf("%s %.4f %.4f %.4f\n", name.c_str(), x + 500000, north, v[2]);
    });
    return 0;
}
