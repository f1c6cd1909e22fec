/*
 * Holds the data and resources that describe one coordinate system and manages the lifetime of its
 * correction patch. A patch comes in through SetPatch, directly or by way of LoadPatchDll, and its
 * three components are then kept as references for the getters. For a file patch, LoadPatch must
 * also run so that the data are read. Grids, polynomial and terrain model are plain borrowed
 * pointers that are never deleted here, whereas the sub-state and a library patch are owned.
 * Errors are thrown as pointers to CXKvException, so whoever catches one has to delete it.
 */
#include "tr_veskar_state.h"

#include <wx/log.h>

#include <cstdio>
#include <memory>
#include <new>

#include "trafokern/kv_exception.h"
#include "trafokern/veskar_patch_dll.h"

CTrVeskarState::CTrVeskarState() = default;

// The patch pointer, its components and both patch flags keep their defaults, so two states never
// delete the same library patch. The description is copied whole, though, so GetPatched and
// GetPatchVersion of the copy still report the source's values.
CTrVeskarState::CTrVeskarState(const CTrVeskarState& other)
    : CXCoordSystem(other),
      m_dgm(other.m_dgm),
      m_info(other.m_info),
      m_isDhdn(other.m_isDhdn),
      m_isStn(other.m_isStn),
      m_isBran(other.m_isBran),
      m_is7PState(other.m_is7PState),
      m_isBra7(other.m_isBra7),
      m_polynom(other.m_polynom),
      m_posDiffB(other.m_posDiffB),
      m_posDiffL(other.m_posDiffL),
      m_posDiffH(other.m_posDiffH),
      m_restfehlerB(other.m_restfehlerB),
      m_restfehlerL(other.m_restfehlerL),
      m_restfehlerNNUndulation(other.m_restfehlerNNUndulation),
      m_dbRefGeoid(other.m_dbRefGeoid),
      m_zPatchDhhn92sub(other.m_zPatchDhhn92sub) {
    if (!other.m_7PState) return;
    // The guard matters because the destructor does not run for an object whose constructor
    // throws; a clone held only by m_7PState would then leak.
    std::unique_ptr<CTrVeskarState> sub(other.m_7PState->CloneWithoutPatch());
    // A sub-state is one level deep; a deeper one would be a fault of its own.
    if (sub->m_7PState) {
        wxLogError("VESKAR: BUG, rhs.m_7PState->m_7PState != 0");
        delete sub->m_7PState;
        // Must be cleared, since the destructor of sub deletes this pointer again.
        sub->m_7PState = nullptr;
    }
    m_7PState = sub.release();
}

// Destructors are noexcept by default, so an exception leaving this one would end the process; it
// is reported on stderr instead.
CTrVeskarState::~CTrVeskarState() {
    try {
        delete m_7PState;
        DeleteLibraryPatch();
    } catch (...) {
        std::fputs("ERROR, unexpected exceptionin ~CTrVeskarState\n", stderr);
    }
}

void CTrVeskarState::SetSystems(const char* ellipsoid, const char* projection,
                                const double source[7], const double target[7]) {
    // Both directions share ellipsoid and projection; only the seven parameters differ between
    // them.
    for (CXLuskSysDtm* sys : {GetSysDtmSource(), GetSysDtmTarget()}) {
        sys->SetEllipsoid(ellipsoid);
        sys->SetProjParams(projection, 0, 0);
    }
    GetSysDtmSource()->Set7P(source);
    GetSysDtmTarget()->Set7P(target);
}

void CTrVeskarState::Set7PState(CTrVeskarState* subState) {
    delete m_7PState;
    m_7PState = subState;
}

CTrVeskarState* CTrVeskarState::Get7PState() {
    if (!m_7PState) throw new CXKvException("unexpected exception, Get7PState() impossible", 10);
    return m_7PState;
}

// Replaces the whole description, so values set earlier through the single setters below are lost;
// call it before them.
void CTrVeskarState::SetInfo(const SStateDescription& info) {
    m_info = info;
}

