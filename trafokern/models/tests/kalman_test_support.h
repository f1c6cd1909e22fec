// Dense reference arithmetic for the kernel tests: the packed matrices the
// kernel works on, unpacked, and a plain Gauss-Jordan inverse.
#pragma once

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace kalman_test {

using Dense = std::vector<std::vector<double>>;

// Element (i, j), 1-based, of a packed symmetric matrix.
inline double Packed(const std::vector<double>& q, int i, int j) {
    if (j > i) return Packed(q, j, i);
    return q[static_cast<std::size_t>(i * (i - 1) / 2 + j - 1)];
}

inline std::vector<double> Pack(const Dense& m) {
    std::vector<double> q;
    for (std::size_t i = 0; i < m.size(); ++i)
        for (std::size_t j = 0; j <= i; ++j) q.push_back(m[i][j]);
    return q;
}

inline Dense Inverse(Dense a) {
    const std::size_t n = a.size();
    Dense inv(n, std::vector<double>(n, 0.0));
    for (std::size_t i = 0; i < n; ++i) inv[i][i] = 1;
    for (std::size_t c = 0; c < n; ++c) {
        std::size_t pivot = c;
        for (std::size_t r = c + 1; r < n; ++r)
            if (std::abs(a[r][c]) > std::abs(a[pivot][c])) pivot = r;
        std::swap(a[c], a[pivot]);
        std::swap(inv[c], inv[pivot]);
        const double d = a[c][c];
        for (std::size_t k = 0; k < n; ++k) {
            a[c][k] /= d;
            inv[c][k] /= d;
        }
        for (std::size_t r = 0; r < n; ++r) {
            if (r == c) continue;
            const double f = a[r][c];
            for (std::size_t k = 0; k < n; ++k) {
                a[r][k] -= f * a[c][k];
                inv[r][k] -= f * inv[c][k];
            }
        }
    }
    return inv;
}

}  // namespace kalman_test
