// Building the states of the transformation object: the frames, the Land
// states, the patch-library states and the patched states of the patch
// directory, and the map from code to state.
#include <cstdio>
#include <memory>
#include <new>

#include "states_bran.h"
#include "states_dhdn.h"
#include "states_patchlib.h"
#include "states_stn.h"
#include "tr_veskar_germany.h"
#include "trafokern/kv_exception.h"

namespace {

using StateMaker = CTrVeskarState* (*)(CXGridsDEInitializer*, CXPolynomeDE*);

// Gives each state class a plain function of one common type, so that the tables below can hold
// them.
template <class State>
CTrVeskarState* Make(CXGridsDEInitializer* grids, CXPolynomeDE* polynome) {
    return new State(grids, polynome);
}

// A state class and the code that reports it could not be made.
struct StateEntry {
    StateMaker make;
    int code;
};

// The order of the rows does not matter, since UpdateStateMap sorts the list; the code tells which
// class ran out of memory.
const StateEntry kLandStates[] = {
    {Make<CTrVeskar_BAWU>, 1306},   {Make<CTrVeskar_BAYE>, 1307}, {Make<CTrVeskar_BERL>, 1308},
    {Make<CTrVeskar_BERS>, 1309},   {Make<CTrVeskar_BRAN>, 1322}, {Make<CTrVeskar_BRAO>, 1323},
    {Make<CTrVeskar_BRA7>, 1324},   {Make<CTrVeskar_BREM>, 1310}, {Make<CTrVeskar_HAMB>, 1311},
    {Make<CTrVeskar_HESS>, 1312},   {Make<CTrVeskar_MEVO>, 1320}, {Make<CTrVeskar_NISA>, 1313},
    {Make<CTrVeskar_NISA7P>, 1325}, {Make<CTrVeskar_NOWE>, 1314}, {Make<CTrVeskar_REPF>, 1315},
    {Make<CTrVeskar_SAAN>, 1321},   {Make<CTrVeskar_SAAR>, 1316}, {Make<CTrVeskar_SACH>, 1317},
    {Make<CTrVeskar_SLHO>, 1318},   {Make<CTrVeskar_THUE>, 1319},
};

// Init does not build these; they join the list only through CreatePatchDllStates.
const StateEntry kPatchLibraryStates[] = {
    {Make<CTrVeskar_DDOR>, 1329}, {Make<CTrVeskar_D001>, 1326}, {Make<CTrVeskar_D002>, 1327},
    {Make<CTrVeskar_D003>, 1328}, {Make<CTrVeskar_HAN1>, 1330}, {Make<CTrVeskar_HAN2>, 1331},
    {Make<CTrVeskar_NI01>, 1332}, {Make<CTrVeskar_NI02>, 1333}, {Make<CTrVeskar_NI03>, 1334},
};

// A failed allocation while a state is built becomes the state's code.
template <class Make>
auto Create(int code, Make make) {
    // Only a failed allocation is translated; other exceptions pass through. The exception is
    // thrown as a pointer, so whoever catches it has to delete it.
    try {
        return make();
    } catch (std::bad_alloc&) {
        throw new CXKvException("Not enough memory.", code);
    }
}

template <std::size_t N>
void AppendStates(TrVeskarStateList& list, const StateEntry (&table)[N],
                  CXGridsDEInitializer* grids, CXPolynomeDE* polynome) {
    for (const StateEntry& entry : table) {
        // The pointer owns the state until Append has returned, so an exception from Append does
        // not leak it; release then leaves it to the list.
        std::unique_ptr<CTrVeskarState> state(
            Create(entry.code, [&] { return entry.make(grids, polynome); }));
        list.Append(state.get());
        state.release();
    }
}

// Byte-wise, case-sensitive; a prefix sorts first.
int CompareCodes(const CTrVeskarState** first, const CTrVeskarState** second) {
    // GetCode is not const.
    return const_cast<CTrVeskarState*>(*first)->GetCode().compare(
        const_cast<CTrVeskarState*>(*second)->GetCode());
}

}  // namespace

// The order matters: LoadPatches looks up its base states in the map that CreateStates fills.
void CXTrVeskarGermany::Init() {
    CreateDbRefState();
    CreateEtrs89State();
    CreateStates();
    LoadPatches();
}

void CXTrVeskarGermany::CreateDbRefState() {
    // The old state goes first, so if Create throws, the pointer is null and SetFrameStrips
    // returns early instead of using a stale frame.
    m_dbRefState.reset();
    m_dbRefState.reset(Create(1304, [&] { return new CTrVeskar_DB_REF(m_grids); }));
}

void CXTrVeskarGermany::CreateEtrs89State() {
    m_etrs89State.reset();
    m_etrs89State.reset(Create(1305, [] { return new CTrVeskar_ETRF89(); }));
}

void CXTrVeskarGermany::CreateStates() {
    ClearStates();
    AppendStates(m_stateList, kLandStates, m_grids, m_polynome);
    UpdateStateMap();
}

