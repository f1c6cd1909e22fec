// Opening and closing handles.
#include "capi_guard.h"
#include "capi_startup.h"
#include "nh_model.h"
#include "tr_veskar_de.h"
#include "tr_veskar_niedersachsen.h"
#include "veskar/veskar_capi.h"

namespace veskar_capi {

void ThrowNoHandle() {
    throw new CXKvException("Veskar Handle not initialized.", kNoHandle);
}

namespace {

// The creation shared by both variants; on a failure after construction the
// half-built object is returned, and the caller destroys it.
void* CreateHandle(int* status, bool withDgm) {
    if (status == nullptr) {
        LogError("Illegal parameter, ret");
        return nullptr;
    }
    RunStartupOnce();
    *status = 0;
    CXTrVeskarNiedersachsen* object = nullptr;
    *status = Guarded("Exception %s", "Unresolved exception", [&] {
        object = withDgm ? new CXTrVeskarNiedersachsenWithDGM(1) : new CXTrVeskarNiedersachsen(1);
        object->Init();
        if (veskar::NHModel* model = veskar::CreateNHModel(1, nullptr, 1, 0))
            object->SetNHModel(model);
        return 0;
    });
    return object;
}

}  // namespace

}  // namespace veskar_capi

using veskar_capi::Guarded;

extern "C" {

void* VeskarInit(int* status) {
    return veskar_capi::CreateHandle(status, false);
}

void* VeskarInit2DTo3D(int* status) {
    return veskar_capi::CreateHandle(status, true);
}

int VeskarDestroy(void* handle) {
    return Guarded("VeskarDestroy exception %s", "VeskarDestroy unresolved exception", [&] {
        if (handle == nullptr) veskar_capi::ThrowNoHandle();
        auto* object = static_cast<CXTrVeskarGermany*>(handle);
        delete object->GetModeObject();
        delete object;
        return 0;
    });
}

}  // extern "C"
