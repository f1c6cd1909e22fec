// NH model of type 4: terrain height from a terrain model of the height
// library (by its id) plus, for ETRS89 points, the EGM96 geoid height.
#pragma once

#include "kvdgm/trvdgm.h"
#include "kvdgm/trvgeoid.h"
#include "nh_model.h"

namespace veskar {

class NHModelKvdgm : public NHModel {
  public:
    // Opens terrain model `id` and the EGM96 geoid in their default
    // directories; status -2 (and a line on the standard error stream for
    // each missing one) unless both open. param is only part of the key.
    NHModelKvdgm(int id, const char* param);
    ~NHModelKvdgm() override;

    // Terrain height at the point carried to WGS84 (or at pointEtrs89).
    double GetNH_LS(double height, const CXKvKoord* point, const CXKvKoord* pointEtrs89,
                    CTrVeskarState* state, char* given) override;
    // Terrain plus geoid height: an ellipsoidal height. The input height is
    // not used.
    double GetNH_ET(double height, const CXKvKoord* point, CTrVeskarState* state,
                    char* given) override;
    // As GetNH_LS through the DB_REF state's system.
    double GetNH_DB(double height, const CXKvKoord* point, const CXKvKoord* pointEtrs89,
                    CTrVeskarState* state, CTrVeskarState* dbRefState, char* given) override;

  private:
    // Terrain height H and geoid height N (metres) at a WGS84 point.
    void Heights(const CXKvKoord& wgs84, double* H, double* N);
    // The point in WGS84: pointEtrs89 when given, else point carried from
    // the system's datum.
    CXKvKoord Wgs84Point(const CXKvKoord& point, const CXKvKoord* pointEtrs89,
                         CXLuskSysDtm& system);

    kvdgm::TRVDGM* m_dgm = nullptr;
    kvdgm::TRVGeoid* m_geoid = nullptr;
};

}  // namespace veskar
