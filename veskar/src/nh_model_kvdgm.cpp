/*
 * Answers height queries from a terrain model and a geoid held open for the object's lifetime. A
 * Landessystem or DB_REF point is first brought to WGS84, then both are sampled at its position.
 * Those queries return the terrain height alone, while the ETRS89 query adds the geoid height. The
 * caller's height plays no part in any result.
 */
#include "nh_model_kvdgm.h"

#include <cstdio>

#include "height_query.h"
#include "kvdgm/kvdgm_dgm.h"
#include "kvdgm/kvdgm_geoid.h"
#include "trafokern/kv_exception.h"

namespace veskar {

NHModelKvdgm::NHModelKvdgm(int id, const char* param) : NHModel(NHModelParams(4, id, 0, param)) {
    // Both are opened even if the first fails, so that each missing one gets its own message.
    RegisterAndOpen([this, id] {
        m_dgm = kvdgm_GetDGM(id, "");
        if (!m_dgm) std::fputs("Error: DGM(SRTM3) initialization failed\n", stderr);
        m_geoid = kvdgm_GetGeoid(1, "");
        if (!m_geoid) std::fputs("Error: Geoid(EGM96) initialization failed\n", stderr);
        return m_dgm && m_geoid ? 0 : -2;
    });
}

NHModelKvdgm::~NHModelKvdgm() {
    kvdgm_ReleaseDGM(m_dgm);
    kvdgm_ReleaseGeoid(m_geoid);
}

void NHModelKvdgm::Heights(const CXKvKoord& wgs84, double* H, double* N) {
    // Points hold radians, x being the latitude; the library is asked in degrees, so 0.9 becomes
    // about 51.566.
    const double lat = wgs84.x() * kDegreesPerRadian, lon = wgs84.y() * kDegreesPerRadian;
    int status = 0;
    if (!m_dgm || !m_geoid) {
        status = kQueryNoHandle;
    } else {
        try {
            *N = m_geoid->Height(lat, lon, &status, nullptr, nullptr);
            *H = m_dgm->Height(lat, lon, &status, nullptr, nullptr);
        } catch (...) {
            // A foreign exception becomes a status bit, so that it is reported through
            // ThrowOnQueryStatus like the other failures.
            status |= kQueryThrew;
        }
    }
    ThrowOnQueryStatus(status, "NHModelKvdgm::GetNH_LS()");
}

CXKvKoord NHModelKvdgm::Wgs84Point(const CXKvKoord& point, const CXKvKoord* pointEtrs89,
                                   CXLuskSysDtm& system) {
    // An ETRS89 point is taken as WGS84 unchanged, which saves the datum change.
    if (pointEtrs89) return *pointEtrs89;
    CXKvKoord p(point);
    // The order matters: the seven parameters apply to cartesian coordinates, and the way back to
    // latitude and longitude must use the WGS84 ellipsoid.
    p.tr_BLh2XYZ(system);
    p.tr_ECF2XYZ(system);
    p.tr_XYZ2BLh(m_wgs84);
    return p;
}

double NHModelKvdgm::GetNH_LS(double, const CXKvKoord* point, const CXKvKoord* pointEtrs89,
                              CTrVeskarState* state, char* given) {
    if (!point || !state) throw new CXKvException("GetNH_LS called with NULL pointer", 2110);
    if (given) *given = 0;
    double H = 0, N = 0;
    Heights(Wgs84Point(*point, pointEtrs89, *state->GetSysDtmTarget()), &H, &N);
    return H;
}

double NHModelKvdgm::GetNH_ET(double, const CXKvKoord* point, CTrVeskarState*, char* given) {
    if (!point) throw new CXKvException("GetNH_ET called with NULL pointer", 2112);
    if (given) *given = 1;
    double H = 0, N = 0;
    Heights(*point, &H, &N);
    // With a terrain height of 100 m and a geoid height of 45 m the ellipsoidal height is 145 m.
    return H + N;
}

double NHModelKvdgm::GetNH_DB(double, const CXKvKoord* point, const CXKvKoord* pointEtrs89,
                              CTrVeskarState*, CTrVeskarState* dbRefState, char* given) {
    if (!point || !dbRefState) throw new CXKvException("GetNH_DB called with NULL pointer", 2111);
    if (given) *given = 0;
    double H = 0, N = 0;
    Heights(Wgs84Point(*point, pointEtrs89, *dbRefState->GetSysDtmTarget()), &H, &N);
    return H;
}

}  // namespace veskar
