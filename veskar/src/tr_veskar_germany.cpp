// Construction of the transformation object, its lookups of states and
// mode codes, and the overview of its states.
#include "tr_veskar_germany.h"

#include <cstdio>

#include "shared_grids.h"
#include "trafokern/kv_exception.h"
#include "trafokern/point_line_writer.h"

CXTrVeskarGermany::CXTrVeskarGermany(int heightSystem) {
    // Tested before the grids are loaded, so a refused height system costs no loading.
    if (heightSystem == 0) throw new CXKvException("Old DBREF height system not supported !", 1338);
    try {
        veskar::InitializeSharedGrids();
    } catch (CXKvException*) {
        // Has to stand before the catch-all, which would otherwise replace the original error code
        // with 1339.
        throw;
    } catch (...) {
        throw new CXKvException("Initialization of DBREF system failed !", 1339);
    }
    m_grids = &veskar::SharedGridInitializer();
    m_polynome = &veskar::SharedPolynomials();
    m_noHeightModel = veskar::DefaultNHModel();
    m_defaultModel = veskar::DefaultNHModel();
    // From here on the list owns its states, and clearing it deletes them. The map and
    // m_currentState merely point at the same objects, so they must be emptied along with it.
    m_stateList.DeleteContents(true);
}

CXTrVeskarGermany::~CXTrVeskarGermany() {
    m_dbRefState.reset();
    m_etrs89State.reset();
    m_stateList.Clear();
    m_stateMap.clear();
    // Released last, so that the patch files outlive every state while it is being deleted.
    m_patchFiles.reset();
}

bool CXTrVeskarGermany::Get2D() {
    return m_2D;
}

bool CXTrVeskarGermany::GetDgmHeight(DB_koord*) {
    return false;
}

bool CXTrVeskarGermany::Is2DCompatible() {
    // Cartesian X, Y and Z all depend on the height, so they cannot carry a purely two-dimensional
    // point. With the 2D flag, input 2 and output 1 pass, input 2 and output 0 fail.
    return !m_2D || (m_inFormat != 0 && m_outFormat != 0);
}

void CXTrVeskarGermany::Set2D(bool twoD) {
    m_2D = twoD;
}

bool CXTrVeskarGermany::IsValidStateCode(wxString code) {
    // AUTO passes without a state behind it, so true does not promise that FindState returns one.
    if (code.IsSameAs("AUTO", false)) return true;
    for (CTrVeskarState* state : m_stateList)
        if (state->GetCode() == code) return true;
    return false;
}

bool CXTrVeskarGermany::IsValidShortCode(wxString shortCode) {
    for (CTrVeskarState* state : m_stateList)
        if (state->GetShortCode() == shortCode) return true;
    return false;
}

CTrVeskarState* CXTrVeskarGermany::FindState(wxString code) {
    // Searches the map, not the list: a state appended to the list is found only once
    // UpdateStateMap has run.
    const auto found = m_stateMap.find(code.Upper());
    return found == m_stateMap.end() ? nullptr : found->second;
}

TrVeskarStateList* CXTrVeskarGermany::GetStateList() {
    return &m_stateList;
}

CTrVeskarState* CXTrVeskarGermany::GetEtrs89State() {
    return m_etrs89State.get();
}

int CXTrVeskarGermany::GetDhhn92Flag() {
    return m_dhhn92;
}

bool CXTrVeskarGermany::SetStrip(int strip) {
    m_strip = strip;
    // Any non-zero number counts as forced: strip 3 stores 3 and 1, strip 0 stores 0 and 0.
    m_forceStrip = strip != 0 ? 1 : 0;
    return m_forceStrip != 0;
}

void CXTrVeskarGermany::GiveOverViewStates() {
    std::printf("Verfuegbare Laender:\n");
    std::printf("%3s %10s %s\n", "NR", "ID", "NAME");
    int row = 0;
    for (CTrVeskarState* state : m_stateList) {
        const wxString code = state->GetCode();
        if (!IsValidStateCode(code)) continue;
        // The UTF-8 buffers are temporaries that live until this statement ends, so they are made
        // inside the call. The row number grows for printed states only and thus runs from 000
        // without gaps.
        std::printf("%03d %10s %s\n", row++, static_cast<const char*>(code.utf8_str()),
                    static_cast<const char*>(state->GetDescription().utf8_str()));
    }
    std::fflush(stdout);
}

void CXTrVeskarGermany::WritePoint(CXKvPoint* point, wxTextOutputStream* stream) {
    if (m_outFormat == 1)
        WritePointLLh(point, stream);
    else
        WritePointSol(point, stream);
}

void CXTrVeskarGermany::WritePoint(const CXKvPoint& point, trafokern::PointLineWriter& writer) {
    // Keeps to the same test as the stream form, so that both ways of writing give the same kind
    // of line.
    if (m_outFormat == 1)
        writer.WriteLLh(point);
    else
        writer.WriteSol(point);
}

void CXTrVeskarGermany::WritePointLLh(CXKvPoint* point, wxTextOutputStream* stream) {
    point->PunktOutLLh(*stream);
}

void CXTrVeskarGermany::WritePointSol(CXKvPoint* point, wxTextOutputStream* stream) {
    point->PunktOutSol(*stream);
}

unsigned int CXTrVeskarGermany::GetNStates() {
    return static_cast<unsigned int>(m_stateMap.size());
}

bool CXTrVeskarGermany::IsValidTransformation(wxString mode) {
    // The same twelve codes as in the table behind CreateModeObject. A code added here alone would
    // be accepted but get no mode object.
    static const char* const kModes[] = {"ETLS", "ETDB", "ETDC", "DBLS", "DBET", "DCET",
                                         "LSET", "LSDB", "ETLD", "DBLD", "LDET", "LDDB"};
    for (const char* known : kModes)
        if (mode.IsSameAs(known, false)) return true;
    return false;
}

TrVeskarStateMap CXTrVeskarGermany::GetStateMap() {
    // The caller gets a copy of the map, but its pointers still lead to the listed states and
    // dangle once those are deleted.
    return m_stateMap;
}

bool CXTrVeskarGermany::Set7P(bool sevenParameters) {
    // The old value is handed back so that a caller can switch temporarily and restore it.
    const bool previous = m_7P;
    m_7P = sevenParameters;
    return previous;
}

bool CXTrVeskarGermany::Get7P() {
    return m_7P;
}

void CXTrVeskarGermany::SetVerbose(int level) {
    m_verbose = level;
}

int CXTrVeskarGermany::GetVerbose() {
    return m_verbose;
}

double CXTrVeskarGermany::GetEastingOffset() {
    // The first two letters name the source: LSET and LDDB qualify, ETLS does not. The offset
    // restores the leading digit of the zone, so easting 3400000 becomes 33400000.
    const bool fromLandessystem =
        m_transformation.StartsWith("LS") || m_transformation.StartsWith("LD");
    if (m_currentState && m_currentState->GetCode().IsSameAs("BRA7", false) && fromLandessystem)
        return 30000000;
    return 0;
}

void CXTrVeskarGermany::SetTransformation(wxString code) {
    m_transformation = code;
}

void CXTrVeskarGermany::SetNHModel(veskar::NHModel* model) {
    m_noHeightModel = model;
}