void CTrVeskarState::SetCode(wxString text) {
    m_info.code = text;
}
void CTrVeskarState::SetShortCode(wxString text) {
    m_info.shortCode = text;
}
void CTrVeskarState::SetName(wxString text) {
    m_info.name = text;
}
void CTrVeskarState::SetDatum(wxString text) {
    m_info.datum = text;
}
void CTrVeskarState::SetPositionStatus(wxString text) {
    m_info.positionStatus = text;
}
void CTrVeskarState::SetEpsg(wxString text) {
    m_info.epsg = text;
}
void CTrVeskarState::SetEllipsoid(wxString text) {
    m_info.ellipsoid = text;
}
void CTrVeskarState::SetProjection(wxString text) {
    m_info.projection = text;
}
void CTrVeskarState::SetHeightSystem(wxString text) {
    m_info.heightSystem = text;
}
void CTrVeskarState::SetExtra(wxString text) {
    m_info.extra = text;
}
void CTrVeskarState::SetDescription(wxString text) {
    m_info.description = text;
}
void CTrVeskarState::SetPatched(int patched) {
    m_info.patched = patched;
}
void CTrVeskarState::SetPatchVersion(int version) {
    m_info.patchVersion = version;
}

void CTrVeskarState::DeleteLibraryPatch() {
    // A file patch belongs to the patch directory's cache.
    if (m_patch && m_patch->IsPatchDll()) delete m_patch;
    // Cleared for a file patch too, which is merely let go, so a second call finds nothing to
    // delete.
    m_patch = nullptr;
}

// Needs a non-null m_patch; both callers test for it first.
void CTrVeskarState::TakeComponents() {
    m_xPatch = CXRasterRef::Of(m_patch->GetComponentX());
    m_yPatch = CXRasterRef::Of(m_patch->GetComponentY());
    m_zPatch = CXRasterRef::Of(m_patch->GetComponentZ());
}

void CTrVeskarState::SetPatch(CXVeskarPatchRO* patch) {
    // The references are emptied before the old patch can be deleted, so none is left pointing
    // into it.
    m_xPatch = m_yPatch = m_zPatch = CXRasterRef();
    // Setting the held patch again must not delete it; in that case only its components are
    // fetched anew.
    if (patch != m_patch) DeleteLibraryPatch();
    m_patch = patch;
    if (m_patch) TakeComponents();
}

void CTrVeskarState::SetDgm(CDgm* dgm) {
    m_dgm = dgm;
}

// Only decides whether LoadPatch reads data. Whether the patch is deleted depends on its own
// IsPatchDll, not on this flag.
void CTrVeskarState::SetPatchFromFile(bool fromFile) {
    m_patchFromFile = fromFile;
}

// The height is zeroed first, so it is 0 without a model and also when GetValue throws.
bool CTrVeskarState::GetDgmHeight(const double* xy, double* h) {
    *h = 0;
    if (!m_dgm) return false;
    double first = xy[0], second = xy[1];
    *h = m_dgm->GetValue(first, second);
    return true;
}

bool CTrVeskarState::IsPatchFromFile() {
    return m_patchFromFile;
}

long CTrVeskarState::ReadFilePatch() {
    // The patch reports a file that fails its digests by an exception on
    // the first read and by 0 on every later one: both are a failed read.
    try {
        return m_patch->ReadRasterBin(0);
    } catch (CXKvException* e) {
        delete e;
        return 0;
    }
}

// The loaded flag is set only after a successful read: if the first read yields 0, the result is
// false and the next call tries again, while after a success later calls skip the read. The
// components are fetched again on each successful call with a patch.
bool CTrVeskarState::LoadPatch() {
    if (m_patchFromFile && m_patch && !m_patchLoaded) {
        if (ReadFilePatch() == 0) return false;
        m_patchLoaded = true;
    }
    if (m_patch) TakeComponents();
    return true;
}

bool CTrVeskarState::UnloadPatch() {
    return true;
}

