#include "array_routines.h"

#include <cmath>
#include <utility>
#include <vector>

namespace datumcalc {

namespace {
// Element (i, j), 1-based, of a packed symmetric matrix.
inline double& pk(double* q, int i, int j) {
    return q[pk_index(i, j) - 1];
}
inline double pk(const double* q, int i, int j) {
    return q[pk_index(i, j) - 1];
}
// Reciprocal that keeps a singular matrix from dividing by zero.
inline double safe_reciprocal(double v) {
    return v == 0.0 ? 1e99 : 1.0 / v;
}
}  // namespace

void vadd3(const double a[3], const double b[3], double c[3]) {
    for (int k = 0; k < 3; ++k) c[k] = a[k] + b[k];
}

void vsub3(const double a[3], const double b[3], double c[3]) {
    for (int k = 0; k < 3; ++k) c[k] = a[k] - b[k];
}

double vdot3(const double a[3], const double b[3]) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double vnorm3(const double a[3]) {
    return std::sqrt(vdot3(a, a));
}

void vunit3(double a[3]) {
    double len = vnorm3(a);
    if (len > 0.0)
        for (int k = 0; k < 3; ++k) a[k] /= len;
}

void vec_scale(int n, double f, const double* x, double* y) {
    for (int k = 0; k < n; ++k) y[k] = f * x[k];
}

void mat_zero(int m, int n, double* a) {
    for (int k = 0; k < m * n; ++k) a[k] = 0.0;
}

void mat_copy(int m, int n, const double* a, double* b) {
    for (int k = 0; k < m * n; ++k) b[k] = a[k];
}

void mat_transpose(int m, int n, const double* a, double* b) {
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j) b[n * i + j] = a[m * j + i];
}

void mat_add(int m, int n, const double* a, const double* b, double* c) {
    for (int k = 0; k < m * n; ++k) c[k] = a[k] + b[k];
}

void mat_scale(int m, int n, double f, const double* a, double* b) {
    for (int k = 0; k < m * n; ++k) b[k] = f * a[k];
}

void mat_mul(int p, int q, int r, const double* a, const double* b, double* c) {
    for (int i = 0; i < p; ++i)
        for (int j = 0; j < r; ++j) {
            double s = 0.0;
            for (int k = 0; k < q; ++k) s += a[p * k + i] * b[q * j + k];
            c[p * j + i] = s;
        }
}

void mat_tmul(int p, int m, int q, const double* a, const double* b, double* c) {
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < q; ++j) {
            double s = 0.0;
            for (int k = 0; k < p; ++k) s += a[p * i + k] * b[p * j + k];
            c[m * j + i] = s;
        }
}

void cov_propagate(double f, const double j[9], const double s[9], double c[9]) {
    double js[9];
    mat_mul(3, 3, 3, j, s, js);
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col) {
            double v = 0.0;
            for (int k = 0; k < 3; ++k) v += js[3 * k + r] * j[3 * k + col];
            c[3 * col + r] += f * v;
        }
}

int pk_pivot(const double* q, int k) {
    int best = 1;
    for (int i = 2; i <= k; ++i)
        if (pk(q, i, i) >= pk(q, best, best)) best = i;
    return best;
}

void pk_swap(double* q, int k, int a, int b) {
    if (a == b) return;
    std::swap(pk(q, a, a), pk(q, b, b));
    for (int m = 1; m <= k; ++m)
        if (m != a && m != b) std::swap(pk(q, a, m), pk(q, b, m));
}

void pk_invert(double* q, int n, double* work, int* pivots) {
    if (n < 1) return;  // an empty matrix has nothing to invert
    // Eliminate from the last row upwards, pivoting on the largest diagonal.
    for (int a = n; a >= 2; --a) {
        int p = pk_pivot(q, a);
        pivots[a - 1] = p;
        pk_swap(q, a, a, p);
        double d = safe_reciprocal(pk(q, a, a));
        pk(q, a, a) = d;
        for (int i = 1; i < a; ++i)
            for (int j = 1; j <= i; ++j) pk(q, i, j) -= pk(q, a, j) * pk(q, i, a) * d;
    }
    pk(q, 1, 1) = safe_reciprocal(pk(q, 1, 1));
    // Grow the inverse one row at a time and undo each interchange.
    for (int k = 2; k <= n; ++k) {
        for (int i = 1; i < k; ++i) pk(q, i, k) *= pk(q, k, k);
        for (int i = 1; i < k; ++i) {
            double s = 0.0;
            for (int j = 1; j < k; ++j) s += pk(q, i, j) * pk(q, j, k);
            work[i - 1] = s;
        }
        double s = 0.0;
        for (int i = 1; i < k; ++i) s += work[i - 1] * pk(q, i, k);
        pk(q, k, k) += s;
        for (int i = 1; i < k; ++i) pk(q, k, i) = -work[i - 1];
        pk_swap(q, k, k, pivots[k - 1]);
    }
}

void pk_mulvec(const double* q, int n, const double* x, double* y) {
    for (int i = 1; i <= n; ++i) {
        double s = 0.0;
        for (int j = 1; j <= n; ++j) s += pk(q, i, j) * x[j - 1];
        y[i - 1] = s;
    }
}

void pk_transform_block(double* q, int n, int first, int r, const double* a) {
    // Rows of the block, mapped: rows[k][j] = sum_l a(k, l) q(first+l, j).
    std::vector<double> rows(static_cast<size_t>(r) * n);
    for (int k = 0; k < r; ++k)
        for (int j = 1; j <= n; ++j) {
            double s = 0.0;
            for (int l = 0; l < r; ++l) s += a[r * l + k] * pk(q, first + l, j);
            rows[static_cast<size_t>(k) * n + (j - 1)] = s;
        }
    // Outside the block only the mapped rows change; inside, map the columns too.
    for (int k = 0; k < r; ++k)
        for (int j = 1; j <= n; ++j) {
            if (j >= first && j < first + r) continue;
            pk(q, first + k, j) = rows[static_cast<size_t>(k) * n + (j - 1)];
        }
    for (int k = 0; k < r; ++k)
        for (int m = 0; m <= k; ++m) {
            double s = 0.0;
            for (int l = 0; l < r; ++l)
                s += rows[static_cast<size_t>(k) * n + (first + l - 1)] * a[r * l + m];
            pk(q, first + k, first + m) = s;
        }
}

}  // namespace datumcalc
