#include "tr_veskar_niedersachsen.h"

#include <memory>
#include <new>

#include "dgm_ostav_loading.h"
#include "nh_model.h"
#include "point_steps.h"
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

int CXTrVeskarNiedersachsen::TrPointET2LS(const DB_koord* in, DB_koord* out) {
    if (m_inFormat != 0 && in->z < veskar::kNoHeight) return 13;
    return CXTrVeskarGermany::TrPointET2LS(in, out);
}

int CXTrVeskarNiedersachsen::TrPointLS2ET(const DB_koord* in, DB_koord* out) {
    if (m_inFormat == 0) return 24;
    if (in->z < veskar::kNoHeight) return 13;
    return CXTrVeskarGermany::TrPointLS2ET(in, out);
}

int CXTrVeskarNiedersachsen::TrPointET2DB(const DB_koord*, DB_koord*) {
    return 99;
}

int CXTrVeskarNiedersachsen::TrPointDB2LS(const DB_koord*, DB_koord*) {
    return 99;
}

int CXTrVeskarNiedersachsen::TrPointDB2ET(const DB_koord*, DB_koord*) {
    return 99;
}

int CXTrVeskarNiedersachsen::TrPointLS2DB(const DB_koord*, DB_koord*) {
    return 99;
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

bool CXTrVeskarNiedersachsenWithDGM::HasDgm() const {
    return m_currentState && m_currentState->GetDgm();
}

int CXTrVeskarNiedersachsenWithDGM::TrPointET2LS(const DB_koord* in, DB_koord* out) {
    if (!HasDgm()) return 14;
    // Pass 1 turns 50 m of ellipsoidal height into a Landessystem height;
    // pass 2 starts from the ellipsoidal height that belongs to the terrain.
    DB_koord copy = *in;
    copy.z = 50;
    CXKvKoord read;
    if (const int refused = ReadEtrs89Input(&copy, read, out)) return refused;
    // Pass 1 mostly only says where the terrain is asked and what height it
    // gains, so it carries no sigmas. Its record is the caller's after a
    // result other than 100 or a terrain error: then it runs again with them.
    CXKvKoord position = veskar::PositionOnly(read);
    int first = Etrs89ToLand(position, &copy, out);
    const auto keepFirst = [&] {
        if (veskar::CarriesAccuracy(read)) first = Etrs89ToLand(read, &copy, out);
    };
    if (first != 100) {
        keepFirst();
        return first;
    }
    const double h1 = out->z;
    DB_koord terrain = *out;
    terrain.z = 0;
    try {
        GetDgmHeight(&terrain);
    } catch (...) {
        keepFirst();
        throw;
    }
    copy = *in;
    copy.z = 50 - h1 + terrain.z;
    int second = 0;
    if (m_inFormat == 0) {
        // A cartesian point's geographic position depends on its height.
        second = CXTrVeskarGermany::TrPointET2LS(&copy, out);
    } else {
        // Geographic and projected input keep their height through the read:
        // pass 2 is read as pass 1 was, but for the height.
        read.z() = copy.z;
        second = Etrs89ToLand(read, &copy, out);
    }
    GetDgmHeight(out);
    return second;
}

int CXTrVeskarNiedersachsenWithDGM::TrPointLS2ET(const DB_koord* in, DB_koord* out) {
    if (!HasDgm()) return 14;
    try {
        DB_koord copy = *in;
        GetDgmHeight(&copy);
        return CXTrVeskarGermany::TrPointLS2ET(&copy, out);
    } catch (CXKvException* e) {
        const int code = e->GetCode();
        delete e;
        return code;
    }
}
