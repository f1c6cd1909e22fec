// What the forward and the inverse mapping share: argument checks, zone
// numbers from doubles and the terms that depend on latitude alone.
#pragma once

#include <cmath>

#include "gauss_mapping.h"

constexpr double kRadPerDeg = M_PI / 180.0;

// Meridian arc [m] for a latitude in radians.
double MeridianArcRad(double phi, const TEllipsoidParams& p);
// The same for a latitude whose sine s and cosine c a caller holds already.
inline double MeridianArcRad(double phi, double s, double c, const TEllipsoidParams& p) {
    const double c2 = c * c;
    // Horner over cos²φ from the last coefficient built: the zeros above it
    // would leave the sum at exactly 0, and 0 · cos²φ + K is K.
    const int last = p.arcTerms - 1;
    double sum = last >= 0 ? p.arcCoef[last] : 0.0;
    for (int j = last - 1; j >= 0; --j) sum = sum * c2 + p.arcCoef[j];
    return p.arcLinear * phi + s * c * sum;
}

// A latitude [rad] with its sine and cosine.
struct LatitudeAngle {
    double phi, s, c;
};

// The latitude with its sine and cosine from one call, which gives the
// values of sin and cos themselves.
inline LatitudeAngle WithSinCos(double phi) {
    LatitudeAngle q{phi, 0.0, 0.0};
    ::sincos(phi, &q.s, &q.c);
    return q;
}

// Latitude whose meridian arc is the northing x [m] over the scale k0: from
// the series start, steps (x/k0 - G(φ))/a until a step of at most 1e-21, at
// most 20 steps.
LatitudeAngle FootpointLatitude(const TEllipsoidParams& p, double x, double k0);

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

    LatitudeTerms(const TEllipsoidParams& p, const LatitudeAngle& q)
        : s(q.s),
          c(q.c),
          t(std::tan(q.phi)),
          T(t * t),
          eta2(p.e2 / (1.0 - p.e2) * c * c),
          N(p.a / std::sqrt(1.0 - p.e2 * s * s)) {}
    LatitudeTerms(const TEllipsoidParams& p, double phi) : LatitudeTerms(p, WithSinCos(phi)) {}
};
