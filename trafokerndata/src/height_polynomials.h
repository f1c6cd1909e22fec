// The tables of the three German height polynomials: origin (metres) and the
// 36 coefficients a[6i + j] of u^i * v^j, u and v in units of 1000 m.
#pragma once

namespace trafokerndata {

struct HeightPolynomial {
    double x0;
    double y0;
    double coeff[36];
    // The "not enough memory" code when the polynomial cannot be created.
    int memoryCode;
};

extern const HeightPolynomial kHeightDhdn;
extern const HeightPolynomial kHeightStn;
extern const HeightPolynomial kHeightBran;

// The degrees in u and in v and the normalisation of all three.
constexpr int kHeightDegrees = 6;
constexpr double kHeightNormalisation = 1000;

}  // namespace trafokerndata
