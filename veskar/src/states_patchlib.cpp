/*
 * Builds the states whose patch lives in a separate library. A macro generates for each a
 * constructor that lays its own texts and patched value over those of the base Land, and a
 * LoadPatch that hands the library name to one shared loader. That loader logs a failing load and
 * passes the exception on.
 */
#include "states_patchlib.h"

#include <wx/log.h>

#include "trafokern/kv_exception.h"

namespace {

// The texts of a patch-library state over those of its Land (UTF-8).
void SetPatchLibTexts(CTrVeskarState& state, const char* code, const char* name,
                      const char* description, const char* year, int patched) {
    // The code serves as short code too, and datum, ellipsoid and projection are fixed here: a
    // state based on Nordrhein-Westfalen shows DHDN in place of NETZ77.
    SetLandTexts(state, {code, code, name, "DHDN", "", "BESSEL", "GK", "", year, description});
    state.SetPatched(patched);
}

bool LoadLibraryPatch(CTrVeskarState& state, const wxString& library) {
    try {
        return state.LoadPatchDll(library);
    } catch (CXKvException* e) {
        wxLogError("error %s while init %s", e->GetErrorText(), library);
        // Rethrows the same pointer, so the exception object must not be deleted here; the
        // receiver still reads it.
        throw;
    }
}

}  // namespace

// After CODE and LIBRARY come name, description, year and the value for SetPatched. #CODE makes
// the state's code from the token that also names its class, so the two cannot differ.
#define VESKAR_PATCHLIB_STATE(CODE, LIBRARY, ...)                                           \
    CTrVeskar_##CODE::CTrVeskar_##CODE(CXGridsDEInitializer* grids, CXPolynomeDE* polynome) \
        : CTrVeskarStateCloneable(grids, polynome) {                                        \
        SetPatchLibTexts(*this, #CODE, __VA_ARGS__);                                        \
    }                                                                                       \
    bool CTrVeskar_##CODE::LoadPatch() {                                                    \
        return LoadLibraryPatch(*this, LIBRARY);                                            \
    }

// clang-format off
VESKAR_PATCHLIB_STATE(DDOR, "patchddorf", "Duesseldorf", "Duesseldorf, Patch", "2010", 2)
VESKAR_PATCHLIB_STATE(D001, "patch_D001", "D\xc3\xbcsseldorf", "D\xc3\xbcsseldorf, Patch D001", "", 2)
VESKAR_PATCHLIB_STATE(D002, "patch_D002", "D\xc3\xbcsseldorf", "D\xc3\xbcsseldorf, Patch D002", "", 2)
VESKAR_PATCHLIB_STATE(D003, "patch_D003", "D\xc3\xbcsseldorf", "D\xc3\xbcsseldorf, Patch D003", "", 2)
VESKAR_PATCHLIB_STATE(HAN1, "patch_HAN1", "Hannover", "Hannover, Patch HAN1", "", 0)
VESKAR_PATCHLIB_STATE(HAN2, "patch_HAN2", "Hannover", "Hannover, Patch HAN2", "", 0)
VESKAR_PATCHLIB_STATE(NI01, "patch_NI01", "Niedersachsen", "Niedersachsen, Patch NI01", "", 0)
VESKAR_PATCHLIB_STATE(NI02, "patch_NI02", "Niedersachsen", "Niedersachsen, Patch NI02", "", 0)
VESKAR_PATCHLIB_STATE(NI03, "patch_NI03", "Niedersachsen", "Niedersachsen, Patch NI03", "", 0)
// clang-format on
