// Dot products, gains and the scalar measurement update.
#include "trafokern/kalman_kernel.h"

#include "kalman_packed.h"

using trafokern::PackedIndex;
using trafokern::StartAt;
using trafokern::SymIndex;

namespace {

// Σ_k c[k]·v[k], four at a time.
double Dot(const double* c, const double* v, int length) {
    double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    int k = 0;
    for (; k + 4 <= length; k += 4) {
        s0 += c[k] * v[k];
        s1 += c[k + 1] * v[k + 1];
        s2 += c[k + 2] * v[k + 2];
        s3 += c[k + 3] * v[k + 3];
    }
    for (; k < length; ++k) s0 += c[k] * v[k];
    return (s0 + s1) + (s2 + s3);
}

// Row i (0-based) of g gains Σ_k c[k]·Q(i + 1, s + k). The columns s .. s +
// L - 1 of row i lie partly in row i itself (j <= i) and partly down the
// column (j > i), one row length apart.
void GainRow(const double* Q, double* g, int i, int length, const double* c, int s) {
    const int row = i + 1;
    double sum = 0;
    int k = 0;
    // Columns up to the diagonal are contiguous in row i.
    const int inRow = row - s + 1 < length ? row - s + 1 : length;
    if (inRow > 0) {
        sum += Dot(c, Q + PackedIndex(row, s), inRow);
        k = inRow;
    }
    for (; k < length; ++k) sum += c[k] * Q[SymIndex(row, s + k)];
    g[i] += sum;
}

// The three ways of finding the starts of the blocks.
template <class StartOf>
void DotBlocks(const double* x, double* out, int blocks, StartOf startOf,
               const std::int32_t* lengths, const double* const* coeffs) {
    double sum = 0;
    for (int b = 0; b < blocks; ++b) sum += Dot(coeffs[b], x + startOf(b) - 1, lengths[b]);
    *out = sum;
}

template <class StartOf>
void GainBlocks(int n, const double* Q, double* g, double* out, int blocks, StartOf startOf,
                const std::int32_t* lengths, const double* const* coeffs) {
    for (int i = 0; i < n; ++i) g[i] = 0;
    for (int b = 0; b < blocks; ++b) KfGainBlock(n, Q, g, lengths[b], coeffs[b], startOf(b));
    if (!out) return;
    *out = 0;
    for (int b = 0; b < blocks; ++b) KfDotBlock(out, n, g, lengths[b], coeffs[b], startOf(b));
}

template <class StartOf>
void AqatBlocks(const double* Q, double* out, int blocks, StartOf startOf,
                const std::int32_t* lengths, const double* const* coeffs) {
    double sum = 0;
    for (int b = 0; b < blocks; ++b) {
        for (int d = 0; d < blocks; ++d) {
            for (int k = 0; k < lengths[b]; ++k) {
                const int i = startOf(b) + k;
                for (int l = 0; l < lengths[d]; ++l)
                    sum += coeffs[b][k] * Q[SymIndex(i, startOf(d) + l)] * coeffs[d][l];
            }
        }
    }
    *out = sum;
}

struct Plain {
    const std::int32_t* starts;
    std::int32_t operator()(int b) const { return starts[b]; }
};
struct FromRecords {
    const void* const* records;
    int offset;
    std::int32_t operator()(int b) const { return StartAt(records[b], offset); }
};
struct Indexed {
    const void* records;
    int stride;
    const std::int32_t* indices;
    std::int32_t operator()(int b) const {
        return StartAt(
            static_cast<const char*>(records) + static_cast<std::ptrdiff_t>(stride) * indices[b],
            0);
    }
};

}  // namespace

void KfDot(const double* x, double* out, int blocks, const std::int32_t* starts,
           const std::int32_t* lengths, const double* const* coeffs) {
    DotBlocks(x, out, blocks, Plain{starts}, lengths, coeffs);
}

void KfDotRec(const double* x, double* out, int blocks, const void* const* records, int startOffset,
              const std::int32_t* lengths, const double* const* coeffs) {
    DotBlocks(x, out, blocks, FromRecords{records, startOffset}, lengths, coeffs);
}

