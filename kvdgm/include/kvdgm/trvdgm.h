// The terrain-model handle as callers see it.
#pragma once

namespace kvdgm {

// A terrain model: terrain height above the reference surface. Created by
// kvdgm_GetDGM, released by Release (or kvdgm_ReleaseDGM), never by delete.
class TRVDGM {
  public:
    // Destroys the object.
    virtual void Release() = 0;
    // Terrain height (metres) at lat, lon (degrees). The source's status bits
    // are OR-ed into *status; grad1 and grad2 receive 0. Every pointer may be
    // null.
    virtual double Height(double lat, double lon, int* status, double* grad1, double* grad2) = 0;
    virtual ~TRVDGM() = default;
};

}  // namespace kvdgm
