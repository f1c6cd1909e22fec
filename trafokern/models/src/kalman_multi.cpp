// Block forms of the kernel: several observations or a low-rank downdate
// at once.
#include "kalman_packed.h"
#include "trafokern/kalman_kernel.h"

using trafokern::PackedIndex;
using trafokern::SymIndex;

namespace {

// Q(i, j) -= Σ_l C(i, l)·B(j, l) over the 0-based rows first .. last - 1,
// the elements addressed by the two accessors.
template <class ElemB, class ElemC>
void Downdate(double* Q, int k, int first, int last, ElemB b, ElemC c) {
    // Each row takes its columns from 0, so b is read for the rows before first as well. Only the
    // lower triangle is stored, so C·Bᵀ has to be symmetric for the result to stand for the whole
    // matrix.
    for (int i = first; i < last; ++i) {
        double* row = Q + PackedIndex(i + 1, 1);
        for (int j = 0; j <= i; ++j) {
            double sum = 0;
            for (int l = 0; l < k; ++l) sum += c(i, l) * b(j, l);
            row[j] -= sum;
        }
    }
}

}  // namespace

void KfDowndate(int n, int k, double* Q, const double* B, const double* C, double* work1,
                double* work2) {
    // Both buffers are needed, each with room for n * k doubles; if either is null, the columns of
    // B and C are read in place.
    if (work1 && work2) {
        // Rows copied together, so that the inner sums run over contiguous memory.
        for (int i = 0; i < n; ++i) {
            for (int l = 0; l < k; ++l) {
                work1[i * k + l] = B[i + n * l];
                work2[i * k + l] = C[i + n * l];
            }
        }
        KfDowndateRows(n, k, k, Q, work1, work2, 0, n);
        return;
    }
    Downdate(
        Q, k, 0, n, [&](int j, int l) { return B[j + n * l]; },
        [&](int i, int l) { return C[i + n * l]; });
}

void KfDowndateRows(int nmax, int k, int stride, double* Q, const double* B, const double* C,
                    int first, int last) {
    Downdate(
        Q, k, first, last < nmax ? last : nmax, [&](int j, int l) { return B[j * stride + l]; },
        [&](int i, int l) { return C[i * stride + l]; });
}

// Forms Q times the chosen input columns. A count of 0 stands for m columns, and the range begins
// at offset: count 2 with offset 1 gives columns 1 and 2. The outputs must not overlap the inputs,
// which are read again for every j.
void KfGainMulti(int n, const double* Q, int m, const double* const* inputs, double* const* outputs,
                 int offset, int count) {
    const int columns = count == 0 ? m : count;
    for (int j = 0; j < n; ++j) {
        for (int c = offset; c < offset + columns; ++c) {
            double sum = 0;
            for (int k = 0; k < n; ++k) sum += Q[SymIndex(j + 1, k + 1)] * inputs[k][c];
            outputs[j][c] = sum;
        }
    }
}

// Leaves the rows of Q and x before first as they are. G and R are indexed by observation first,
// then by parameter.
void KfUpdateMultiFrom(int k, double* Q, const double* const* G, const double* const* R, double* x,
                       const double* w, int first, int n) {
    Downdate(
        Q, k, first, n, [&](int j, int l) { return R[l][j]; },
        [&](int i, int l) { return G[l][i]; });
    for (int i = first; i < n; ++i) {
        double sum = 0;
        for (int l = 0; l < k; ++l) sum += w[l] * R[l][i];
        x[i] += sum;
    }
}

// Adds the k observations to the count, which KfUpdateMultiFrom does not do.
void KfUpdateMulti(int k, int n, double* Q, const double* const* G, const double* const* R,
                   std::int32_t* nobs, double* x, const double* w) {
    KfUpdateMultiFrom(k, Q, G, R, x, w, 0, n);
    *nobs += k;
}
