// The datum library's system records of the grid projections, built from
// numbered tables of seven-parameter sets, ellipsoids and projection kinds.
#pragma once

#include "datumcalc.h"

namespace kvdgm {

class DgmDatumcalcParams {
  public:
    // Set 0 .. 8: tx, ty, tz (metres), scale (ppm), rx, ry, rz (arc seconds).
    // Sets 1/2, 3/4, 5/6, 7/8 are a transformation and its separately estimated
    // reverse. Others throw std::range_error.
    static void Get7P(int set, double out[7]);
    // Ellipsoid 0 WGS84, 1 WGS72, 2 GRS80, 3 BESSEL, 4 KRASSOVSKI; others throw
    // std::range_error.
    static void SetEll(int number, LUSK_SYS_DTM& record);
    // Kind 0 Gauss-Krueger, 1 Soldner, 2 UTM, 3 the transformation service's
    // systems; kinds 0 and 2 reset the strip. Others throw std::range_error.
    static void SetProj(int kind, LUSK_SYS_DTM& record);
    // A derived record of seven-parameter set, ellipsoid and projection kind;
    // throws std::runtime_error when the datum library refuses it.
    static LUSK_SYS_DTM Build(int set, int ellipsoid, int kind);
    // Derives the record's internal values again after a change.
    static void Fill(LUSK_SYS_DTM& record);
};

}  // namespace kvdgm
