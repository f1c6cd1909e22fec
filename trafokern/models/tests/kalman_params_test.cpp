// Inserting, removing and fixing parameters of a running state.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "kalman_test_support.h"
#include "trafokern/kalman_kernel.h"

namespace {

using kalman_test::Packed;

// A 4-parameter state with distinct elements Q(i, j) = 10 i + j and x(i) = i,
// with room for 8 parameters.
struct Four {
    Four() {
        for (int i = 1; i <= 4; ++i) {
            for (int j = 1; j <= i; ++j)
                q[static_cast<size_t>(i * (i - 1) / 2 + j - 1)] = 10 * i + j;
            x[static_cast<size_t>(i - 1)] = i;
        }
    }
    std::int32_t n = 4;
    std::vector<double> q = std::vector<double>(36, -99.0);
    std::vector<double> x = std::vector<double>(8, -99.0);
};

// Old parameter o (1-based) after inserting count at position p: where it went.
int Moved(int o, int p, int count) {
    return o < p ? o : o + count;
}

struct InsertCase {
    int position;
    int count;
    int expectedFirst;
};

TEST(KalmanParamsTest, InsertionKeepsEveryOldElement) {
    const InsertCase cases[] = {
        {0, 1, 5}, {-1, 2, 5}, {5, 1, 5}, {4, 1, 4}, {2, 3, 2}, {1, 2, 1},
    };
    for (const InsertCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << " count " << c.count);
        Four s;
        std::vector<double> variances(static_cast<size_t>(c.count)), initial(variances.size());
        for (int k = 0; k < c.count; ++k) {
            variances[static_cast<size_t>(k)] = 0.5 + k;
            initial[static_cast<size_t>(k)] = 100 + k;
        }
        ASSERT_EQ(KfInsertParams(&s.n, c.count, c.position, s.q.data(), s.x.data(),
                                 variances.data(), initial.data()),
                  c.expectedFirst);
        ASSERT_EQ(s.n, 4 + c.count);
        const int p = c.expectedFirst;
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(s.x[static_cast<size_t>(Moved(i, p, c.count) - 1)], i);
            for (int j = 1; j <= i; ++j)
                EXPECT_EQ(Packed(s.q, Moved(i, p, c.count), Moved(j, p, c.count)), 10 * i + j);
        }
        for (int k = 0; k < c.count; ++k) {
            const int added = p + k;
            EXPECT_EQ(s.x[static_cast<size_t>(added - 1)], 100 + k);
            for (int j = 1; j <= s.n; ++j)
                EXPECT_EQ(Packed(s.q, added, j), j == added ? 0.5 + k : 0.0) << "column " << j;
        }
    }
}

TEST(KalmanParamsTest, InsertionWithoutValuesAndWithoutCount) {
    Four s;
    EXPECT_EQ(KfInsertParams(&s.n, 0, 2, s.q.data(), s.x.data(), nullptr, nullptr), 0);
    EXPECT_EQ(s.n, 4);
    ASSERT_EQ(KfInsertParams(&s.n, 1, 2, s.q.data(), s.x.data(), nullptr, nullptr), 2);
    EXPECT_EQ(s.x[1], 0.0);
    EXPECT_EQ(Packed(s.q, 2, 2), 0.0);
}

struct RemoveCase {
    int position;
    int count;
    int expectedN;  // 4: refused
};

TEST(KalmanParamsTest, RemovalClosesTheGap) {
    const RemoveCase cases[] = {
        {4, 1, 3},
        {2, 2, 2},
        {1, 1, 3},
        {1, 4, 0},
        // Reaching past n or before 1, or nothing to remove: no change.
        {4, 2, 4},
        {0, 1, 4},
        {3, 0, 4},
        {5, 1, 4},
    };
    for (const RemoveCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << " count " << c.count);
        Four s;
        const Four before;
        KfRemoveParams(&s.n, c.count, c.position, s.q.data(), s.x.data());
        ASSERT_EQ(s.n, c.expectedN);
        if (c.expectedN == 4) {
            EXPECT_EQ(s.q, before.q);
            EXPECT_EQ(s.x, before.x);
            continue;
        }
        // The survivors in order, with their old elements.
        std::vector<int> kept;
        for (int o = 1; o <= 4; ++o)
            if (o < c.position || o >= c.position + c.count) kept.push_back(o);
        for (size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(s.x[i], kept[i]);
            for (size_t j = 0; j <= i; ++j)
                EXPECT_EQ(Packed(s.q, static_cast<int>(i + 1), static_cast<int>(j + 1)),
                          10 * kept[i] + kept[j]);
        }
    }
}

