// C exports of the terrain models: no exception leaves them.
#include "kvdgm/kvdgm_dgm.h"
#include "kvdgm_base.h"

using kvdgm::TRVDGM;

extern "C" {

KVDGM_API TRVDGM* kvdgm_GetDGM(int model, const char* path) {
    try {
        // A null path becomes an empty one, which stands for the default tile directory.
        return new kvdgm::KvDgmBase(model, path ? path : "");
    } catch (...) {
        return nullptr;
    }
}

KVDGM_API double kvdgm_DGM_Height(TRVDGM* dgm, double lat, double lon, int* status, double* grad1,
                                  double* grad2) {
    try {
        if (dgm) return dgm->Height(lat, lon, status, grad1, grad2);
    } catch (...) {
    }
    // Reached for a null handle as well as after an exception. The low 16 bits are OR-ed in, so
    // this 0 can be told from a height of 0.
    if (status) *status |= 0xFFFF;
    return 0;
}

KVDGM_API void kvdgm_ReleaseDGM(TRVDGM* dgm) {
    try {
        if (dgm) dgm->Release();
    } catch (...) {
    }
}
}
