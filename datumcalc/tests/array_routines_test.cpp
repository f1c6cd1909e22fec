/*
 * Checks the packed symmetric, dense column-major and vector routines against small results worked
 * by hand, and the inversion also against a random matrix. The helpers turn readable row-major
 * matrices into packed ones and supply the work arrays that pk_invert needs.
 */
#include "array_routines.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace datumcalc;

namespace {

// Packed lower triangle of a dense n x n symmetric matrix (row-major input).
std::vector<double> pack(const std::vector<double>& dense, int n) {
    std::vector<double> q(n * (n + 1) / 2);
    // Only the lower triangle is read, so an asymmetric input would go unnoticed. pk_index counts
    // from 1, hence the - 1 on each use as an array index.
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= i; ++j) q[pk_index(i, j) - 1] = dense[(i - 1) * n + (j - 1)];
    return q;
}

// q is taken by value because pk_invert overwrites its matrix; the caller's copy survives.
std::vector<double> invert(std::vector<double> q, int n) {
    std::vector<double> work(n);
    std::vector<int> pivots(n);
    pk_invert(q.data(), n, work.data(), pivots.data());
    return q;
}

TEST(PackedIndex, LowerTriangleRowByRowAndSymmetric) {
    EXPECT_EQ(pk_index(1, 1), 1);
    // Row 3 starts after the 1 + 2 elements of the rows above, so its second element is number 5.
    EXPECT_EQ(pk_index(3, 2), 5);
    EXPECT_EQ(pk_index(2, 3), 5);
    EXPECT_EQ(pk_index(4, 4), 10);
}

TEST(PackedInvert, SmallMatrices) {
    // The determinant is 4 * 3 - 2 * 2 = 8, so the inverse is [3 -2; -2 4] / 8.
    auto two = invert(pack({4, 2, 2, 3}, 2), 2);
    EXPECT_NEAR(two[0], 0.375, 1e-15);
    EXPECT_NEAR(two[1], -0.25, 1e-15);
    EXPECT_NEAR(two[2], 0.5, 1e-15);

    auto diag = invert(pack({2, 0, 0, 0, 0, 0, 0, 0, 8}, 3), 3);
    EXPECT_DOUBLE_EQ(diag[pk_index(1, 1) - 1], 0.5);
    EXPECT_EQ(diag[pk_index(2, 2) - 1], 1e99);  // a zero pivot does not divide by zero
    EXPECT_DOUBLE_EQ(diag[pk_index(3, 3) - 1], 0.125);
}

TEST(PackedInvert, EmptyMatrixIsLeftAlone) {
    double q = 42.0;
    // With n = 0 the null work arrays must not be touched.
    pk_invert(&q, 0, nullptr, nullptr);
    EXPECT_EQ(q, 42.0);
}

TEST(PackedInvert, RandomSymmetricPositiveDefinite) {
    const int n = 12;
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<double> g(n * n), a(n * n, 0.0);
    for (auto& v : g) v = u(rng);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            for (int k = 0; k < n; ++k) a[i * n + j] += g[i * n + k] * g[j * n + k];
            // G G' alone is only sure to be semidefinite; adding 0.5 on the diagonal keeps every
            // eigenvalue at 0.5 or more, well away from a zero pivot.
            if (i == j) a[i * n + j] += 0.5;
        }
    auto inv = invert(pack(a, n), n);
    double worst = 0.0;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            double s = 0.0;
            // a is dense and counted from 0, inv packed and counted from 1; pk_index also serves k
            // < j by symmetry.
            for (int k = 1; k <= n; ++k) s += a[(i - 1) * n + (k - 1)] * inv[pk_index(k, j) - 1];
            worst = std::max(worst, std::fabs(s - (i == j ? 1.0 : 0.0)));
        }
    std::printf("worst |A A^-1 - I|: %.3g\n", worst);
    EXPECT_LT(worst, 1e-12);
}

TEST(PackedRoutines, MultiplyAndTransformBlock) {
    const int n = 3;
    // q = [2 1 0; 1 3 4; 0 4 5]
    std::vector<double> q = pack({2, 1, 0, 1, 3, 4, 0, 4, 5}, n);
    const double x[3] = {1, 2, 3};
    double y[3];
    pk_mulvec(q.data(), n, x, y);
    EXPECT_DOUBLE_EQ(y[0], 4);
    EXPECT_DOUBLE_EQ(y[1], 19);
    EXPECT_DOUBLE_EQ(y[2], 23);

    // T = identity with the block [1 2; 0 1] (column-major {1, 0, 2, 1}) on rows 2..3.
    const double a[4] = {1, 0, 2, 1};
    // The block of rows 2 and 3 goes from [3 4; 4 5] to [39 14; 14 5]. Reading a as row-major
    // would give 3 instead of 39, so the layout is tested too.
    pk_transform_block(q.data(), n, 2, 2, a);
    // T q T' computed by hand: [2 1 0; 1 39 14; 0 14 5].
    const std::vector<double> expected = pack({2, 1, 0, 1, 39, 14, 0, 14, 5}, n);
    for (size_t k = 0; k < q.size(); ++k) EXPECT_DOUBLE_EQ(q[k], expected[k]) << k;
}

TEST(DenseRoutines, ColumnMajorProducts) {
    // a = [1 2 3; 4 5 6] (2 x 3), column-major.
    const double a[6] = {1, 4, 2, 5, 3, 6};
    const double b[3] = {1, 0, -1};
    double c[2];
    mat_mul(2, 3, 1, a, b, c);
    // 1 * 1 + 3 * -1 = -2, and 4 * 1 + 6 * -1 = -2.
    EXPECT_DOUBLE_EQ(c[0], -2);
    EXPECT_DOUBLE_EQ(c[1], -2);
    double ata[9];
    mat_tmul(2, 3, 3, a, a, ata);  // a' a (3 x 3)
    EXPECT_DOUBLE_EQ(ata[0], 17);
    EXPECT_DOUBLE_EQ(ata[3], 22);  // row 1, column 2
    EXPECT_DOUBLE_EQ(ata[8], 45);
    double at[6];
    mat_transpose(2, 3, a, at);
    EXPECT_DOUBLE_EQ(at[1], 2);  // row 2, column 1 of a'
    EXPECT_DOUBLE_EQ(at[3], 4);
}

TEST(VectorRoutines, UnitVectorOfZeroStaysZero) {
    double z[3] = {0, 0, 0};
    // Dividing by the zero length would give NaN, which fails the comparisons below.
    vunit3(z);
    EXPECT_EQ(z[0], 0);
    EXPECT_EQ(z[2], 0);
    double v[3] = {3, 0, 4};
    vunit3(v);
    EXPECT_DOUBLE_EQ(v[0], 0.6);
    EXPECT_DOUBLE_EQ(v[2], 0.8);
}

}  // namespace
