// Inserting, removing, fixing and combining parameters of the running state.
#include <cstdio>
#include <vector>

#include "kalman_packed.h"
#include "trafokern/kalman_kernel.h"

using trafokern::PackedIndex;
using trafokern::SymIndex;

namespace {

// A work vector of n doubles on the stack for n <= 128, on the heap above.
class WorkVector {
  public:
    // Up to 128 elements m_heap stays empty, which is how data() tells the two cases apart. The
    // local array is not initialised, so it must be filled before it is read.
    explicit WorkVector(int n) {
        if (n > kLocal) m_heap.resize(static_cast<std::size_t>(n));
    }
    double* data() { return m_heap.empty() ? m_local : m_heap.data(); }

  private:
    static constexpr int kLocal = 128;
    double m_local[kLocal];
    std::vector<double> m_heap;
};

// The shared loop of the fixing routines: parameter first + i observed with
// values[i] and the variance variance(i, qpp) of its current variance qpp.
template <class Variance>
int ObserveEach(int count, const double* values, int n, double* x, double* Q, int first,
                double* vtpv, Variance variance) {
    WorkVector work(n);
    double* g = work.data();
    const double one = 1;
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        const int p = first + i;
        // Taken from x as the earlier passes left it, since an update also moves the parameters
        // correlated with the one observed.
        const double dx = values[i] - x[p - 1];
        for (int r = 0; r < n; ++r) g[r] = 0;
        KfGainBlock(n, Q, g, 1, &one, p);
        double qpp = 0;
        KfDotBlock(&qpp, n, g, 1, &one, p);
        // The remaining variance must be large enough for the requested move: dx = 2 needs qpp
        // above 4e-12. Otherwise the parameter is skipped, and the return value is minus the
        // number of such cases.
        if (qpp <= dx * dx / 1e12) {
            std::printf(
                "ERROR: cannot fix already fix parameter to different value: dx=%lg qll=%lg\n", dx,
                qpp);
            ++failures;
            continue;
        }
        // Local counters, so these conditions do not enter an observation count of the caller;
        // only vtpv is passed through.
        std::int32_t nobs = 0;
        double dvtpv = 0;
        KfUpdate(n, Q, g, qpp, variance(i, qpp), &nobs, x, dx, vtpv, &dvtpv);
    }
    std::fflush(stdout);
    return -failures;
}

}  // namespace

int KfFixParams(int count, const double* values, int n, double* x, double* Q, int first,
                double* vtpv) {
    return ObserveEach(count, values, n, x, Q, first, vtpv, [](int, double) { return 0.0; });
}

int KfObserveParams(int count, const double* values, const double* variances, int n, double* x,
                    double* Q, int first, double* vtpv) {
    return ObserveEach(count, values, n, x, Q, first, vtpv,
                       [variances](int i, double) { return variances[i]; });
}

int KfObserveParamsScaled(int count, const double* values, double factor, int n, double* x,
                          double* Q, int first, double* vtpv) {
    // All variances are read before the first update, because an update lowers those of correlated
    // parameters too. With factor 0.5, two parameters of variance 4 are both observed with
    // variance 2.
    WorkVector before(count);
    double* variances = before.data();
    for (int i = 0; i < count; ++i) variances[i] = factor * Q[PackedIndex(first + i, first + i)];
    return KfObserveParams(count, values, variances, n, x, Q, first, vtpv);
}

// Here the factor applies to the variance left when a parameter's turn comes, so the result can
// depend on the order of the parameters.
int KfObserveParamsScaledSeq(int count, const double* values, double factor, int n, double* x,
                             double* Q, int first, double* vtpv) {
    return ObserveEach(count, values, n, x, Q, first, vtpv,
                       [factor](int, double qpp) { return factor * qpp; });
}

void KfCombineParams(int count, double* Q, double* x, int a, double b, int n) {
    const double qaa = Q[PackedIndex(a, a)];
    const double qna = Q[SymIndex(n, a)];
    const double qnn = Q[PackedIndex(n, n)];
    // Q(n, a) and Q(a, n) are one stored element, so row a is copied before the loop below writes
    // to row n.
    std::vector<double> rowA(static_cast<std::size_t>(count > 0 ? count : 0));
    for (int j = 1; j <= count; ++j) rowA[j - 1] = Q[SymIndex(a, j)];
    for (int j = 1; j <= count; ++j) Q[SymIndex(n, j)] += b * rowA[j - 1];
    Q[SymIndex(n, a)] = qna + b * qaa;
    Q[PackedIndex(n, n)] = qnn + b * qna;
    x[n - 1] += b * x[a - 1];
}

// Returns the 1-based position of the first new parameter, or 0 with nothing changed when count is
// below 1. Nothing is allocated here: Q must already have room for total * (total + 1) / 2
// elements and x for total. A position outside 1 .. old appends.
int KfInsertParams(std::int32_t* n, int count, int position, double* Q, double* x,
                   const double* variances, const double* initial) {
    if (count < 1) return 0;
    const int old = *n;
    if (position < 1 || position > old) position = old + 1;
    const int total = old + count;
    // From the last element down: every element moves towards the end, so
    // what is still to be read lies below what has been written.
    for (int i = total; i >= position + count; --i) {
        // Inserting one parameter at position 2 of 2 moves (2, 2) to (3, 3), sets (3, 2) to 0 and
        // moves (2, 1) to (3, 1).
        for (int j = i; j >= 1; --j) {
            double& to = Q[PackedIndex(i, j)];
            if (j >= position + count)
                to = Q[PackedIndex(i - count, j - count)];
            else if (j >= position)
                to = 0;
            else
                to = Q[PackedIndex(i - count, j)];
        }
        x[i - 1] = x[i - count - 1];
    }
    // Written last, once the old contents of these rows have moved on. The new parameters start
    // uncorrelated, and without variances their diagonal stays 0.
    for (int i = position; i < position + count; ++i) {
        for (int j = 1; j <= i; ++j) Q[PackedIndex(i, j)] = 0;
        const int k = i - position;
        x[i - 1] = initial ? initial[k] : 0;
        if (variances) Q[PackedIndex(i, i)] = variances[k];
    }
    *n = total;
    return position;
}

void KfRemoveParams(std::int32_t* n, int count, int position, double* Q, double* x) {
    const int old = *n;
    // The block must lie wholly inside the state: with 5 parameters and count 2 the last valid
    // position is 4.
    if (count <= 0 || position < 1 || position > old - count + 1) return;
    const int total = old - count;
    // From the removed rows upwards: every element moves towards the start.
    for (int i = position; i <= total; ++i) {
        // Removing parameter 2 of 3 moves (3, 1) to (2, 1) and (3, 3) to (2, 2). Rows before
        // position keep their place.
        for (int j = 1; j <= i; ++j)
            Q[PackedIndex(i, j)] = Q[PackedIndex(i + count, j < position ? j : j + count)];
        x[i - 1] = x[i + count - 1];
    }
    *n = total;
}
