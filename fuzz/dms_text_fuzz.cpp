// The point text reader on any bytes, with geographic lines of degrees,
// minutes and seconds: every point read with a latitude and longitude (in
// radians) is written in that form, read back and written again; the two
// texts must agree.
#include <cmath>

#include "fuzz_support.h"
#include "point_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::read_points_round_trip(
        data, size, [](const CXKvPoint& p, wxTextOutputStream& out) { p.PunktOutLLh(out); },
        [](const CXKvPoint& p) {
            return std::fabs(p.GetX()) <= M_PI / 2 && std::fabs(p.GetY()) <= M_PI;
        });
    return 0;
}
