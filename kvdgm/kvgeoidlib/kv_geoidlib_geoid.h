// The geoids of the quasigeoid library: height with and without slopes, and
// the rotation the slopes describe.
#pragma once

namespace kvgeoidlib {

class KvGeoidlibGeoid {
  public:
    virtual ~KvGeoidlibGeoid() = default;

    // Quasigeoid height [m] at latitude lat and longitude lon (degrees), with
    // the slopes north and east (dimensionless) where a pointer is given.
    // Every given output is 0 first and stays 0 on a code other than 0.
    virtual int Height(double* height, double lat, double lon, double* gradNorth,
                       double* gradEast) const = 0;
    virtual int Height(double* height, double lat, double lon) const = 0;
    // See GcgGradient2Rot; lon is not used.
    virtual int Gradient2Rot(double lat, double lon, double h, double gradNorth, double gradEast,
                             int flags, double R[9]) const = 0;
    // A self-test of the model; the base has none and says so on standard output.
    virtual void TestIt();
};

}  // namespace kvgeoidlib
