// The point text reader on any bytes, which must read to their end; every
// point it reads with plane coordinates (an easting or northing of 360 m or
// more, which no degree line can hold) is written as a plane point line, read
// back and written again: the two texts must agree.
#include <cmath>

#include "fuzz_support.h"
#include "point_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::read_points_round_trip(
        data, size, [](const CXKvPoint& p, wxTextOutputStream& out) { p.PunktOutSol(out); },
        [](const CXKvPoint& p) { return std::fabs(p.GetX()) >= 360 || std::fabs(p.GetY()) >= 360; });
    return 0;
}
