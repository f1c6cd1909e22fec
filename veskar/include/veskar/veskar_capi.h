/* C interface of the transformation service library: handles, their Länder
 * and patches, transformation of points and files, conversions in one
 * process-wide system, messages and versions. Texts are 8-bit strings (Land
 * and mode codes UTF-8, file names in the local code page); every function
 * returns 0 for success or a code that VeskarGetErrorMsg turns into text. */
#ifndef VESKAR_CAPI_H
#define VESKAR_CAPI_H

#include <stdint.h>

#include "datumcalc.h"

#define VESKAR_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* Records filled by the state queries, one per state, packed, little-endian.
 * Texts are UTF-8 with strncpy semantics (a text as long as its field has no
 * terminating zero). version is 2. patched: 0 plain state, 1 patch from a
 * patch file, 2 patch from a patch library. */
#pragma pack(push, 1)
typedef struct SStateInfo {
    int32_t version;
    char name[256];
    char code[256];
    char compX[8];
    char compY[8];
    char compZ[8];
    char description[1024];
    int32_t projectionId;
    int32_t patched;
} SStateInfo;

typedef struct SStateInfoEx {
    int32_t version;
    char name[256];
    char shortCode[256];
    char code[256];
    char compX[8];
    char compY[8];
    char compZ[8];
    char summary[1024];
    int32_t projectionId;
    int32_t patched;
} SStateInfoEx;

typedef struct SStateInfoEx2 {
    int32_t version;
    char name[256];
    char shortCode[256];
    char code[256];
    char datum[256];
    char positionStatus[256];
    char ellipsoid[256];
    char heightSystem[256];
    char extra[256];
    char compX[8];
    char compY[8];
    char compZ[8];
    char description[1024];
    int32_t projectionId;
    int32_t patched;
    int32_t patchVersion;
    int32_t epsgCode;
} SStateInfoEx2;
#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(SStateInfo) == 1572, "SStateInfo layout");
static_assert(sizeof(SStateInfoEx) == 1828, "SStateInfoEx layout");
static_assert(sizeof(SStateInfoEx2) == 3116, "SStateInfoEx2 layout");
#endif

/* Handles. */
VESKAR_API void* VeskarInit(int* status);
VESKAR_API void* VeskarInit2DTo3D(int* status);
VESKAR_API int VeskarDestroy(void* handle);

/* Länder and patches of a handle; records are sized by the caller for
 * GetNPossibleStates entries. */
VESKAR_API int GetNPossibleStates(void* handle, unsigned* count);
VESKAR_API int GetPossibleStates(void* handle, SStateInfo* records);
VESKAR_API int GetPossibleStatesEx(void* handle, SStateInfoEx* records);
VESKAR_API int GetPossibleStatesEx2(void* handle, SStateInfoEx2* records);
VESKAR_API int VeskarGiveOverViewStates(void* handle);
VESKAR_API int GetPatchVersion(void* handle, const char* code);

/* Transformation: type chooses the format of the ETRS89 side (0 geographic,
 * 1 cartesian, 2 projected); the other side is projected. strip 0 is
 * automatic; the reserved arguments are ignored. A point further than 6.5
 * degrees of longitude from the central meridian of the strip or zone that
 * strip forces, or that its own easting names, is refused with 105. */
VESKAR_API int VeskarStructInit(void* handle, const char* land, const char* mode, int type,
                                int reserved1, double height, int reserved2, int strip);
VESKAR_API int VeskarStructEx2(void* handle, const DB_koord* in, DB_koord* out);
VESKAR_API int VeskarStructEx(void* handle, const char* land, const char* mode, int type,
                              int reserved1, double height, const DB_koord* in, DB_koord* out,
                              int reserved2, int strip);
VESKAR_API int VeskarStruct(void* handle, const char* land, const char* mode, int type,
                            int reserved1, double height, const DB_koord* in, DB_koord* out);
VESKAR_API int VeskarFileEx(void* handle, const char* land, const char* mode, int type,
                            int reserved1, double height, const char* infile, const char* outfile,
                            int reserved2, int strip);
VESKAR_API int VeskarFile(void* handle, const char* land, const char* mode, int type, int reserved1,
                          double height, const char* infile, const char* outfile);

/* Conversions in the process-wide system set by VeskarInitSystem; the
 * projected ones refuse a point beyond the reach of a Gauss-Krueger strip or
 * UTM zone as the transformation does (105, out cleared). */
VESKAR_API int VeskarInitSystem(const char* ellipsoid, const char* projection, int strip,
                                int forceStrip, double lat0, double lon0, double falseEasting,
                                double falseNorthing, double scale);
VESKAR_API int VeskarStructllh2xyz(const DB_koord* in, DB_koord* out, const char* ellipsoid);
VESKAR_API int VeskarStructxyz2llh(const DB_koord* in, DB_koord* out, const char* ellipsoid);
VESKAR_API int VeskarStructllh2xyzEx(const DB_koord* in, DB_koord* out);
VESKAR_API int VeskarStructxyz2llhEx(const DB_koord* in, DB_koord* out);
VESKAR_API int VeskarStructllh2RHhEx(const DB_koord* in, DB_koord* out);
VESKAR_API int VeskarStructRHh2llhEx(const DB_koord* in, DB_koord* out);

/* Messages and versions. */
VESKAR_API int VeskarGetErrorMsg(int code, char* buf, int len);
VESKAR_API int GetDllVersion(void);
VESKAR_API const char* veskar_get_version_(void);
VESKAR_API int VeskarGetOSTAVDgmVersion(void);
VESKAR_API int VeskarGetOSTAVDgmDLLVersion(void);

#ifdef __cplusplus
}
#endif

#endif
