// Earth-fixed cartesian coordinates to the system's datum and back, by seven
// parameters or by a datum-change module, and the bare height offset.
#include <cstdio>

#include "accuracy.h"
#include "array_routines.h"
#include "modules.h"
#include "rotation.h"

using namespace datumcalc;

namespace {

enum Direction { kToDatum = 0, kToEarthFixed = 1 };

int convert_by_system(const DB_koord* in, LUSK_SYS_DTM* sys, Direction direction, DB_koord* out,
                      double* jac) {
    if (datum_type(sys->dtm) != 1) return apply_tr(in, sys->dtm_tr, direction == kToEarthFixed, out, jac);
    DB_koord moved{};
    double j[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    int rc = run_change_datum_module(sys->dtm, in, sys, &moved, direction, j);
    if (rc != 0) {
        std::printf("datumcalc: %s\n", datumcalc_strerror(rc));
        std::fflush(stdout);
        return rc;
    }
    finish_conversion(*in, moved.x, moved.y, moved.z, j, out, jac);
    return 0;
}

int convert_by_datum(const DB_koord* in, const DB_dtm* dtm, Direction direction, DB_koord* out,
                     double* jac) {
    DB_tr tr;
    int rc = fill_dtm(*dtm, tr);
    apply_tr(in, tr, direction == kToEarthFixed, out, jac);
    return rc;
}

}  // namespace

extern "C" {

int tr_ECF2XYZ(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out, double* jac) {
    return convert_by_system(in, sys, kToDatum, out, jac);
}

int tr_XYZ2ECF(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out, double* jac) {
    return convert_by_system(in, sys, kToEarthFixed, out, jac);
}

int tr_ECF7XYZ(const DB_koord* in, const DB_dtm* dtm, DB_koord* out, double* jac) {
    return convert_by_datum(in, dtm, kToDatum, out, jac);
}

int tr_XYZ7ECF(const DB_koord* in, const DB_dtm* dtm, DB_koord* out, double* jac) {
    return convert_by_datum(in, dtm, kToEarthFixed, out, jac);
}

int tr_h2H(const DB_koord* in, double dh, DB_koord* out, double* jac) {
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    finish_conversion(*in, in->x, in->y, in->z + dh, identity, out, jac);
    return 0;
}

int tr_posvel(tr_conversion fn, const void* a1, void* a2, DB_koord* out, double* jac,
              const DB_koord* vin, DB_koord* vout) {
    double local_jac[9];
    double* j = jac ? jac : local_jac;
    // vin is read before fn runs, in case it shares its record with out.
    const DB_koord velocity_in = vin ? *vin : DB_koord{};
    int rc = fn(a1, a2, out, j);
    if (rc != 0) return rc;
    if (vout) {
        double v[3];
        const double p[3] = {velocity_in.x, velocity_in.y, velocity_in.z};
        mat_mul(3, 3, 1, j, p, v);
        finish_conversion(velocity_in, v[0], v[1], v[2], j, vout, nullptr);
    }
    return 0;
}

// One entry under both names.
int _cdecl_tr_posvel(tr_conversion fn, const void* a1, void* a2, DB_koord* out, double* jac,
                     const DB_koord* vin, DB_koord* vout) __attribute__((alias("tr_posvel")));
}
