// The point text reader on any bytes, with geographic lines of degrees,
// minutes and seconds: every point read is written in that form, read back
// and written again; the two texts must agree.
#include "fuzz_support.h"
#include "point_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::read_points_round_trip(
        data, size, [](const CXKvPoint& p, wxTextOutputStream& out) { p.PunktOutLLh(out); });
    return 0;
}
