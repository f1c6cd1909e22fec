// Polynomials built for the polynomial tests.
#pragma once

#include <utility>
#include <vector>

#include "trafokern/polynom.h"

// m x n coefficients, all 0 but the given (index, value) pairs.
inline std::vector<double> Only(int m, int n, std::vector<std::pair<int, double>> set) {
    std::vector<double> c(static_cast<size_t>(m * n), 0.0);
    for (const auto& [k, value] : set) c[static_cast<size_t>(k)] = value;
    return c;
}

inline void Fill(CXPolynom& p, CXPolynomArt* art, int m, int n, const std::vector<double>& c,
                 double x0, double y0, double norm) {
    p.SetPolynomArt(art);
    p.SetPolynomParameter(m, n, c.data(), nullptr, nullptr);
    p.SetX0Y0(x0, y0);
    p.SetNormierung(norm);
}