void KfDotIdx(const double* x, double* out, int blocks, const void* records, int stride,
              const std::int32_t* indices, const std::int32_t* lengths,
              const double* const* coeffs) {
    DotBlocks(x, out, blocks, Indexed{records, stride, indices}, lengths, coeffs);
}

void KfDotBlock(double* sum, int, const double* g, int length, const double* c, int s) {
    *sum += Dot(c, g + s - 1, length);
}

void KfGainBlock(int n, const double* Q, double* g, int length, const double* c, int s) {
    KfGainBlockRange(0, n, Q, g, length, c, s);
}

void KfGainBlockRange(int first, int last, const double* Q, double* g, int length, const double* c,
                      int s) {
    // Rows above the block (row < s) read the block's columns as the
    // leading parts of the rows s .. s + L - 1: one contiguous pass each.
    const int above = last < s - 1 ? last : s - 1;
    for (int k = 0; k < length && first < above; ++k) {
        const double ck = c[k];
        const double* column = Q + PackedIndex(s + k, 1);
        for (int i = first; i < above; ++i) g[i] += ck * column[i];
    }
    for (int i = first > above ? first : above; i < last; ++i) GainRow(Q, g, i, length, c, s);
}

void KfGain(int n, const double* Q, double* g, double* out, int blocks, const std::int32_t* starts,
            const std::int32_t* lengths, const double* const* coeffs) {
    GainBlocks(n, Q, g, out, blocks, Plain{starts}, lengths, coeffs);
}

void KfGainRec(int n, const double* Q, double* g, double* out, int blocks,
               const void* const* records, int startOffset, const std::int32_t* lengths,
               const double* const* coeffs) {
    GainBlocks(n, Q, g, out, blocks, FromRecords{records, startOffset}, lengths, coeffs);
}

void KfGainIdx(int n, const double* Q, double* g, double* out, int blocks, const void* records,
               int stride, const std::int32_t* indices, const std::int32_t* lengths,
               const double* const* coeffs) {
    GainBlocks(n, Q, g, out, blocks, Indexed{records, stride, indices}, lengths, coeffs);
}

void KfAqat(const double* Q, double* out, int blocks, const std::int32_t* starts,
            const std::int32_t* lengths, const double* const* coeffs) {
    AqatBlocks(Q, out, blocks, Plain{starts}, lengths, coeffs);
}

void KfAqatRec(const double* Q, double* out, int blocks, const void* const* records,
               int startOffset, const std::int32_t* lengths, const double* const* coeffs) {
    AqatBlocks(Q, out, blocks, FromRecords{records, startOffset}, lengths, coeffs);
}

void KfUpdateRange(double* Q, const double* g, double k, double* x, double dx, int first, int n) {
    for (int i = first; i < n; ++i) {
        const double d = k * g[i];
        double* row = Q + PackedIndex(i + 1, 1);
        int j = 0;
        for (; j + 4 <= i + 1; j += 4) {
            row[j] -= d * g[j];
            row[j + 1] -= d * g[j + 1];
            row[j + 2] -= d * g[j + 2];
            row[j + 3] -= d * g[j + 3];
        }
        for (; j <= i; ++j) row[j] -= d * g[j];
        x[i] += d * dx;
    }
}

void KfUpdate(int n, double* Q, const double* g, double aqat, double qll, std::int32_t* nobs,
              double* x, double dx, double* vtpv, double* dvtpv) {
    // Also false for NaN: such an observation must not poison the state.
    if (!(aqat + qll > 0)) return;
    const double k = 1 / (aqat + qll);
    KfUpdateRange(Q, g, k, x, dx, 0, n);
    *dvtpv = k * dx * dx;
    *vtpv += *dvtpv;
    *nobs += 1;
}

void KfUpdateState(int n, const double* g, double aqat, double qll, double* x, double dx,
                   double* vtpv, double* dvtpv) {
    if (!(aqat + qll > 0)) return;
    const double k = 1 / (aqat + qll);
    for (int i = 0; i < n; ++i) x[i] += k * g[i] * dx;
    *dvtpv = k * dx * dx;
    *vtpv += *dvtpv;
}
