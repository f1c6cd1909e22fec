// The least-squares kernel on a packed Q: one scalar update does O(n²) work
// (n = 500 to n = 4000: 64 times as much), one gain over three blocks of 16
// coefficients O(n) (8 times as much); at n = 4000 Q (64 MB) no longer fits
// any cache, which adds to both times. Neither may allocate per call
// (counter "allocs_per_call").
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "allocation_counter.h"
#include "trafokern/kalman_kernel.h"

namespace {

// A diagonal Q of n parameters.
std::vector<double> DiagonalQ(int n) {
    std::vector<double> q(static_cast<size_t>(n) * (n + 1) / 2, 0.0);
    for (int i = 1; i <= n; ++i) q[static_cast<size_t>(i) * (i + 1) / 2 - 1] = 1.0;
    return q;
}

// Runs call in the timed loop, then counts its allocations apart from it
// (the loop's start and end belong to the benchmark library).
template <class Call>
void Measure(benchmark::State& state, Call call) {
    for (auto _ : state) call();
    constexpr int kCalls = 20;
    const long start = bench::allocations();
    for (int i = 0; i < kCalls; ++i) call();
    state.counters["allocs_per_call"] = static_cast<double>(bench::allocations() - start) / kCalls;
    state.SetItemsProcessed(state.iterations());
}

void BM_KfUpdate(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<double> q = DiagonalQ(n), x(static_cast<size_t>(n), 0.0);
    // A small gain keeps Q positive over any number of updates.
    std::vector<double> g(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) g[static_cast<size_t>(i)] = 1e-4 * ((i % 7) - 3);
    std::int32_t nobs = 0;
    double vtpv = 0, dvtpv = 0;
    Measure(state, [&] {
        KfUpdate(n, q.data(), g.data(), 1e-6, 1.0, &nobs, x.data(), 0.01, &vtpv, &dvtpv);
        benchmark::DoNotOptimize(q.data());
    });
}
BENCHMARK(BM_KfUpdate)->Arg(500)->Arg(4000)->Unit(benchmark::kMicrosecond);

void BM_KfGain(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<double> q = DiagonalQ(n);
    std::vector<double> g(static_cast<size_t>(n));
    std::vector<double> c(16);
    for (size_t k = 0; k < c.size(); ++k) c[k] = 1.0 / double(k + 1);
    // Three blocks at the start, the middle and the end of the state.
    const std::int32_t starts[] = {1, n / 2, n - 15};
    const std::int32_t lengths[] = {16, 16, 16};
    const double* coeffs[] = {c.data(), c.data(), c.data()};
    double aqat = 0;
    Measure(state, [&] {
        KfGain(n, q.data(), g.data(), &aqat, 3, starts, lengths, coeffs);
        benchmark::DoNotOptimize(aqat);
    });
}
BENCHMARK(BM_KfGain)->Arg(500)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
