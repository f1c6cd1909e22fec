// A geoid handle on a global geoid model ("egm96-5", "egm2008-5") read by
// GeographicLib from its PGM geoid file, with cubic interpolation. Its own
// lock serialises the calls, which the non-thread-safe Geoid relies on.
#pragma once

#include <GeographicLib/Geoid.hpp>
#include <memory>
#include <mutex>
#include <string>

#include "kv_geoid.h"

namespace kvdgm {

class KvGeographiclibGeoid : public KvGeoid {
  public:
    // model 1: "egm96-5", 2: "egm2008-5", from path/<name>.pgm (empty path:
    // the default geoid directory). Throws std::runtime_error "invalid geoid
    // requested" for another model; GeographicLib's errors pass through.
    KvGeographiclibGeoid(int model, const std::string& path);
    ~KvGeographiclibGeoid() override;

    // A GeographicLib error (a NaN height among them) gives height 0, zero
    // slopes, kGeoidFailed and its message on standard error.
    double Height(double lat, double lon, int* status, double* gradNorth,
                  double* gradEast) override;
    // Not offered: throws kvdgm::message_error.
    int Gradient2Rot(double lat, double lon, double h, double gradNorth, double gradEast, int flags,
                     double R[9]) override;

  private:
    // The slopes north and east of the geoid at (lat, lon) by differences
    // whose samples all lie in the interpolation cell that holds the point:
    // the cubic interpolant is not smooth across cell borders, so a stencil
    // across one would measure the step between two cells' polynomials.
    void Slopes(double lat, double lon, double* gradNorth, double* gradEast) const;
    // Where (lat, lon) lies in that cell, from 0 to 1 as latitude and
    // longitude grow, the cell found as the Geoid finds it.
    void PlaceInCell(double lat, double lon, double* byLat, double* byLon) const;

    std::mutex mutex_;
    std::unique_ptr<GeographicLib::Geoid> geoid_;
    // The file's cells per degree along a meridian and a parallel, and the
    // last row of cells counted from the equator southwards (the cell that
    // also holds 90° S).
    double lat_cells_ = 0;
    double lon_cells_ = 0;
    int last_row_ = 0;
};

}  // namespace kvdgm