bool CTrVeskarState::LoadPatchDll(wxString libraryName) {
    // A held library patch is dropped before the new one is created, so if Create throws, the
    // state is left without a patch. A held file patch stays, libraryName is then ignored and the
    // result is still true.
    if (m_patch && m_patch->IsPatchDll()) SetPatch(nullptr);
    if (!m_patch) {
        std::unique_ptr<CXVeskarPatchDll> patch(new (std::nothrow) CXVeskarPatchDll());
        if (!patch) throw new CXKvException("not enough memory", 8);
        patch->Create(libraryName);
        SetPatch(patch.release());
    }
    return true;
}

int CTrVeskarState::GetPatched() {
    return m_info.patched;
}

// Works on p in place. Without a polynomial the result is not p->z: a point with z = 50 keeps its
// 50 while 0 is returned.
double CTrVeskarState::GetPolynomHeight(DB_koord* p) {
    if (!m_polynom) return 0;
    m_polynom->TrPunkt(p);
    return p->z;
}

bool CTrVeskarState::IsInside(const double*) {
    return true;
}

// Returns a copy; changing it does not affect the state.
SStateDescription CTrVeskarState::GetInfo() {
    return m_info;
}

wxString CTrVeskarState::GetShortCode() {
    return m_info.shortCode;
}
wxString CTrVeskarState::GetDatum() {
    return m_info.datum;
}
wxString CTrVeskarState::GetPositionStatus() {
    return m_info.positionStatus;
}
wxString CTrVeskarState::GetEpsg() {
    return m_info.epsg;
}
wxString CTrVeskarState::GetEllipsoid() {
    return m_info.ellipsoid;
}
wxString CTrVeskarState::GetProjection() {
    return m_info.projection;
}
wxString CTrVeskarState::GetHeightSystem() {
    return m_info.heightSystem;
}
wxString CTrVeskarState::GetExtra() {
    return m_info.extra;
}
wxString CTrVeskarState::GetDescription() {
    return m_info.description;
}
wxString CTrVeskarState::GetName() {
    return m_info.name;
}
// CXTrVeskarNiedersachsen::RemoveInvalidStates compares this text with its accepted codes and
// deletes the state on a mismatch, so the code has to be set by then.
wxString CTrVeskarState::GetCode() {
    return m_info.code;
}
int CTrVeskarState::GetPatchVersion() {
    return m_info.patchVersion;
}
CXPolynom* CTrVeskarState::GetPolynom() {
    return m_polynom;
}
CXGridsDE* CTrVeskarState::GetRestfehlerB() {
    return m_restfehlerB;
}
CXGridsDE* CTrVeskarState::GetRestfehlerL() {
    return m_restfehlerL;
}
CXGridsDE* CTrVeskarState::GetDbRefGeoid() {
    return m_dbRefGeoid;
}
CXGridsDE* CTrVeskarState::GetRestfehlerNNUndulation() {
    return m_restfehlerNNUndulation;
}
CXGridsDE* CTrVeskarState::GetPosDiffB() {
    return m_posDiffB;
}
CXGridsDE* CTrVeskarState::GetPosDiffL() {
    return m_posDiffL;
}
CXGridsDE* CTrVeskarState::GetPosDiffH() {
    return m_posDiffH;
}
// A pointer obtained here does not follow a later SetPatch or LoadPatchDll; fetch it again after
// either. The same holds for the Y and Z components.
CXRaster* CTrVeskarState::GetXPatch() {
    return m_xPatch.raster;
}
CXRaster* CTrVeskarState::GetYPatch() {
    return m_yPatch.raster;
}
CXRaster* CTrVeskarState::GetZPatch() {
    return m_zPatch.raster;
}
CXGridsDE* CTrVeskarState::GetZPatchDhhn92sub() {
    return m_zPatchDhhn92sub;
}

wxString CTrVeskarState::GetPatchFileName() {
    return m_patch ? m_patch->GetPatchFileName() : wxString();
}
