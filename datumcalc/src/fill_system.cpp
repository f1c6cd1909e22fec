/*
 * Completes a system record in place: ellg, dtm_tr and loc_tr are derived from the ell, dtm and
 * loc members of the same record. The static assertions stop the build if a size or offset of the
 * shared layout moves.
 */
#include <cstddef>

#include "ellipsoid.h"
#include "rotation.h"

// The layout is shared with other libraries and with loaded modules.
static_assert(sizeof(DB_koord) == 72);
static_assert(sizeof(DB_sys_name) == 120);
static_assert(sizeof(DB_dtm) == 232);
static_assert(sizeof(DB_ell) == 48);
static_assert(sizeof(DB_pjc) == 180);
static_assert(sizeof(DB_loc) == 204);
static_assert(sizeof(DB_tr) == 192);
static_assert(sizeof(DB_sys) == 664);
static_assert(sizeof(LUSK_SYS_DTM) == 1260);
static_assert(offsetof(LUSK_SYS_DTM, dtm) == 124);
static_assert(offsetof(LUSK_SYS_DTM, ell) == 356);
static_assert(offsetof(LUSK_SYS_DTM, pjc) == 404);
static_assert(offsetof(LUSK_SYS_DTM, loc) == 584);
static_assert(offsetof(LUSK_SYS_DTM, ellg) == 788);
static_assert(offsetof(LUSK_SYS_DTM, dtm_tr) == 876);
static_assert(offsetof(LUSK_SYS_DTM, loc_tr) == 1068);

extern "C" {

int fill_LUSK_SYS_DTM(LUSK_SYS_DTM* sys) {
    // The packed member starts at offset 788, not a multiple of 8, so the constants are built in
    // an aligned local array and copied.
    double ellg[11];
    int rc = datumcalc::fill_ell(sys->ell, ellg);
    for (int k = 0; k < 11; ++k) sys->ellg[k] = ellg[k];
    // A nonzero code does not stop the later steps; the codes are summed.
    rc += datumcalc::fill_dtm(sys->dtm, sys->dtm_tr);
    rc += datumcalc::fill_loc(sys->loc, sys->loc_tr);
    return rc;
}

// One entry under both names.
int _cdecl_fill_LUSK_SYS_DTM(LUSK_SYS_DTM* sys) __attribute__((alias("fill_LUSK_SYS_DTM")));
}
