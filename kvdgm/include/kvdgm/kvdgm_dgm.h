// C exports of the terrain models.
#pragma once

#include "kvdgm/kvdgm_export.h"
#include "kvdgm/trvdgm.h"

extern "C" {

// A terrain model by number: 0 and 1 SRTM3 tiles, 3 BT UTM tiles, 4 SRTM-named
// grid tiles, 5 the built-in Duesseldorf grid. A null or empty path means the
// default tile directory. Null for any other number or any failure.
KVDGM_API kvdgm::TRVDGM* kvdgm_GetDGM(int model, const char* path);

// The handle's height (metres) at lat, lon (degrees). A null handle or an
// escaping exception sets *status |= 0xFFFF and gives 0. status, grad1 and
// grad2 may be null.
KVDGM_API double kvdgm_DGM_Height(kvdgm::TRVDGM* dgm, double lat, double lon, int* status,
                                  double* grad1, double* grad2);

// Releases the handle; null does nothing.
KVDGM_API void kvdgm_ReleaseDGM(kvdgm::TRVDGM* dgm);
}
