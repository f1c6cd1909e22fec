/* Stand-in patch library: the three components of a patch through nine C
 * entry points named after the library (PATCH_NAME followed by a fixed
 * suffix). Each component is a regular grid of 3 rows of 4 nodes at
 * x0 52.0, y0 9.0, 0.25 degree cells, raw value 100 row + 7 col + 1 + 1000 k
 * for component k, with a scale and an offset of its own.
 *
 * Variants, by compile definition:
 *   WITHOUT_DLL_VERSION  the GetDllVersion entry point is missing;
 *   Z_PARAMS_RESULT=n    GetParamsZPatch returns n;
 *   Z_HUGE               the Z component claims 65536 x 65536 nodes. */
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#define PASTE2(a, b) a##b
#define PASTE(a, b) PASTE2(a, b)
#define ENTRY(suffix) PASTE(PATCH_NAME, suffix)

#ifndef Z_PARAMS_RESULT
#define Z_PARAMS_RESULT 0
#endif

/* The parameter record, laid out as documented for patch libraries: offset
 * first, then scale. */
typedef struct {
    double offset;
    double scale;
    double x0;
    double y0;
    uint32_t nX;
    uint32_t nY;
    double dx;
    double dy;
} Params;

_Static_assert(sizeof(Params) == 56, "parameter record size");
_Static_assert(offsetof(Params, offset) == 0, "offset first");
_Static_assert(offsetof(Params, scale) == 8, "scale second");
_Static_assert(offsetof(Params, nX) == 32, "nX at 32");
_Static_assert(offsetof(Params, dx) == 40, "dx at 40");

enum { kNX = 4, kNY = 3 };

static const double kScale[3] = {1000.0, 3600.0, 100.0};
static const double kOffset[3] = {0.5, -0.01, 40.0};

static Params Describe(int k) {
    Params p;
    memset(&p, 0, sizeof p);
    p.offset = kOffset[k];
    p.scale = kScale[k];
    p.x0 = 52.0;
    p.y0 = 9.0;
    p.nX = kNX;
    p.nY = kNY;
    p.dx = 0.25;
    p.dy = 0.25;
    return p;
}

static int Equal(const Params* a, const Params* b) {
    return a->offset == b->offset && a->scale == b->scale && a->x0 == b->x0 && a->y0 == b->y0 &&
           a->nX == b->nX && a->nY == b->nY && a->dx == b->dx && a->dy == b->dy;
}

static void Fill(unsigned short* values, int k) {
    for (int row = 0; row < kNY; ++row)
        for (int col = 0; col < kNX; ++col)
            values[row * kNX + col] = (unsigned short)(100 * row + 7 * col + 1 + 1000 * k);
}

int ENTRY(Init)(void) {
    return 0;
}

int ENTRY(Destroy)(void) {
    return 0;
}

#ifndef WITHOUT_DLL_VERSION
int ENTRY(GetDllVersion)(void) {
    return 1;
}
#endif

/* The record arrives zeroed. */
int ENTRY(GetParamsXPatch)(Params* p) {
    const Params zero = {0, 0, 0, 0, 0, 0, 0, 0};
    if (!Equal(p, &zero)) return 1;
    *p = Describe(0);
    return 0;
}

/* The record arrives as GetParamsXPatch left it. */
int ENTRY(GetParamsYPatch)(Params* p) {
    const Params x = Describe(0);
    if (!Equal(p, &x)) return 1;
    *p = Describe(1);
    return 0;
}

int ENTRY(GetParamsZPatch)(Params* p) {
    *p = Describe(2);
#ifdef Z_HUGE
    p->nX = 65536;
    p->nY = 65536;
#endif
    return Z_PARAMS_RESULT;
}

void ENTRY(GetXPatch)(unsigned short* values) {
    Fill(values, 0);
}

void ENTRY(GetYPatch)(unsigned short* values) {
    Fill(values, 1);
}

void ENTRY(GetZPatch)(unsigned short* values) {
    Fill(values, 2);
}
