// The projection exports with the easting first (RHh).
#include <utility>

#include "datumcalc.h"

namespace {

// Each x/y pair moves together, so the accuracy values stay with their own coordinate. A second
// call restores the record.
void exchange_axes(DB_koord& p) {
    std::swap(p.x, p.y);
    std::swap(p.sx, p.sy);
    std::swap(p.rxz, p.ryz);
}

// Column-major: row r of column c at 3 c + r.
void exchange_rows(double j[9]) {
    for (int c = 0; c < 3; ++c) std::swap(j[3 * c], j[3 * c + 1]);
}

// Easting and northing are the inputs here, so columns 0 and 1 change places, j[0] with j[3] for r
// = 0.
void exchange_columns(double j[9]) {
    for (int r = 0; r < 3; ++r) std::swap(j[r], j[3 + r]);
}

}  // namespace

extern "C" {

int tr_BLh2RHh(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out, double* jac) {
    DB_koord result{};
    double j[9];
    const int rc = tr_BLh2HRh(in, sys, &result, j);
    exchange_axes(result);
    if (out) *out = result;
    // A failed call leaves jac untouched, although out has already been overwritten.
    if (rc == 0 && jac) {
        exchange_rows(j);
        for (int k = 0; k < 9; ++k) jac[k] = j[k];
    }
    return rc;
}

int tr_RHh2BLh(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out, double* jac) {
    if (!in) return -1;
    // Swapping a copy leaves the caller's input unchanged.
    DB_koord projected = *in;
    exchange_axes(projected);
    DB_koord result{};
    double j[9];
    const int rc = tr_HRh2BLh(&projected, sys, &result, j);
    if (out) *out = result;
    if (rc == 0 && jac) {
        exchange_columns(j);
        for (int k = 0; k < 9; ++k) jac[k] = j[k];
    }
    return rc;
}
}
