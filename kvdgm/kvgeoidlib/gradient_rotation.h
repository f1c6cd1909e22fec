// The rotation that tilts the ellipsoid normal onto the geoid normal given by
// the geoid's slopes.
#pragma once

namespace kvgeoidlib {

// R (row by row) for a point at latitude lat (degrees) and height h (m) with
// the geoid slopes gradNorth and gradEast (dimensionless); the third column
// is (-a, -b, 1) / sqrt(a² + b² + 1) with a and b the slopes reduced to the
// height. Bit 0 of flags transposes R. No slope gives the identity. 0; -1
// when R is null.
int GcgGradient2Rot(double lat, double h, double gradNorth, double gradEast, int flags,
                    double R[9]);

}  // namespace kvgeoidlib
