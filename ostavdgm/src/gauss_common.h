// What the forward and the inverse mapping share: argument checks, zone
// numbers from doubles and the terms that depend on latitude alone.
#pragma once

#include <cmath>

#include "gauss_mapping.h"

constexpr double kRadPerDeg = M_PI / 180.0;

// Meridian arc [m] for a latitude in radians.
double MeridianArcRad(double phi, const TEllipsoidParams& p);

// The checks of both mappings, in their order: record, kind, flag; then the
// two input coordinates must be finite.
int CheckGaussArguments(const TEllipsoidParams& p, int kind, int convergenceFlag, double x1,
                        double x2);

// A zone number computed in double, as an int; false when it is not finite or
// beyond any zone (its conversion to int would be undefined).
bool ZoneNumber(double value, int* zone);

struct LatitudeTerms {
    double s, c, t, T;  // sin, cos, tan, tan² of the latitude
    double eta2;        // η² = es2 · cos²
    double N;           // radius of curvature in the prime vertical [m]

    LatitudeTerms(const TEllipsoidParams& p, double phi)
        : s(std::sin(phi)),
          c(std::cos(phi)),
          t(std::tan(phi)),
          T(t * t),
          eta2(p.e2 / (1.0 - p.e2) * c * c),
          N(p.a / std::sqrt(1.0 - p.e2 * s * s)) {}
};
