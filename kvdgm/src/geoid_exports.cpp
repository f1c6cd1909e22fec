// C exports of the geoids: no exception leaves them.
#include <memory>
#include <string>

#include "kv_geographiclib_geoid.h"
#include "kv_tarvo_geoid.h"
#include "kvdgm/kvdgm_geoid.h"

using kvdgm::TRVGeoid;

namespace {

// Returns a new geoid owned by the caller, or null for an unlisted model; exceptions of the
// constructors pass through.
TRVGeoid* MakeGeoid(int model, const std::string& path) {
    switch (model) {
        case 0:
            // Model 0 is another number for model 1.
            return new kvdgm::KvGeographiclibGeoid(1, path);
        case 1:
        case 2:
            return new kvdgm::KvGeographiclibGeoid(model, path);
        case 3:
        case 4:
            return new kvdgm::KvTarvoGeoid(model, path);
        default:
            return nullptr;
    }
}

}  // namespace

extern "C" {

// Null covers both an unlisted model and a geoid whose construction threw, so the caller can't
// tell the two apart.
KVDGM_API TRVGeoid* kvdgm_GetGeoid(int model, const char* path) {
    try {
        return MakeGeoid(model, path ? path : "");
    } catch (...) {
        return nullptr;
    }
}

KVDGM_API double kvdgm_Geoid_Height(TRVGeoid* geoid, double lat, double lon, int* status,
                                    double* gradNorth, double* gradEast) {
    try {
        if (geoid) return geoid->Height(lat, lon, status, gradNorth, gradEast);
    } catch (...) {
    }
    // A null handle and an exception both end here, with 0 as the height and the low 16 status
    // bits set.
    if (status) *status |= 0xFFFF;
    return 0;
}

KVDGM_API int kvdgm_Geoid_Gradient2Rot(TRVGeoid* geoid, double lat, double lon, double h,
                                       double gradNorth, double gradEast, int flags, double R[9]) {
    // A null handle gives -1 and an exception -2; otherwise the geoid's own result is passed on.
    if (!geoid) return -1;
    try {
        return geoid->Gradient2Rot(lat, lon, h, gradNorth, gradEast, flags, R);
    } catch (...) {
        return -2;
    }
}

KVDGM_API void kvdgm_ReleaseGeoid(TRVGeoid* geoid) {
    try {
        if (geoid) geoid->Release();
    } catch (...) {
    }
}
}
