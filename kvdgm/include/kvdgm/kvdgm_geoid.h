// C exports of the geoids.
#pragma once

#include "kvdgm/kvdgm_export.h"
#include "kvdgm/trvgeoid.h"

extern "C" {

// A geoid by number: 0 and 1 "egm96-5", 2 "egm2008-5" (GeographicLib PGM
// files), 3 GCG2016 and 4 GCG2011 (quasigeoid grids, accepted only with
// their built-in xxHash32). A null or empty path means the default geoid
// directory of the model. Null for any other number or any failure.
KVDGM_API kvdgm::TRVGeoid* kvdgm_GetGeoid(int model, const char* path);

// The handle's geoid height (metres) at lat, lon (degrees), with the slopes
// north and east where pointers are given. A null handle or an escaping
// exception sets *status |= 0xFFFF and gives 0. Every pointer may be null.
KVDGM_API double kvdgm_Geoid_Height(kvdgm::TRVGeoid* geoid, double lat, double lon, int* status,
                                    double* gradNorth, double* gradEast);

// The handle's rotation of the slopes at height h (metres) into R (row by
// row; bit 0 of flags transposes). -1 for a null handle (or null R on a GCG
// handle), -2 when the handle refuses or fails (GeographicLib geoids).
KVDGM_API int kvdgm_Geoid_Gradient2Rot(kvdgm::TRVGeoid* geoid, double lat, double lon, double h,
                                       double gradNorth, double gradEast, int flags, double R[9]);

// Releases the handle; null does nothing.
KVDGM_API void kvdgm_ReleaseGeoid(kvdgm::TRVGeoid* geoid);
}