TEST(KalmanParamsTest, FixingAParameterWithoutVarianceIsRefused) {
    // Parameter 2 has variance 0, parameter 3 a tiny one.
    std::vector<double> q = {1.0, 0.0, 0.0, 0.0, 0.0, 1e-14};
    std::vector<double> x = {1.0, 2.0, 3.0};
    double vtpv = 0;
    const std::vector<double> before = x;
    for (const double value : {2.0, 5.0}) {  // agreeing or not: 0 <= 0 refuses both
        testing::internal::CaptureStdout();
        EXPECT_EQ(KfFixParams(1, &value, 3, x.data(), q.data(), 2, &vtpv), -1);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("ERROR: cannot fix already fix parameter to different value: dx="),
                  std::string::npos)
            << out;
        EXPECT_EQ(x, before);
    }
    // dx² = 0.01 exceeds 1e12 · 1e-14: refused; dx² = 1e-4 does not: fixed.
    const double far = 3.1, near = 3.01;
    testing::internal::CaptureStdout();
    EXPECT_EQ(KfFixParams(1, &far, 3, x.data(), q.data(), 3, &vtpv), -1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(KfFixParams(1, &near, 3, x.data(), q.data(), 3, &vtpv), 0);
    EXPECT_DOUBLE_EQ(x[2], 3.01);
    EXPECT_NEAR(Packed(q, 3, 3), 0.0, 1e-30);
}

TEST(KalmanParamsTest, ObservingParametersUsesTheirVariances) {
    // Two correlated parameters observed with the variance of each: the
    // scaled form takes both before the first update, the sequential form
    // the second after the first has lowered it.
    const std::vector<double> q0 = {1.0, 0.5, 1.0};
    const double values[] = {1.0, 1.0};
    std::vector<double> qa = q0, xa = {0, 0};
    std::vector<double> qb = q0, xb = {0, 0};
    std::vector<double> qc = q0, xc = {0, 0};
    double vtpv = 0;
    EXPECT_EQ(KfObserveParamsScaled(2, values, 1.0, 2, xa.data(), qa.data(), 1, &vtpv), 0);
    const double variances[] = {1.0, 1.0};
    EXPECT_EQ(KfObserveParams(2, values, variances, 2, xb.data(), qb.data(), 1, &vtpv), 0);
    EXPECT_EQ(qa, qb);
    EXPECT_EQ(xa, xb);
    EXPECT_EQ(KfObserveParamsScaledSeq(2, values, 1.0, 2, xc.data(), qc.data(), 1, &vtpv), 0);
    // After the first update Q(2, 2) = 1 - 0.25/2 = 0.875, the variance of
    // the second observation; Q(2, 2) then halves.
    EXPECT_NEAR(qc[2], 0.875 / 2, 1e-15);
    EXPECT_NE(qc[2], qa[2]);
}

TEST(KalmanParamsTest, CombineUsesTheValuesBeforeTheCall) {
    // Q(i, j) = 10 i + j, b = 2, a = 1 into n = 3 over columns 1 .. 3.
    std::vector<double> q = {11, 21, 22, 31, 32, 33};
    std::vector<double> x = {1, 2, 3};
    KfCombineParams(3, q.data(), x.data(), 1, 2.0, 3);
    EXPECT_EQ(Packed(q, 3, 1), 31 + 2 * 11.0);  // Q(n, a) + b·Q(a, a)
    EXPECT_EQ(Packed(q, 3, 2), 32 + 2 * 21.0);
    EXPECT_EQ(Packed(q, 3, 3), 33 + 2 * 31.0);  // Q(n, n) + b·Q(n, a), old values
    EXPECT_EQ(x[2], 3 + 2 * 1.0);
    EXPECT_EQ(Packed(q, 2, 2), 22.0);
}

}  // namespace
