// Stand-in for the Berlin model module: maps earth-fixed cartesian
// coordinates (status 384) to status 1 and back by a fixed affine map.
#include "affine_map.h"
#include "datumcalc.h"

namespace {
constexpr standin::AffineMap kMap{{{0.5, 0.1, 0.0}, {-0.2, 0.4, 0.0}, {0.0, 0.1, 1.0}},
                                  {1000.0, 2000.0, -50.0}};
}

extern "C" {

int standin_berlin_calls = 0;

int berlin_trans(const double* coordinates, int from_status, int to_status, DB_koord* out) {
    ++standin_berlin_calls;
    double r[3];
    if (from_status == 384 && to_status == 1) {
        kMap.forward(coordinates, r);
    } else if (from_status == 1 && to_status == 384) {
        kMap.inverse(coordinates, r);
    } else {
        return 9;
    }
    *out = DB_koord{r[0], r[1], r[2], 0, 0, 0, 0, 0, 0};
    return 0;
}
}
