/* Datum and projection library: coordinate and system records and the
 * conversions between geographic, cartesian and earth-fixed coordinates.
 *
 * Records are byte-packed and shared with other libraries and with modules
 * loaded at run time; their layout is fixed. Members of a record may sit at
 * unaligned addresses: read them by member access or memcpy, never through a
 * pointer to a member. */
#ifndef DATUMCALC_H
#define DATUMCALC_H

#ifdef __cplusplus
extern "C" {
#endif

#define DATUMCALC_API __attribute__((visibility("default")))

#pragma pack(push, 1)

/* One coordinate with its accuracy. x, y, z: radians for latitude and
 * longitude, metres otherwise. sx, sy, sz: standard deviations in metres
 * (geographic ones along north, east and up). rxy, rxz, ryz: correlations. */
typedef struct DB_koord {
    double x, y, z;
    double sx, sy, sz;
    double rxy, rxz, ryz;
} DB_koord;

/* Key block of a system; descriptive only. */
typedef struct DB_sys_name {
    char key[8];
    char name[80];
    char ellkey[8];
    char pjckey[8];
    char dtmkey[8];
    char lockey[8];
} DB_sys_name;

/* Datum: transformation from the earth-fixed frame into the system's frame. */
typedef struct DB_dtm {
    char key[8];
    char name[80];
    double tra[3];       /* translations, metres */
    double rot[3];       /* rotations, radians */
    double scale;        /* scale correction, ppm */
    char dtm_ident[80];  /* "module:name@argument" of a datum-change module */
    signed char precise; /* 0 small-angle matrix, 1 exact rotations in `sequence` order */
    signed char dtmtype; /* 0 seven parameters, 1 datum-change module */
    signed char dummy1, dummy2;
    char sequence[4];    /* axis order of exact rotations, letters X, Y, Z */
} DB_dtm;

/* Ellipsoid. */
typedef struct DB_ell {
    char key[8];
    char name[24];
    double a;    /* semi-major axis, metres */
    double finv; /* inverse flattening; 0 means a sphere */
} DB_ell;

/* Projection. */
typedef struct DB_pjc {
    char key[8];
    char name[80];
    char pjctype[8];
    int pjc_id;
    int pjc_strip;
    int force_strip;
    double lat0, lon0;      /* degrees */
    double false_northing;  /* metres, added to the northing */
    double false_easting;   /* metres, added to the easting */
    double pjc_scale;
    double min_lat, max_lat, min_lon, max_lon; /* area of use, degrees */
} DB_pjc;

/* Local transformation of projected coordinates. */
typedef struct DB_loc {
    char key[8];
    char name[80];
    int dimensions;
    int types;
    int parameters;
    double tra[3];   /* metres */
    double rot[3];   /* radians */
    double scale[3]; /* ppm per axis */
    double shear[3];
    signed char precise;
    signed char loctype;
    signed char dummy1, dummy2;
    char sequence[4];
} DB_loc;

/* The definition of one system. */
typedef struct DB_sys {
    DB_dtm dtm;
    DB_ell ell;
    DB_pjc pjc;
    DB_loc loc;
} DB_sys;

/* Derived matrices (column by column): out = rot * in + tr, and back
 * out = inv_rot * in + inv_tr. */
typedef struct DB_tr {
    double rot[9];
    double tr[3];
    double inv_rot[9];
    double inv_tr[3];
} DB_tr;

/* One reference system; dtm..loc are filled by the caller, ellg, dtm_tr and
 * loc_tr by fill_LUSK_SYS_DTM. */
typedef struct LUSK_SYS_DTM {
    int modification_number;
    DB_sys_name sys_name;
    DB_dtm dtm;
    DB_ell ell;
    DB_pjc pjc;
    DB_loc loc;
    double ellg[11];
    DB_tr dtm_tr;
    DB_tr loc_tr;
} LUSK_SYS_DTM;

#pragma pack(pop)

/* Derives ellg, dtm_tr and loc_tr from the definition records; returns 0.
 * Call again after any definition record changes. */
DATUMCALC_API int fill_LUSK_SYS_DTM(LUSK_SYS_DTM* sys);
DATUMCALC_API int _cdecl_fill_LUSK_SYS_DTM(LUSK_SYS_DTM* sys);

/* Conversions: read in, write out and the 3x3 Jacobian (column by column)
 * when given; both may be null. in and out may be the same record. 0 is
 * success. */
DATUMCALC_API int tr_BLh2XYZ(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out, double* jac);
DATUMCALC_API int tr_XYZ2BLh(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out, double* jac);
DATUMCALC_API int tr_ECF2XYZ(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out, double* jac);
DATUMCALC_API int tr_XYZ2ECF(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out, double* jac);
DATUMCALC_API int tr_ECF7XYZ(const DB_koord* in, const DB_dtm* dtm, DB_koord* out, double* jac);
DATUMCALC_API int tr_XYZ7ECF(const DB_koord* in, const DB_dtm* dtm, DB_koord* out, double* jac);
/* Adds dh (metres) to the height. */
DATUMCALC_API int tr_h2H(const DB_koord* in, double dh, DB_koord* out, double* jac);

/* A conversion of the form above with opaque arguments (normally the input
 * record and the system). */
typedef int (*tr_conversion)(const void* a1, void* a2, DB_koord* out, double* jac);
/* Converts a position with fn and the velocity vin with fn's Jacobian. */
DATUMCALC_API int tr_posvel(tr_conversion fn, const void* a1, void* a2, DB_koord* out, double* jac,
                            const DB_koord* vin, DB_koord* vout);

DATUMCALC_API int _cdecl_tr_BLh2XYZ(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out,
                                    double* jac);
DATUMCALC_API int _cdecl_tr_XYZ2BLh(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out,
                                    double* jac);
DATUMCALC_API int _cdecl_tr_ECF2XYZ(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out,
                                    double* jac);
DATUMCALC_API int _cdecl_tr_XYZ2ECF(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out,
                                    double* jac);
DATUMCALC_API int _cdecl_tr_ECF7XYZ(const DB_koord* in, const DB_dtm* dtm, DB_koord* out,
                                    double* jac);
DATUMCALC_API int _cdecl_tr_XYZ7ECF(const DB_koord* in, const DB_dtm* dtm, DB_koord* out,
                                    double* jac);
DATUMCALC_API int _cdecl_tr_h2H(const DB_koord* in, double dh, DB_koord* out, double* jac);
DATUMCALC_API int _cdecl_tr_posvel(tr_conversion fn, const void* a1, void* a2, DB_koord* out,
                                   double* jac, const DB_koord* vin, DB_koord* vout);

/* Text of a return code of this library, of the core library's block or of a
 * module; "" for codes without a text. */
DATUMCALC_API const char* datumcalc_strerror(int code);
DATUMCALC_API const char* _cdecl_datumcalc_strerror(int code);

#ifdef __cplusplus
}
#endif

#endif
