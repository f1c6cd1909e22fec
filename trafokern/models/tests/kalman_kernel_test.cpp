// The least-squares kernel against dense reference values: a fixed sequence
// of operations computed independently in kalman_expected.py, and random
// observations against the closed-form solution.
#include "trafokern/kalman_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <random>
#include <vector>

#include "kalman_test_support.h"

namespace {

#include "kalman_expected.inc"

using kalman_test::Dense;
using kalman_test::Packed;

// A running state with room for up to capacity parameters.
struct State {
    // q holds the lower triangle row by row, so capacity 6 needs 6 * 7 / 2 = 21 elements. Capacity
    // must cover the largest n a test reaches through insertion, because the kernel gets bare
    // pointers and cannot grow the vectors.
    explicit State(int capacity)
        : q(static_cast<size_t>(capacity * (capacity + 1) / 2), 0.0),
          x(static_cast<size_t>(capacity), 0.0),
          g(static_cast<size_t>(capacity), 0.0) {}
    std::int32_t n = 0;
    std::vector<double> q, x, g;
    std::int32_t nobs = 0;
    double vtpv = 0;
    double dvtpv = 0;
};

// start is the 1-based parameter that c[0] applies to; the rest of c follows on consecutive
// parameters. Blocks of one observation may overlap, and their coefficients then add up.
struct Block {
    std::int32_t start;
    std::vector<double> c;
};

// One observation through KfGain, KfDot and KfUpdate, as the estimator does.
void Observe(State& s, const std::vector<Block>& blocks, double l, double qll) {
    // The kernel takes the blocks as parallel arrays; coeffs only points into the caller's blocks,
    // which outlive the calls.
    std::vector<std::int32_t> starts, lengths;
    std::vector<const double*> coeffs;
    for (const Block& b : blocks) {
        starts.push_back(b.start);
        lengths.push_back(static_cast<std::int32_t>(b.c.size()));
        coeffs.push_back(b.c.data());
    }
    const int count = static_cast<int>(blocks.size());
    double aqat = 0, atx = 0;
    // The gain and aqat must come from Q, and atx from x, before KfUpdate changes both. KfUpdate
    // then gets l - atx, the misfit against the old x.
    KfGain(s.n, s.q.data(), s.g.data(), &aqat, count, starts.data(), lengths.data(), coeffs.data());
    KfDot(s.x.data(), &atx, count, starts.data(), lengths.data(), coeffs.data());
    KfUpdate(s.n, s.q.data(), s.g.data(), aqat, qll, &s.nobs, s.x.data(), l - atx, &s.vtpv,
             &s.dvtpv);
}

TEST(KalmanKernelTest, SequenceMatchesIndependentDenseValues) {
    State s(6);
    s.n = 4;
    // Element (i, j) with j <= i sits at i(i-1)/2 + j - 1: (3, 2) goes to index 4 and gets 0.1 * 5
    // = 0.5.
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= i; ++j)
            s.q[static_cast<size_t>(i * (i - 1) / 2 + j - 1)] = i == j ? i : 0.1 * (i + j);
    // Assigning a list also sets the vector's size, so the two trailing zeros keep room for the
    // parameters inserted below.
    s.x = {0.5, -1.0, 2.0, 0.25, 0, 0};
    Observe(s, {{1, {1.0, 0.5}}, {3, {-0.25, 2.0}}}, 1.5, 0.01);
    const double variances[] = {0.5, 0.7};
    const double initial[] = {0.1, -0.2};
    // The new parameters become 2 and 3, old 2 to 4 move to 4 to 6, and n reaches the full
    // capacity of 6.
    ASSERT_EQ(KfInsertParams(&s.n, 2, 2, s.q.data(), s.x.data(), variances, initial), 2);
    // Both blocks start at parameter 2, whose coefficient is therefore 1.0 + 0.5 = 1.5.
    Observe(s, {{2, {1.0, 1.0, 1.0}}, {2, {0.5}}}, 0.3, 0.02);
    // With variance 0 this is a hard constraint: parameters 5 and 6 become equal.
    Observe(s, {{5, {1.0, -1.0}}}, 0.0, 0.0);
    // Takes out one parameter at position 4, leaving n = 5, which the five coefficients of the
    // next observation cover exactly.
    KfRemoveParams(&s.n, 1, 4, s.q.data(), s.x.data());
    Observe(s, {{1, {0.2, 0.4, 0.6, 0.8, 1.0}}}, 2.0, 0.05);
    const double fixed = 0.75;
    ASSERT_EQ(KfFixParams(1, &fixed, s.n, s.x.data(), s.q.data(), 3, &s.vtpv), 0);

    ASSERT_EQ(s.n, kExpectedN);
    EXPECT_EQ(s.nobs, kExpectedNObs);
    EXPECT_NEAR(s.vtpv, kExpectedVtpv, 1e-12);
    double worst = 0;
    for (int i = 0; i < kExpectedN; ++i)
        worst = std::fmax(worst, std::fabs(s.x[i] - kExpectedX[i]));
    for (size_t k = 0; k < std::size(kExpectedQ); ++k)
        worst = std::fmax(worst, std::fabs(s.q[k] - kExpectedQ[k]));
    std::printf("worst deviation from the dense values: %.3g\n", worst);
    EXPECT_LT(worst, 1e-12);
}

