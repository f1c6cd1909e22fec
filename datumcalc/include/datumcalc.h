/* Datum and projection library: coordinate and system records and the
 * conversions between geographic, cartesian and earth-fixed coordinates.
 *
 * Records are byte-packed and shared with other libraries and with modules
 * loaded at run time; their layout is fixed. Members of a record may sit at
 * unaligned addresses: read them by member access or memcpy, never through a
 * pointer to a member. */
#ifndef DATUMCALC_H
#define DATUMCALC_H

#include <stdio.h> /* FILE of the record dumps and exports */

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

/* Projections. tr_BLh2HRh and tr_HRh2BLh convert between geographic
 * coordinates and the projected coordinates of the system's DB_pjc in the
 * order northing, easting, height (HRh); the RHh forms put the easting first.
 * Return codes: 0 success, 65535 unknown pjc_id (out receives a zero record),
 * 65523 Lambert and -10 oblique-Mercator or stereographic parameters refused
 * (a zero record too), 65291 to 65293 and the module's own codes for the
 * Berlin model (id 6), 65248 and 65024 to 65262 for the transformation module
 * (id 7), -1 for a null in or sys. On failure jac is not written. */
DATUMCALC_API int tr_BLh2HRh(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out, double* jac);
DATUMCALC_API int tr_HRh2BLh(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out, double* jac);
DATUMCALC_API int tr_BLh2RHh(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out, double* jac);
DATUMCALC_API int tr_RHh2BLh(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out, double* jac);
/* Projected coordinates to the local system of the system's DB_loc and back. */
DATUMCALC_API int tr_HRh2xyh(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out, double* jac);
DATUMCALC_API int tr_xyh2HRh(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out, double* jac);

DATUMCALC_API int _cdecl_tr_BLh2HRh(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out,
                                    double* jac);
DATUMCALC_API int _cdecl_tr_HRh2BLh(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out,
                                    double* jac);
DATUMCALC_API int _cdecl_tr_BLh2RHh(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out,
                                    double* jac);
DATUMCALC_API int _cdecl_tr_RHh2BLh(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out,
                                    double* jac);
DATUMCALC_API int _cdecl_tr_HRh2xyh(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out,
                                    double* jac);
DATUMCALC_API int _cdecl_tr_xyh2HRh(const DB_koord* in, LUSK_SYS_DTM* sys, DB_koord* out,
                                    double* jac);

/* Metres of easting per radian of longitude (N cos lat) and of northing per
 * radian of latitude (M) on the system's ellipsoid; lat in radians. 0 for a
 * null sys. */
DATUMCALC_API double cdecl_dEdLon(double lat, const LUSK_SYS_DTM* sys);
DATUMCALC_API double cdecl_dNdLat(double lat, const LUSK_SYS_DTM* sys);

/* Packing of the second standard parallel of a Lambert projection (id 4)
 * into pjc_strip: code = (lat2 - lat0) in 1e-8 degree, rounded half up, and
 * variant 2. d2l returns -1 (nothing written) when |lat2 - lat0| exceeds
 * 21.47483647 degrees; l2d always writes lat2 and returns 0 only for
 * variant 2. Angles in degrees; -1 for a null pointer. */
DATUMCALC_API int _cdecl_lamb_d2l(const double* lat0, const double* lat2, int* variant, int* code);
DATUMCALC_API int _cdecl_lamb_l2d(const int* variant, const int* code, const double* lat0,
                                  double* lat2);

/* Packing of the azimuth alpha and the skew angle gamma of an oblique
 * Mercator projection (ids 8, 9) into pjc_strip (code1) and force_strip
 * (code2); angles in radians, alpha in [0, 2 pi). exact90 asks for an azimuth
 * of exactly 90 degrees. d2l returns -1 (nothing written) when gamma - alpha
 * exceeds about 0.61 degrees or alpha is out of range. Null outputs are
 * skipped. */
DATUMCALC_API int _cdecl_convert_om_parameters_d2l(double alpha, double gamma, int exact90,
                                                   int* code1, int* code2);
DATUMCALC_API int _cdecl_convert_om_parameters_l2d(int code1, int code2, int* exact90,
                                                   double* alpha, double* gamma);

/* The projection fields of an oblique-Mercator system. variant 0: id 9
 * (false origin at the natural origin); 1: id 8 (at the projection centre);
 * 2: id 8 with an azimuth of exactly 90 degrees. Angles in radians. fill
 * returns -1 for a null sys or angles that do not pack, -2 for another
 * variant, and then writes nothing; get returns -1 for a null sys, -2 for a
 * record of another id, and writes each output that is not null. */
DATUMCALC_API int _fill_dtmsys_prj_with_om_parameters(LUSK_SYS_DTM* sys, double lat0, double lon0,
                                                      double alpha, double gamma, double scale,
                                                      double false_easting, double false_northing,
                                                      int variant);
