// Stand-in for a datum-change module: the datum "shift" with the argument
// "dx,dy,dz" adds the shift towards the datum and subtracts it back.
#include <cstdio>
#include <cstring>

#include "datumcalc.h"

extern "C" {

int standin_init_calls = 0;
int standin_change_calls = 0;

int ChangeDatumInit(void) {
    ++standin_init_calls;
    return INIT_RESULT;
}

int ChangeDatum(const char* name, const char* argument, const DB_koord* in, LUSK_SYS_DTM*,
                DB_koord* out, int direction, double* jac) {
    ++standin_change_calls;
    double d[3];
    if (name == nullptr || std::strcmp(name, "shift") != 0 || argument == nullptr ||
        std::sscanf(argument, "%lf,%lf,%lf", &d[0], &d[1], &d[2]) != 3)
        return 17;
    double sign = (direction == 0 ? 1.0 : -1.0) * SHIFT_FACTOR;
    *out = *in;
    out->x = in->x + sign * d[0];
    out->y = in->y + sign * d[1];
    out->z = in->z + sign * d[2];
    for (int k = 0; k < 9; ++k) jac[k] = (k % 4 == 0) ? 1.0 : 0.0;
    return 0;
}
}
