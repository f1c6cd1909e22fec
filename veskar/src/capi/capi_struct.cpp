// Setting up a handle for one transformation and transforming single points.
#include <cstring>
#include <memory>

#include "capi_guard.h"
#include "tr_veskar_de.h"
#include "tr_veskar_germany.h"
#include "veskar/veskar_capi.h"

namespace veskar_capi {

namespace {

constexpr int kSuccess = 100;

struct Formats {
    int in = 2;
    int out = 2;
    int heightFlags = 0;
};

// The ETRS89 side (compared case-sensitively) takes the format of the type
// (0 geographic, 1 cartesian, others as they are); the other side is always
// projected.
Formats DeriveFormats(int type, const char* mode) {
    const int etrs89 = type == 0 ? 1 : type == 1 ? 0 : type;
    Formats f;
    if (type == 3) f.heightFlags = 1;
    if (mode == nullptr) return f;
    const size_t length = std::strlen(mode);
    if (length >= 2 && std::strncmp(mode, "ET", 2) == 0)
        f.in = etrs89;
    else if (length >= 2 && std::strncmp(mode + length - 2, "ET", 2) == 0)
        f.out = etrs89;
    return f;
}

bool IsLandFrame(const wxString& frame) {
    const wxString upper = frame.Upper();
    return upper == "LS" || upper == "LD" || upper == "DB" || upper == "DC";
}

[[noreturn]] void Fail(const wxString& message, int code) {
    throw new CXKvException(message, code);
}

void DropMode(CXTrVeskarGermany* object) {
    delete object->GetModeObject();
    object->SetModeObject(nullptr);
}

wxString Quoted(const wxString& text) {
    return "\"" + text + "\"";
}

// The set-up; every failure leaves the handle without mode.
int AutoInit(void* handle, const char* land, const char* mode, double height, int strip,
             int autoStateId, const Formats& f) {
    return Guarded(
        "VeskarStructAutoInit exception %s", "VeskarStructAutoInit unresolved exception", [&] {
            if (handle == nullptr) ThrowNoHandle();
            auto* object = static_cast<CXTrVeskarGermany*>(handle);
            try {
                if (mode == nullptr) Fail("No transformation specified.", 7);
                const wxString code = wxString::FromUTF8(mode);
                const bool sevenParameters = object->Get7P();
                // Negative formats are the transformation object's to refuse (1400).
                if (f.in > 2 || f.out > 2)
                    Fail("Parameterwert fuer coordinfmt oder coordoutfmt ungueltig.", 24);
                if (IsLandFrame(code.Left(2)) && f.in == 0)
                    Fail("XYZ coordinfmt fuer Landessystem nicht erlaubt.", 24);
                if (IsLandFrame(code.Right(2)) && f.out == 0)
                    Fail("XYZ coordoutfmt fuer Landessystem nicht erlaubt.", 24);
                if (!object->IsValidTransformation(code))
                    Fail("Invalid Transformation: " + Quoted(code), 7);
                DropMode(object);
                veskar::ModeChoice choice = veskar::CreateModeObject(code, object);
                if (!choice.mode) Fail("Invalid transformation: " + Quoted(code), 7);
                object->SetTransformation(code);
                object->SetModeObject(choice.mode.release());
                const wxString landCode = land == nullptr ? wxString() : wxString::FromUTF8(land);
                const int result = object->InitTransformation(
                    landCode, height, strip, object->Get2D(), choice.ld, f.heightFlags, autoStateId,
                    f.in, f.out, sevenParameters, choice.dc);
                if (result == 0) return 0;
                if (result == 6) Fail("Invalid state parameter: " + Quoted(landCode), 6);
                if (result == 12) Fail("Init of transformation failed.", 12);
                if (result == 13)
                    Fail("Choosen transformation " + Quoted(code) + " and 2D not compatible.", 13);
                Fail("Unhandeled failure.", kUnforeseen);
            } catch (...) {
                DropMode(object);
                throw;
            }
        });
}

// The point call; in is copied first so that in and out may be one record.
int AutoEx2(void* handle, const DB_koord* in, DB_koord* out) {
    const DB_koord input = in != nullptr ? *in : DB_koord{};
    if (out != nullptr) std::memset(out, 0, sizeof *out);
    if (handle == nullptr) {
        LogError("ERROR: Veskar Handle not initialized.");
        return kNoHandle;
    }
    if (in == nullptr) {
        LogError("ERROR: VeskarStructAutoEx2 called with NULL pointer (in) !");
        return kNoHandle;
    }
    if (out == nullptr) return kNoHandle;
    try {
        CXTrVeskarDE* mode = static_cast<CXTrVeskarGermany*>(handle)->GetModeObject();
        if (mode == nullptr) throw new CXKvException("VeskarStruct was not initialized.", 5);
        const int result = mode->TransformPoint(&input, out);
        return result == kSuccess ? 0 : result;
    } catch (CXKvException* e) {
        const int code = e->GetCode();
        delete e;
        return code;
    } catch (...) {
        return kUnforeseen;
    }
}

}  // namespace

}  // namespace veskar_capi

using veskar_capi::Guarded;

extern "C" {

int VeskarStructInit(void* handle, const char* land, const char* mode, int type, int /*reserved1*/,
                     double height, int /*reserved2*/, int strip) {
    return veskar_capi::AutoInit(handle, land, mode, height, strip, 0,
                                 veskar_capi::DeriveFormats(type, mode));
}

int VeskarStructEx2(void* handle, const DB_koord* in, DB_koord* out) {
    return veskar_capi::AutoEx2(handle, in, out);
}

int VeskarStructEx(void* handle, const char* land, const char* mode, int type, int reserved1,
                   double height, const DB_koord* in, DB_koord* out, int reserved2, int strip) {
    return Guarded("exception %s", "unresolved exception", [&] {
        const int result =
            VeskarStructInit(handle, land, mode, type, reserved1, height, reserved2, strip);
        return result != 0 ? result : veskar_capi::AutoEx2(handle, in, out);
    });
}

int VeskarStruct(void* handle, const char* land, const char* mode, int type, int reserved1,
                 double height, const DB_koord* in, DB_koord* out) {
    return Guarded("exception %s", "unresolved exception", [&] {
        return VeskarStructEx(handle, land, mode, type, reserved1, height, in, out, 1, 0);
    });
}

}  // extern "C"
