#include "trafokern/polynom_art.h"

#include <cstdio>
#include <new>

#include "trafokern/kv_exception.h"

unsigned long CXPolynomArt::GetPolynomKind() {
    return 0;
}

void CXPolynomArt::GetPolynomAttribute(double*, double, double, double, double, int, int, double) {}

void CXPolynomArt::SetEnv() {
    m_setUp = true;
}

CXPolynomArt::~CXPolynomArt() = default;

unsigned long CXPolynomArtNorm::GetPolynomKind() {
    return 0;
}

void CXPolynomArtNorm::GetPolynomAttribute(double* values, double x0, double y0, double x, double y,
                                           int m, int n, double normalisation) {
    const double u = (x - x0) / normalisation;
    const double v = (y - y0) / normalisation;
    double row = 1;
    for (int i = 0; i < n; ++i) {
        double value = row;
        for (int j = 0; j < m; ++j) {
            values[i * m + j] = value;
            value *= v;
        }
        row *= u;
    }
}

namespace {

// T_0(t) .. T_(count - 1)(t) into t_values, which holds two more values so
// that T_0 and T_1 always have their place.
void Chebyshev(std::vector<double>& t_values, double t, int count) {
    const auto size = static_cast<std::size_t>(count) + 2;
    if (t_values.size() < size) {
        try {
            t_values.resize(size);
        } catch (const std::bad_alloc&) {
            std::fputs("error while realloc of tschebytschev\n", stderr);
            std::fputs("error while realloc of tschebytschev\n", stdout);
            throw new CXKvException("not enough memory", 1);
        }
    }
    t_values[0] = 1;
    t_values[1] = t;
    for (int k = 2; k < count; ++k) t_values[k] = 2 * t * t_values[k - 1] - t_values[k - 2];
}

}  // namespace

unsigned long CXPolynomArtTsch::GetPolynomKind() {
    return 1;
}

void CXPolynomArtTsch::GetPolynomAttribute(double* values, double x0, double y0, double x, double y,
                                           int m, int n, double normalisation) {
    if (m_verbose) std::fputs("+", stderr);
    Chebyshev(m_tu, (x - x0) / normalisation, n);
    Chebyshev(m_tv, (y - y0) / normalisation, m);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < m; ++j) values[i * m + j] = m_tu[i] * m_tv[j];
}
