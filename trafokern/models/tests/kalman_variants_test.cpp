// The record, index, range, block and multi-observation forms of the
// kernel agree with its plain routines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "kalman_test_support.h"
#include "trafokern/kalman_kernel.h"

namespace {

using kalman_test::Packed;

constexpr int kN = 7;

// A positive definite packed Q and an x.
std::vector<double> SampleQ() {
    std::vector<double> q;
    for (int i = 1; i <= kN; ++i)
        for (int j = 1; j <= i; ++j) q.push_back(i == j ? 3.0 + i : 0.25 * std::sin(i + 2.0 * j));
    return q;
}
const std::vector<double> kX = {0.5, -1, 2, 0.25, 1.5, -0.75, 3};

// Two blocks: parameters 2..4 and 4..6 (overlapping at 4).
const std::int32_t kStarts[] = {2, 4};
const std::int32_t kLengths[] = {3, 3};
const double kC0[] = {1.0, -0.5, 0.25};
const double kC1[] = {2.0, 0.75, -1.0};
const double* const kCoeffs[] = {kC0, kC1};

// Records with the start at byte offset 4, unaligned for the record array.
struct Record {
    char tag[4];
    std::int32_t start;
};

TEST(KalmanVariantsTest, RecordAndIndexFormsMatchThePlainForm) {
    const std::vector<double> q = SampleQ();
    std::vector<double> g(kN), gRec(kN), gIdx(kN);
    double aqat = 0, aqatRec = 0, aqatIdx = 0, aqatDirect = 0, aqatDirectRec = 0;
    double atx = 0, atxRec = 0, atxIdx = 0;
    KfGain(kN, q.data(), g.data(), &aqat, 2, kStarts, kLengths, kCoeffs);
    KfDot(kX.data(), &atx, 2, kStarts, kLengths, kCoeffs);
    KfAqat(q.data(), &aqatDirect, 2, kStarts, kLengths, kCoeffs);

    Record records[2] = {{{}, kStarts[0]}, {{}, kStarts[1]}};
    const void* recordPointers[] = {&records[0], &records[1]};
    KfGainRec(kN, q.data(), gRec.data(), &aqatRec, 2, recordPointers, 4, kLengths, kCoeffs);
    KfDotRec(kX.data(), &atxRec, 2, recordPointers, 4, kLengths, kCoeffs);
    KfAqatRec(q.data(), &aqatDirectRec, 2, recordPointers, 4, kLengths, kCoeffs);

    // Index form: the start is the first field of 12-byte records.
    std::vector<unsigned char> table(36, 0);
    const std::int32_t startsAt[] = {0, kStarts[1], kStarts[0]};
    for (int r = 0; r < 3; ++r) std::memcpy(&table[r * 12], &startsAt[r], 4);
    const std::int32_t indices[] = {2, 1};
    KfGainIdx(kN, q.data(), gIdx.data(), &aqatIdx, 2, table.data(), 12, indices, kLengths, kCoeffs);
    KfDotIdx(kX.data(), &atxIdx, 2, table.data(), 12, indices, kLengths, kCoeffs);

    EXPECT_EQ(g, gRec);
    EXPECT_EQ(g, gIdx);
    EXPECT_EQ(atx, atxRec);
    EXPECT_EQ(atx, atxIdx);
    EXPECT_EQ(aqat, aqatRec);
    EXPECT_EQ(aqat, aqatIdx);
    EXPECT_NEAR(aqat, aqatDirect, 1e-13);
    EXPECT_EQ(aqatDirect, aqatDirectRec);
    // The gain without out forms g alone.
    std::vector<double> gOnly(kN);
    KfGainRec(kN, q.data(), gOnly.data(), nullptr, 2, recordPointers, 4, kLengths, kCoeffs);
    EXPECT_EQ(g, gOnly);

    // g against a dense product.
    std::vector<double> a(kN, 0.0);
    for (int b = 0; b < 2; ++b)
        for (int k = 0; k < 3; ++k) a[kStarts[b] - 1 + k] += kCoeffs[b][k];
    for (int i = 0; i < kN; ++i) {
        double gi = 0;
        for (int j = 0; j < kN; ++j) gi += Packed(q, i + 1, j + 1) * a[j];
        EXPECT_NEAR(g[i], gi, 1e-14);
    }
}

TEST(KalmanVariantsTest, RangeAndMultiFormsMatchTheUpdate) {
    const std::vector<double> q0 = SampleQ();
    std::vector<double> g(kN);
    double aqat = 0, atx = 0;
    KfGain(kN, q0.data(), g.data(), &aqat, 2, kStarts, kLengths, kCoeffs);
    KfDot(kX.data(), &atx, 2, kStarts, kLengths, kCoeffs);
    const double qll = 0.1, dx = 1.25 - atx, k = 1 / (aqat + qll);

    std::vector<double> q = q0, x = kX;
    std::int32_t nobs = 0;
    double vtpv = 0, dvtpv = 0;
    KfUpdate(kN, q.data(), g.data(), aqat, qll, &nobs, x.data(), dx, &vtpv, &dvtpv);

    // Rows 0 .. 2, then 3 .. n - 1 of the range form.
    std::vector<double> qr = q0, xr = kX;
    KfUpdateRange(qr.data(), g.data(), k, xr.data(), dx, 0, 3);
    KfUpdateRange(qr.data(), g.data(), k, xr.data(), dx, 3, kN);

    // One observation as a rank-one multi update: G = g, R = k·g, w = dx.
    std::vector<double> kg(kN);
    for (int i = 0; i < kN; ++i) kg[i] = k * g[i];
    const double* G[] = {g.data()};
    const double* R[] = {kg.data()};
    std::vector<double> qm = q0, xm = kX;
    std::int32_t nobsMulti = 0;
    KfUpdateMulti(1, kN, qm.data(), G, R, &nobsMulti, xm.data(), &dx);

    // The same as a downdate with B = k·g and C = g, column-major and
    // through the work buffers.
    std::vector<double> qd = q0, qw = q0, w1(kN), w2(kN);
    KfDowndate(kN, 1, qd.data(), kg.data(), g.data(), nullptr, nullptr);
    KfDowndate(kN, 1, qw.data(), kg.data(), g.data(), w1.data(), w2.data());

    for (size_t e = 0; e < q.size(); ++e) {
        EXPECT_NEAR(qr[e], q[e], 1e-15);
        EXPECT_NEAR(qm[e], q[e], 1e-15);
        EXPECT_NEAR(qd[e], q[e], 1e-15);
        EXPECT_EQ(qw[e], qd[e]);
    }
    for (int i = 0; i < kN; ++i) {
        EXPECT_NEAR(xr[i], x[i], 1e-15);
        EXPECT_NEAR(xm[i], x[i], 1e-15);
    }
    EXPECT_EQ(nobs, 1);
    EXPECT_EQ(nobsMulti, 1);
    EXPECT_NEAR(dvtpv, k * dx * dx, 1e-15);
}

TEST(KalmanVariantsTest, BlockRangeAndDowndateRowsCoverTheirRowsOnly) {
    const std::vector<double> q0 = SampleQ();
    std::vector<double> all(kN, 0.0), part(kN, 0.0);
    KfGainBlock(kN, q0.data(), all.data(), 3, kC0, 2);
    KfGainBlockRange(2, 5, q0.data(), part.data(), 3, kC0, 2);
    for (int i = 0; i < kN; ++i) EXPECT_EQ(part[i], i >= 2 && i < 5 ? all[i] : 0.0) << i;

    // Row-major B and C of stride 2 with k = 1: only rows 1 .. 3 change
    // (last 9 is cut to nmax 4).
    std::vector<double> b(2 * kN, 1.0), c(2 * kN, 0.5);
    std::vector<double> q = q0;
    KfDowndateRows(4, 1, 2, q.data(), b.data(), c.data(), 1, 9);
    for (int i = 1; i <= kN; ++i)
        for (int j = 1; j <= i; ++j)
            EXPECT_EQ(Packed(q, i, j), Packed(q0, i, j) - (i >= 2 && i <= 4 ? 0.5 : 0.0));
}

TEST(KalmanVariantsTest, GainMultiMultipliesColumns) {
    const std::vector<double> q = SampleQ();
    // Inputs: n rows of 3 columns; only columns 1 and 2 are formed.
    std::vector<std::vector<double>> in(kN, std::vector<double>(3)),
        out(kN, std::vector<double>(3, -1));
    std::vector<const double*> inRows;
    std::vector<double*> outRows;
    for (int r = 0; r < kN; ++r) {
        for (int c = 0; c < 3; ++c) in[r][c] = r + 10.0 * c;
        inRows.push_back(in[r].data());
        outRows.push_back(out[r].data());
    }
    KfGainMulti(kN, q.data(), 3, inRows.data(), outRows.data(), 1, 2);
    for (int j = 0; j < kN; ++j) {
        EXPECT_EQ(out[j][0], -1);
        for (int c = 1; c < 3; ++c) {
            double sum = 0;
            for (int k = 0; k < kN; ++k) sum += Packed(q, j + 1, k + 1) * in[k][c];
            EXPECT_NEAR(out[j][c], sum, 1e-12);
        }
    }
}

}  // namespace
