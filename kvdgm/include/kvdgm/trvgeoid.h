// The geoid handle of the height library: geoid or quasigeoid height at a
// latitude and longitude, optionally with its slopes, and the rotation the
// slopes describe. Created by kvdgm_GetGeoid, released through Release.
#pragma once

namespace kvdgm {

class TRVGeoid {
  public:
    // Destroys the object.
    virtual void Release() = 0;
    // Geoid height [m] at latitude lat and longitude lon (degrees); the
    // status bits of the failure (0 on success) are OR-ed into *status, the
    // slopes north and east (dimensionless) written where a pointer is given.
    // status, gradNorth and gradEast may each be null.
    virtual double Height(double lat, double lon, int* status, double* gradNorth,
                          double* gradEast) = 0;
    virtual ~TRVGeoid() = default;
    // The rotation R[9] (row by row) of the slopes at height h [m]; bit 0 of
    // flags transposes it. 0 on success, a negative code otherwise.
    virtual int Gradient2Rot(double lat, double lon, double h, double gradNorth, double gradEast,
                             int flags, double R[9]) = 0;
};

}  // namespace kvdgm
