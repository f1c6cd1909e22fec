/* Calling conventions of the modules the datum library loads by name at run
 * time: the Berlin model module "berlinmod", a datum-change module named in
 * a datum record, and the transformation module "veskar". All return 0 for
 * success. */
#ifndef DATUMCALC_MODULES_H
#define DATUMCALC_MODULES_H

#include "datumcalc.h"

#ifdef __cplusplus
extern "C" {
#endif

/* coordinates: X, Y, Z or H, R, h; status 384 is earth-fixed cartesian. */
typedef int (*berlin_trans_fn)(const double* coordinates, int from_status, int to_status,
                               DB_koord* out);

/* 99 means failure. */
typedef int (*ChangeDatumInit_fn)(void);

/* direction 0: earth-fixed to datum, 1: datum to earth-fixed; jac receives
 * nine values column by column. */
typedef int (*ChangeDatum_fn)(const char* name, const char* argument, const DB_koord* in,
                              LUSK_SYS_DTM* sys, DB_koord* out, int direction, double* jac);

/* Returns the handle; *status 0 on success. */
typedef void* (*VeskarInit_fn)(int* status);

typedef int (*VeskarStruct_fn)(void* handle, const char* land, const char* mode, int type,
                               int ignored, double height, const DB_koord* in, DB_koord* out);

#ifdef __cplusplus
}
#endif

#endif