DATUMCALC_API int _get_om_parameters_from_dtmsys_prj(const LUSK_SYS_DTM* sys, double* lat0,
                                                     double* lon0, double* alpha, double* gamma,
                                                     double* scale, double* false_easting,
                                                     double* false_northing, int* variant);

/* Text of a return code of this library, of the core library's block or of a
 * module; "" for codes without a text. */
DATUMCALC_API const char* datumcalc_strerror(int code);
DATUMCALC_API const char* _cdecl_datumcalc_strerror(int code);

/* Versions, names, record dumps and definition files.
 *
 * _datumcalc_get_version returns "1.22  May 13 2025 13:53:04". The name
 * functions return constant texts ("unknown" for values without a name);
 * _str_DB_pjc_id_name gives ids without a name as a number, in a buffer of
 * the calling thread that its next call overwrites. The dumps and exports
 * write to the caller's open stream, print text members at most to the end
 * of the member, and return 0, or -1 for a null stream or record. */
DATUMCALC_API const char* _datumcalc_get_version(void);
DATUMCALC_API const char* datumcalc_get_version_(void);
DATUMCALC_API const char* _str_DB_dtmtype_name(int dtmtype);
DATUMCALC_API const char* _str_DB_loc_dimensions(int dimensions);
DATUMCALC_API const char* _str_DB_loctype_name(int loctype);
DATUMCALC_API const char* _str_DB_pjc_id_name(int pjc_id);

DATUMCALC_API int _fprint_DB_sys_name(FILE* f, const DB_sys_name* name);
DATUMCALC_API int _fprint_DB_dtm(FILE* f, const DB_dtm* dtm);
DATUMCALC_API int _fprint_DB_ell(FILE* f, const DB_ell* ell);
DATUMCALC_API int _fprint_DB_pjc(FILE* f, const DB_pjc* pjc);
DATUMCALC_API int _fprint_DB_loc(FILE* f, const DB_loc* loc);
DATUMCALC_API int _fprint_DB_sys(FILE* f, const DB_sys* sys);
/* ellg: the 11 derived ellipsoid constants; it may sit unaligned. */
DATUMCALC_API int _fprint_DB_ell_pa(FILE* f, const double* ellg);
DATUMCALC_API int _fprint_DB_dtm_tr(FILE* f, const DB_tr* tr);
DATUMCALC_API int _fprint_DB_loc_tr(FILE* f, const DB_tr* tr);
DATUMCALC_API int _fprint_lusk_sys_dtm(FILE* f, const LUSK_SYS_DTM* sys);

/* Blocks of a system definition file; _export_DB_sys writes a whole file. */
DATUMCALC_API int _export_DB_dtm(FILE* f, const DB_dtm* dtm);
DATUMCALC_API int _export_DB_ell(FILE* f, const DB_ell* ell);
DATUMCALC_API int _export_DB_pjc(FILE* f, const DB_pjc* pjc);
DATUMCALC_API int _export_DB_loc(FILE* f, const DB_loc* loc);
DATUMCALC_API int _export_DB_sys(FILE* f, const DB_sys* sys);

/* Seven-parameter Helmert estimation from *n points given cartesian in two
 * sets; both sets are observations with their sigmas (points with sx below
 * 1e-5 count as 1 cm with correlations 0.01). The estimate maps set 2 onto
 * set 1: x1 = t + (1 + s) R x2, R = rot_z rot_y rot_x (exact, "XYZ").
 * par receives tx, ty, tz (m), scale (ppm), rx, ry, rz (arc seconds); s0 the
 * standard deviation of unit weight (1e-10 for n < 3); res1, res2 (3n
 * doubles each) the residuals. Returns 0, or 1101 with no output written
 * for n < 0, a count too large to address, a null pointer or lack of memory.
 * comp7px holds each parameter whose flag (tx, ty, tz, scale, rx, ry, rz) is
 * 0 at zero; it sets par to 0 first and appends a dump of the call before
 * and after the estimation to the file named by KV_DEBUG_DATUMCALC_NORPAL. */
DATUMCALC_API int comp7p(const int* n, const DB_koord* set1, const DB_koord* set2, double* par,
                         double* s0, double* res1, double* res2);
DATUMCALC_API int _cdecl_comp7p(const int* n, const DB_koord* set1, const DB_koord* set2,
                                double* par, double* s0, double* res1, double* res2);
DATUMCALC_API int comp7px(const int* n, const DB_koord* set1, const DB_koord* set2,
                          const int* flags, double* par, double* s0, double* res1, double* res2);
DATUMCALC_API int _cdecl_comp7px(const int* n, const DB_koord* set1, const DB_koord* set2,
                                 const int* flags, double* par, double* s0, double* res1,
                                 double* res2);

#ifdef __cplusplus
}
#endif

#endif