// 40 scalar observations on 12 parameters with a prior Q0 and x0 = 0 give
// x = (Q0⁻¹ + AᵀWA)⁻¹AᵀWl and Q = (Q0⁻¹ + AᵀWA)⁻¹.
TEST(KalmanKernelTest, RandomObservationsGiveTheDenseSolution) {
    constexpr int n = 12;
    constexpr int observations = 40;
    std::mt19937 random(20261231);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    Dense q0(n, std::vector<double>(n, 0.0));
    // The diagonal of at least 2 outweighs the sum of the other elements in its row, so Q0 can be
    // inverted.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) q0[i][j] = i == j ? 2.0 + i * 0.1 : 0.3 / (1 + std::abs(i - j));
    State s(n);
    s.n = n;
    s.q = kalman_test::Pack(q0);
    Dense normal = kalman_test::Inverse(q0);
    std::vector<double> rhs(n, 0.0);
    for (int o = 0; o < observations; ++o) {
        // Two blocks, the second overlapping the first on one parameter.
        const int start = 1 + o % 9;
        // start runs from 1 to 9 and the second block ends at start + 3, so the last parameter
        // touched is at most 12, which is n.
        Block first{start, {uniform(random), uniform(random), uniform(random)}};
        Block second{start + 2, {uniform(random), uniform(random)}};
        const double l = uniform(random) * 5;
        // Stays at 0.01 or above, since the dense sums divide by it.
        const double qll = 0.01 + 0.1 * std::fabs(uniform(random));
        Observe(s, {first, second}, l, qll);
        // The dense row adds the overlap: parameter start + 2 gets the first block's last
        // coefficient plus the second block's first.
        std::vector<double> a(n, 0.0);
        for (const Block* b : {&first, &second})
            for (size_t k = 0; k < b->c.size(); ++k) a[b->start - 1 + k] += b->c[k];
        for (int i = 0; i < n; ++i) {
            // No prior term is needed on the right-hand side because x0 = 0 makes Q0⁻¹x0 vanish.
            rhs[i] += a[i] * l / qll;
            for (int j = 0; j < n; ++j) normal[i][j] += a[i] * a[j] / qll;
        }
    }
    const Dense q = kalman_test::Inverse(normal);
    double worst = 0;
    for (int i = 0; i < n; ++i) {
        double xi = 0;
        for (int j = 0; j < n; ++j) {
            xi += q[i][j] * rhs[j];
            worst = std::fmax(worst, std::fabs(Packed(s.q, i + 1, j + 1) - q[i][j]));
        }
        worst = std::fmax(worst, std::fabs(s.x[i] - xi));
    }
    std::printf("worst deviation from the dense solution: %.3g\n", worst);
    EXPECT_LT(worst, 1e-10);
    EXPECT_EQ(s.nobs, observations);
}

TEST(KalmanKernelTest, HardConstraintHolds) {
    State s(5);
    s.n = 5;
    for (int i = 1; i <= 5; ++i) s.q[static_cast<size_t>(i * (i + 1) / 2 - 1)] = 0.5 * i;
    s.q[1] = 0.2;  // (2, 1)
    s.x = {1, 2, 3, 4, 5};
    const Block row{2, {0.5, -1.0, 2.0}};
    // Before the call the row gives 0.5 * 2 - 3 + 2 * 4 = 6, so the misfit is 1.25. Variance 0
    // must move x until the row gives 7.25 exactly and leave the row itself no variance.
    Observe(s, {row}, 7.25, 0.0);
    double atx = 0, aqat = 0;
    const std::int32_t start = row.start, length = 3;
    const double* c = row.c.data();
    KfDot(s.x.data(), &atx, 1, &start, &length, &c);
    KfAqat(s.q.data(), &aqat, 1, &start, &length, &c);
    EXPECT_NEAR(atx, 7.25, 1e-13);
    EXPECT_NEAR(aqat, 0.0, 1e-13);
}

TEST(KalmanKernelTest, ZeroDenominatorLeavesTheStateAlone) {
    State s(3);
    s.n = 3;
    // A zero Q and qll = 0 make the denominator aqat + qll zero while the misfit is 10 - 3 = 7, so
    // the update has to be skipped instead of dividing.
    s.q = {0, 0, 0, 0, 0, 0};
    s.x = {1, 2, 3};
    const std::vector<double> q = s.q, x = s.x;
    Observe(s, {{1, {1.0, 1.0}}}, 10.0, 0.0);
    // The -1 shows whether KfUpdateState writes its output at all when it skips.
    double dvtpv = -1;
    KfUpdateState(3, s.g.data(), 0.0, 0.0, s.x.data(), 4.0, &s.vtpv, &dvtpv);
    EXPECT_EQ(s.q, q);
    EXPECT_EQ(s.x, x);
    EXPECT_EQ(s.nobs, 0);
    EXPECT_EQ(s.vtpv, 0.0);
    EXPECT_EQ(dvtpv, -1);
}

}  // namespace
