// The point text reader on any bytes; every point it reads is written as a
// plane point line, read back and written again: the two texts must agree.
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/txtstrm.h>

#include "fuzz_support.h"
#include "point_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::read_points_round_trip(data, size, [](const CXKvPoint& p, wxTextOutputStream& out) {
        p.PunktOutSol(out);
    });
    return 0;
}
