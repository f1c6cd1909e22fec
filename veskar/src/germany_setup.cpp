// The set-up of one transformation: formats, flags, height models, the
// strip on the systems involved and the choice of the current state.
#include <cfloat>

#include "tr_veskar_germany.h"
#include "trafokern/kv_exception.h"

namespace {

// The modes between DB_REF and ETRS89 alone, which need no Land state.
bool IsFrameOnlyMode(const wxString& mode) {
    // The comparison ignores case, so "etdb" counts as well.
    for (const char* known : {"ETDB", "DBET", "ETDC", "DCET"})
        if (mode.IsSameAs(known, false)) return true;
    return false;
}

}  // namespace

int CXTrVeskarGermany::CheckCoordFormat(int format) {
    if (format < 0 || format > 2) throw new CXKvException("Invalid coordinfmt value.", 1400);
    return format;
}

// Stores the settings before it checks them, so a nonzero return or an exception does not bring
// back the earlier ones. Returns 12 when the geoid model fails, 13 for an unsuitable 2D request,
// or the code of SelectState.
int CXTrVeskarGermany::InitTransformation(wxString land, double height, int strip, bool twoD,
                                          int ld, int heightFlags, int autoStateId, int inFormat,
                                          int outFormat, bool sevenParameters, int dc) {
    m_strip = strip;
    // Strip 0 forces nothing: the strip then follows from the longitude of each point.
    m_forceStrip = strip != 0 ? 1 : 0;

    m_defaultHeight = height;
    // A height at or below kNoHeight asks for the model without a default height. If the wanted
    // model is absent, the one in use stays.
    veskar::NHModel* model = height <= veskar::kNoHeight ? m_noHeightModel : m_defaultModel;
    if (model) m_heightModel = model;

    m_2D = twoD;
    m_7P = sevenParameters;
    m_dc = dc;
    m_ld = ld;
    // Bit 0 asks for DHHN92 heights on output, bit 1 announces them on input: 2 sets only the
    // input flag, 3 sets both.
    m_dhhn92 = heightFlags & 1;
    m_dhhn92Input = (heightFlags >> 1) & 1;
    m_autoStateId = autoStateId;

    m_inFormat = CheckCoordFormat(inFormat);
    m_outFormat = CheckCoordFormat(outFormat);

    if (dc == 1) {
        int status = -99;
        m_geoidModel = veskar::CreateGeoidModel(1, "", &status);
        if (!m_geoidModel || status != 0) return 12;
    }
    if (!Is2DCompatible()) return 13;
    if (IsFrameOnlyMode(m_transformation)) {
        SetFrameStrips();
        return 0;
    }
    // AUTO selects nothing here and leaves the current state as it was.
    if (land.IsSameAs("AUTO", false)) return 0;
    return SelectState(land);
}

// Finds the state by its code in upper case. An unknown or invalid code clears the current state,
// so later points are refused with 6 instead of using the previous state.
int CXTrVeskarGermany::SelectState(wxString code) {
    const wxString upper = code.Upper();
    const auto found = m_stateMap.find(upper);
    if (found == m_stateMap.end() || !IsValidStateCode(upper)) {
        m_currentState = nullptr;
        return 6;
    }
    CTrVeskarState* state = found->second;
    // Choosing the current state again skips the patch loading but still renews the strips below,
    // which may have changed.
    if (state != m_currentState) {
        if (m_currentState) m_currentState->UnloadPatch();
        if (!state->LoadPatch()) return 12;
        m_currentState = state;
    }
    SetStateStrip(m_currentState);
    SetFrameStrips();
    return 0;
}

void CXTrVeskarGermany::SetStateStrip(CTrVeskarState* state) {
    state->GetSysDtmSource()->SetStrip(m_strip, m_forceStrip);
    state->GetSysDtmTarget()->SetStrip(m_strip, m_forceStrip);
}

void CXTrVeskarGermany::SetFrameStrips() {
    // The frames exist only after Init.
    if (!m_dbRefState || !m_etrs89State) return;
    m_dbRefState->GetSysDtmSource()->SetStrip(m_strip, m_forceStrip);
    m_dbRefState->GetSysDtmTarget()->SetStrip(m_strip);
    SetStateStrip(m_etrs89State.get());
}

// Sets neutral outputs before it throws, so a caller that catches the exception reads no old
// values.
int CXTrVeskarGermany::AutoState(bool, const DB_koord*, char* landCode, int landCodeSize,
                                 int* landNumber, int* subNumber, double* value) {
    // Callers may leave out any output.
    if (landCode && landCodeSize > 0) landCode[0] = '\0';
    if (landNumber) *landNumber = 0;
    if (subNumber) *subNumber = 0;
    if (value) *value = DBL_MAX;
    throw new CXKvException("AutoState function not initialized.", 994);
}
