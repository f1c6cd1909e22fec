// Projected coordinates to the local system of the system's DB_loc and
// back, by its derived matrices (whatever its dimensions).
#include "accuracy.h"

namespace {

enum class Way { kToLocal, kToProjected };

int apply_local(const DB_koord* in, const LUSK_SYS_DTM* sys, Way way, DB_koord* out, double* jac) {
    if (!in || !sys) return -1;
    return datumcalc::apply_tr(in, sys->loc_tr, way == Way::kToProjected, out, jac);
}

}  // namespace

extern "C" {

int tr_HRh2xyh(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out, double* jac) {
    return apply_local(in, sys, Way::kToLocal, out, jac);
}

int tr_xyh2HRh(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out, double* jac) {
    return apply_local(in, sys, Way::kToProjected, out, jac);
}
}
