// The second export names that the other libraries import.
#include "datumcalc.h"

extern "C" {

int _cdecl_tr_BLh2XYZ(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out, double* jac) {
    return tr_BLh2XYZ(in, sys, out, jac);
}

int _cdecl_tr_XYZ2BLh(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out, double* jac) {
    return tr_XYZ2BLh(in, sys, out, jac);
}

int _cdecl_tr_ECF2XYZ(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out, double* jac) {
    return tr_ECF2XYZ(in, sys, out, jac);
}

int _cdecl_tr_XYZ2ECF(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out, double* jac) {
    return tr_XYZ2ECF(in, sys, out, jac);
}

int _cdecl_tr_ECF7XYZ(const DB_koord* in, const DB_dtm* dtm, DB_koord* out, double* jac) {
    return tr_ECF7XYZ(in, dtm, out, jac);
}

int _cdecl_tr_XYZ7ECF(const DB_koord* in, const DB_dtm* dtm, DB_koord* out, double* jac) {
    return tr_XYZ7ECF(in, dtm, out, jac);
}

int _cdecl_tr_h2H(const DB_koord* in, double dh, DB_koord* out, double* jac) {
    return tr_h2H(in, dh, out, jac);
}

int _cdecl_tr_BLh2HRh(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out, double* jac) {
    return tr_BLh2HRh(in, sys, out, jac);
}

int _cdecl_tr_HRh2BLh(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out, double* jac) {
    return tr_HRh2BLh(in, sys, out, jac);
}

int _cdecl_tr_BLh2RHh(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out, double* jac) {
    return tr_BLh2RHh(in, sys, out, jac);
}

int _cdecl_tr_RHh2BLh(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out, double* jac) {
    return tr_RHh2BLh(in, sys, out, jac);
}

int _cdecl_tr_HRh2xyh(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out, double* jac) {
    return tr_HRh2xyh(in, sys, out, jac);
}

int _cdecl_tr_xyh2HRh(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out, double* jac) {
    return tr_xyh2HRh(in, sys, out, jac);
}

const char* _cdecl_datumcalc_strerror(int code) {
    return datumcalc_strerror(code);
}
}
