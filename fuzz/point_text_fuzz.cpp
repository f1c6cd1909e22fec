// The point text reader on any bytes, which must read to their end; every
// point it reads is written as a plane point line, read back and written
// again: the two texts must agree.
#include "fuzz_support.h"
#include "point_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::read_points_round_trip(
        data, size, [](const CXKvPoint& p, wxTextOutputStream& out) { p.PunktOutSol(out); });
    return 0;
}
