// The built-in German correction raster of the DHHN92 height system, the one
// the grid initializer builds for every raster: the loaders of CXGridsDE, the
// geoid, undulation and Z-patch loaders, and the DHHN92 system's shifts.
#pragma once

#include "trafokerndata/export.h"
#include "trafokerndata/grids_de.h"

class TRAFOKERNDATA_API CXGridsDEDhhn92 : public CXGridsDE {
  public:
    // An empty raster; the shifts are 0 until InitShifts.
    CXGridsDEDhhn92();
    // An empty raster with the shifts HN76 0.149336, DHHN85 -0.00304904,
    // DHHN12 -0.0158799 and DHHN92 0 m (the int is not used).
    explicit CXGridsDEDhhn92(int unused);
    ~CXGridsDEDhhn92() override;

    int get_dbref_geoid_precise() override;
    int get_restfehler_nnundulation() override;
    void InitShifts() override;
    int GetZPatchDhhn92sub() override;
    int GetXPatchsub() override;
    int GetYPatchsub() override;
    int GetZPatchsub() override;
};