// Does not touch the map, so these states cannot be found by code until UpdateStateMap has run.
void CXTrVeskarGermany::CreatePatchDllStates() {
    AppendStates(m_stateList, kPatchLibraryStates, m_grids, m_polynome);
}

// Needs a list freshly built by CreateStates: the codes of an earlier load would still be in the
// map, and ReadPatchStates would throw on them.
void CXTrVeskarGermany::LoadPatches() {
    ReadPatchStates();
    UpdateStateMap();
}

void CXTrVeskarGermany::ClearStates() {
    // The map and the current state would otherwise name deleted states
    // when a later step of the rebuild throws.
    m_stateMap.clear();
    m_currentState = nullptr;
    m_stateList.Clear();
}

// Sorts the list and rebuilds the map from it. The map only points to the states and the list
// keeps them, so this has to run after states are added. Two states with one code throw 1335.
void CXTrVeskarGermany::UpdateStateMap() {
    m_stateMap.clear();
    m_stateList.Sort(CompareCodes);
    if (m_verbose > 1) std::fprintf(stderr, "Update State Map\n");
    int number = 1;
    for (CTrVeskarState* state : m_stateList) {
        const wxString code = state->GetCode();
        if (m_stateMap.count(code))
            throw new CXKvException("State " + code + " already exists.", 1335);
        if (m_verbose > 1)
            std::fprintf(stderr, "% 2i: %s %s\n", number, static_cast<const char*>(code.utf8_str()),
                         static_cast<const char*>(state->GetName().utf8_str()));
        m_stateMap[code] = state;
        ++number;
    }
}

// Makes one new state for each patch whose ID names a known state: a clone of that state, with the
// patch attached and the patch's name as its code.
void CXTrVeskarGermany::ReadPatchStates() {
    m_patchFiles.reset();
    m_patchFiles.reset(Create(1303, [] { return new CVeskarPatchFiles(); }));
    if (m_verbose & 8) m_patchFiles->SetVerbose(1);
    m_patchFiles->ReadAllPatches(1);

    // The map does not change during this loop, so a patch cannot build on a state added by
    // another patch of the same run. Two patches of one name pass here and are caught when
    // UpdateStateMap rebuilds the map.
    for (CXVeskarPatchRO* patch : *m_patchFiles->GetPatches()) {
        const wxString patchID = patch->GetPatchID();
        const auto found = m_stateMap.find(patchID);
        if (found == m_stateMap.end()) {
            // A patch without a base state is skipped, with a message at most, so one stray file
            // does not stop the others from loading.
            if (m_verbose)
                std::fprintf(stderr, "State %s was not found.\n",
                             static_cast<const char*>(patchID.utf8_str()));
            continue;
        }
        CTrVeskarState* base = found->second;
        // A state that already has a patch cannot serve as a base, so corrections are not stacked.
        if (base->GetXPatch() || base->GetYPatch() || base->GetZPatch())
            throw new CXKvException("State is a patched state.", 1325);
        const wxString code = patch->GetPatchName();
        if (m_stateMap.count(code)) throw new CXKvException("State or patch already exists.", 1304);

        std::unique_ptr<CTrVeskarState> clone;
        // Whatever goes wrong in cloning ends in the one exception below. A CXKvException arrives
        // as a pointer and is deleted here, or it would leak.
        try {
            clone.reset(base->CloneWithoutPatch());
        } catch (CXKvException* e) {
            delete e;
            clone.reset();
        } catch (...) {
            clone.reset();
        }
        if (!clone) throw new CXKvException("Not enough memory. CloneWithoutPatch()", 1306);

        // The header's texts are read within their fields: a file need not
        // end them with a zero byte.
        const SVeskarPatch& header = *patch->GetVeskarPatchStruct();
        const wxString name = HeaderText(header.Name);
        const wxString datum = HeaderText(header.Datum);
        const wxString ellipsoid = HeaderText(header.Ellipsoid);
        const wxString projection = HeaderText(header.Project);
        const std::uint32_t version = header.PatchVersion;
        clone->SetPatchFromFile(true);
        clone->SetPatch(patch);
        clone->SetCode(code);
        clone->SetShortCode(code);
        clone->SetName(name);
        // An empty datum, ellipsoid or projection in the header keeps what the clone took from its
        // base; the other texts replace the base's even when empty.
        if (!datum.empty()) clone->SetDatum(datum);
        clone->SetPositionStatus(HeaderText(header.Lagestatus));
        clone->SetEpsg(HeaderText(header.EPSGCode));
        if (!ellipsoid.empty()) clone->SetEllipsoid(ellipsoid);
        if (!projection.empty()) clone->SetProjection(projection);
        clone->SetHeightSystem(HeaderText(header.Heightsystem));
        clone->SetDescription(name);
        clone->SetPatchVersion(static_cast<int>(version));
        clone->SetPatched(1);

        // As in AppendStates, the clone is released only once the list has it; the raw pointer
        // then serves the message.
        m_stateList.Append(clone.get());
        CTrVeskarState* appended = clone.release();
        if (m_verbose)
            std::fprintf(stderr, "Patch %s was found.\n",
                         static_cast<const char*>(appended->GetCode().utf8_str()));
    }
}
