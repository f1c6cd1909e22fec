#include "tr_veskar_niedersachsen.h"

#include <memory>
#include <new>

#include "dgm_ostav_loading.h"
#include "states_7p.h"
#include "states_dhdn.h"
#include "trafokern/kv_exception.h"

namespace {

const char* const kAcceptedCodes[] = {"NISA7P_P53", "NISA7P_P54", "NISA7P_P55", "NISA7P_P56",
                                      "NISA7P_P57"};

// Appends a new state; a failed allocation becomes the state's own text and
// code.
template <class State>
void AppendState(TrVeskarStateList& list, CXGridsDEInitializer* grids, CXPolynomeDE* polynome,
                 const char* message, int code) {
    std::unique_ptr<CTrVeskarState> state;
    try {
        state.reset(new State(grids, polynome));
    } catch (std::bad_alloc&) {
        throw new CXKvException(message, code);
    }
    list.Append(state.get());
    state.release();
}

}  // namespace

CXTrVeskarNiedersachsen::CXTrVeskarNiedersachsen(int heightSystem)
    : CXTrVeskarGermany(heightSystem) {}

bool CXTrVeskarNiedersachsen::IsValidStateCode(wxString code) {
    for (const char* accepted : kAcceptedCodes)
        if (code == accepted) return true;
    return false;
}

bool CXTrVeskarNiedersachsen::IsValidShortCode(wxString shortCode) {
    return shortCode == "NISA7P_P53";
}

bool CXTrVeskarNiedersachsen::IsValidTransformation(wxString mode) {
    return mode.IsSameAs("ETLS", false) || mode.IsSameAs("LSET", false);
}

void CXTrVeskarNiedersachsen::Init() {
    CreateDbRefState();
    CreateEtrs89State();
    CreateStates();
    ReadPatchStates();
    RemoveInvalidStates();
    UpdateStateMap();
}

void CXTrVeskarNiedersachsen::CreateStates() {
    ClearStates();
    AppendState<CTrVeskar_NISA>(m_stateList, m_grids, m_polynome, "not enough memory", 1313);
    AppendState<CTrVeskar_NISA7P>(m_stateList, m_grids, m_polynome, "Not enough memory.", 1325);
    UpdateStateMap();
}

void CXTrVeskarNiedersachsen::RemoveInvalidStates() {
    // A deletion invalidates the walk, so it starts again from the first.
    for (auto node = m_stateList.GetFirst(); node;) {
        CTrVeskarState* state = node->GetData();
        if (IsValidStateCode(state->GetCode())) {
            node = node->GetNext();
            continue;
        }
        m_stateList.DeleteNode(node);
        node = m_stateList.GetFirst();
    }
}

CXTrVeskarNiedersachsenWithDGM::CXTrVeskarNiedersachsenWithDGM(int heightSystem)
    : CXTrVeskarNiedersachsen(heightSystem) {}

CXTrVeskarNiedersachsenWithDGM::~CXTrVeskarNiedersachsenWithDGM() {
    // Without a held instance there is no reference to give back; releasing
    // anyway would take another handle's.
    if (m_dgm) ReleaseOstavDgm(m_dgm);
}

bool CXTrVeskarNiedersachsenWithDGM::GetDgmHeight(DB_koord* point) {
    if (!m_currentState) return false;
    const double xy[2] = {point->x, point->y};
    return m_currentState->GetDgmHeight(xy, &point->z);
}

bool CXTrVeskarNiedersachsenWithDGM::Is2DCompatible() {
    return m_inFormat != 0;
}

void CXTrVeskarNiedersachsenWithDGM::Init() {
    CXTrVeskarNiedersachsen::Init();
    LoadDgm();
    for (auto node = m_stateList.GetFirst(); node; node = node->GetNext())
        node->GetData()->SetDgm(m_dgm);
}

void CXTrVeskarNiedersachsenWithDGM::LoadDgm() {
    veskar::LoadOstavDgm(m_dgm);
}
