// Diagnostic dump of one call of the seven-parameter estimation, appended
// to the file that KV_DEBUG_DATUMCALC_NORPAL names.
#pragma once

#include "datumcalc.h"

namespace datumcalc {

struct HelmertCall {
    int n;
    const DB_koord* set1;
    const DB_koord* set2;
    const int* flags;
    const double* par;
    const double* s0;
    const double* res1;
    const double* res2;
};

// Writes nothing when the variable is unset or the file does not open.
void dump_helmert_call(const char* heading, const HelmertCall& call);

}  // namespace datumcalc
