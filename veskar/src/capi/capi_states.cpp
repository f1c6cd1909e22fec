// The Länder and patches of a handle.
#include "capi_guard.h"
#include "capi_records.h"
#include "tr_veskar_germany.h"
#include "veskar/veskar_capi.h"

namespace veskar_capi {
namespace {

CXTrVeskarGermany& Object(void* handle) {
    if (handle == nullptr) ThrowNoHandle();
    return *static_cast<CXTrVeskarGermany*>(handle);
}

[[noreturn]] void ThrowNullArgument() {
    throw new CXKvException("NULL pointer argument.", kNoHandle);
}

// Fills one record per listed state, never more than the count the caller
// sized its records by (after a duplicate code the map is shorter than the
// list).
template <class Record>
int FillRecords(void* handle, Record* records) {
    CXTrVeskarGermany& object = Object(handle);
    if (records == nullptr) ThrowNullArgument();
    const unsigned count = object.GetNStates();
    unsigned i = 0;
    for (CTrVeskarState* state : *object.GetStateList()) {
        if (i == count) break;
        FillRecord(*state, records[i++]);
    }
    return 0;
}

}  // namespace
}  // namespace veskar_capi

using veskar_capi::Guarded;
using veskar_capi::Object;

extern "C" {

int GetNPossibleStates(void* handle, unsigned* count) {
    return Guarded("GetNPossibleStates exception %s", "GetNPossibleStates unresolved exception",
                   [&] {
                       CXTrVeskarGermany& object = Object(handle);
                       if (count == nullptr) veskar_capi::ThrowNullArgument();
                       *count = object.GetNStates();
                       return 0;
                   });
}

int GetPossibleStates(void* handle, SStateInfo* records) {
    return Guarded("GetPossibleStates exception %s", "GetPossibleStates unresolved exception",
                   [&] { return veskar_capi::FillRecords(handle, records); });
}

int GetPossibleStatesEx(void* handle, SStateInfoEx* records) {
    return Guarded("GetPossibleStatesEx exception %s", "GetPossibleStatesEx unresolved exception",
                   [&] { return veskar_capi::FillRecords(handle, records); });
}

int GetPossibleStatesEx2(void* handle, SStateInfoEx2* records) {
    return Guarded("GetPossibleStatesEx2 exception %s", "GetPossibleStatesEx2 unresolved exception",
                   [&] { return veskar_capi::FillRecords(handle, records); });
}

int VeskarGiveOverViewStates(void* handle) {
    return Guarded("Exception %s", "Unresolved exception", [&] {
        Object(handle).GiveOverViewStates();
        return 0;
    });
}

int GetPatchVersion(void* handle, const char* code) {
    int version = -1;
    bool answered = false;
    const int failure =
        Guarded("GetPatchVersion() exception %s", "GetPatchVersion() unresolved exception", [&] {
            CXTrVeskarGermany& object = Object(handle);
            CTrVeskarState* state =
                code == nullptr ? nullptr : object.FindState(wxString::FromUTF8(code));
            if (state != nullptr) version = state->GetPatchVersion();
            answered = true;
            return 0;
        });
    // A failure's positive code is negated, so it cannot pass for a version.
    if (answered) return version;
    return failure > 0 ? -failure : failure;
}

}  // extern "C"
