// Exports of the seven-parameter estimation.
#include "helmert.h"
#include "helmert_dump.h"

using namespace datumcalc;

namespace {

// flags is not covered because comp7p has no such argument; comp7px tests it itself.
bool arguments_given(const int* n, const DB_koord* set1, const DB_koord* set2, const double* par,
                     const double* s0, const double* res1, const double* res2) {
    return n && set1 && set2 && par && s0 && res1 && res2;
}

}  // namespace

extern "C" {

// Estimates with all seven parameters free. A null argument returns the same code as a refused
// size or failed allocation, and leaves the outputs untouched.
int comp7p(const int* n, const DB_koord* set1, const DB_koord* set2, double* par, double* s0,
           double* res1, double* res2) {
    if (!arguments_given(n, set1, set2, par, s0, res1, res2)) return kHelmertNoMemory;
    const int all[kHelmertParameters] = {1, 1, 1, 1, 1, 1, 1};
    return dbnorpal(*n, set1, set2, all, par, s0, res1, res2);
}

// One entry under both names.
int _cdecl_comp7p(const int* n, const DB_koord* set1, const DB_koord* set2, double* par, double* s0,
                  double* res1, double* res2) __attribute__((alias("comp7p")));

int comp7px(const int* n, const DB_koord* set1, const DB_koord* set2, const int* flags, double* par,
            double* s0, double* res1, double* res2) {
    if (!arguments_given(n, set1, set2, par, s0, res1, res2) || !flags) return kHelmertNoMemory;
    // Cleared before the size check, so par reads as zeros whenever the estimation is refused or
    // runs out of memory.
    for (int p = 0; p < kHelmertParameters; ++p) par[p] = 0.0;
    // The dump reads all n points, so a count that cannot be right is refused first.
    if (!helmert_size_fits(*n)) return kHelmertNoMemory;
    // Here n is at most 15444, since 3 n + 7 may not exceed 46341. The record holds pointers to
    // the outputs, so the second dump shows what dbnorpal wrote without being refilled.
    const HelmertCall call{*n, set1, set2, flags, par, s0, res1, res2};
    dump_helmert_call("in comp7px() before dbnorpal():\n", call);
    const int rc = dbnorpal(*n, set1, set2, flags, par, s0, res1, res2);
    dump_helmert_call("in comp7px() after dbnorpal():\n", call);
    return rc;
}

int _cdecl_comp7px(const int* n, const DB_koord* set1, const DB_koord* set2, const int* flags,
                   double* par, double* s0, double* res1, double* res2) {
    return comp7px(n, set1, set2, flags, par, s0, res1, res2);
}
}
