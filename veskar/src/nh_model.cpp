/*
 * Sets up the coordinate systems that height models share and answers queries for the model
 * without terrain data. A query first tests the caller's height and hands it back when it is
 * present. Otherwise the point is projected and the state's polynomial evaluated, or a fixed
 * height is used. Construction ends in the family registry, under one lock for all models.
 */
#include "nh_model.h"

#include <mutex>

#include "states_7p.h"
#include "trafokern/kv_exception.h"

namespace veskar {
namespace {

// A function-local static, because the default model is built during static initialisation and
// needs the mutex then. It is not recursive: an open function that builds another model would
// deadlock.
std::mutex& ConstructionLock() {
    static std::mutex lock;
    return lock;
}

void SetUp(CXLuskSysDtm& sys, const char* ellipsoid, const char* projection, long strip,
           const double* parameters) {
    sys.SetEllipsoid(ellipsoid);
    if (projection) sys.SetProjParams(projection, strip, 1);
    if (parameters) sys.Set7P(parameters);
}

// Strictly below: -1e9 is missing, while 0 and -999999998.9999 itself are heights.
bool Missing(double height) {
    return height < kNoHeight;
}

}  // namespace

NHModel::NHModel(const NHModelParams& params) : m_params(params) {
    SetUp(m_wgs84, "WGS84", nullptr, 0, nullptr);
    SetUp(m_utm, "WGS84", "UTM", 32, nullptr);
    SetUp(m_bessel, "BESSEL", "GK", 3, kDhdn7P.source);
    SetUp(m_krassowski, "KRASSOWSKI", "GK", 3, kStn7P.source);
}

NHModel::~NHModel() = default;

// To be called from the derived constructor's body: by then the derived members are initialised,
// so what open stores in them is not overwritten.
void NHModel::RegisterAndOpen(const std::function<int()>& open) {
    GetNHRegistry().EnterAndOpen(ConstructionLock(), m_params, this, open);
}

NHModelOld::NHModelOld() : NHModel(NHModelParams(1, 0, 0, nullptr)) {
    RegisterAndOpen([] { return 0; });
}

double NHModelOld::PolynomHeight(const CXKvKoord& point, CTrVeskarState& state,
                                 CXLuskSysDtm& system) {
    CXKvKoord plane(point);
    // Works on a copy and drops the height, so that a placeholder such as -1e9 does not enter the
    // projection.
    plane.SetZ(0);
    plane.tr_BLh2HRh(system);
    plane.xy2yx();  // easting first
    return state.GetPolynomHeight(plane);
}

double NHModelOld::GetNH_LS(double height, const CXKvKoord* point, const CXKvKoord*,
                            CTrVeskarState* state, char* given) {
    if (!point || !state) throw new CXKvException("GetNH_LS called with NULL pointer", 2100);
    if (given) *given = 0;
    if (Missing(height)) {
        CXLuskSysDtm& system = state->IsBran() ? m_utm : state->IsStn() ? m_krassowski : m_bessel;
        const double h = PolynomHeight(*point, *state, system);
        return state->IsBran() ? 100 : h;
    }
    if (given) *given = 1;
    return height;
}

double NHModelOld::GetNH_ET(double height, const CXKvKoord* point, CTrVeskarState* state,
                            char* given) {
    if (!point) throw new CXKvException("GetNH_ET called with NULL pointer", 2102);
    if (given) *given = 0;
    if (Missing(height)) return state && state->IsBran() ? 100 : 0;
    if (given) *given = 1;
    return height;
}

double NHModelOld::GetNH_DB(double height, const CXKvKoord* point, const CXKvKoord*,
                            CTrVeskarState* state, CTrVeskarState* dbRefState, char* given) {
    if (!point || !dbRefState) throw new CXKvException("GetNH_DB called with NULL pointer", 2101);
    if (given) *given = 0;
    if (Missing(height)) {
        // The null test comes first because the lines below dereference state.
        if (!state) return 0;
        if (state->IsBran()) return 100;
        return PolynomHeight(*point, *state, state->IsStn() ? m_krassowski : m_bessel);
    }
    if (given) *given = 1;
    return height;
}

}  // namespace veskar
