// One evaluation of a 6 x 6 polynomial in the power and the Chebyshev basis.
// Heap allocations are counted: the first call
// sizes the scratch arrays, every later call must allocate nothing.
#include <benchmark/benchmark.h>

#include <vector>

#include "allocation_counter.h"
#include "trafokern/polynom.h"

namespace {

template <class Art>
void Evaluate(benchmark::State& state) {
    Art art;
    CXPolynom p;
    std::vector<double> c(36);
    for (size_t k = 0; k < c.size(); ++k) c[k] = 1.0 / double(k + 1);
    p.SetPolynomArt(&art);
    p.SetPolynomParameter(6, 6, c.data(), nullptr, nullptr);
    p.SetX0Y0(3550769.71, 5598827.05);
    p.SetNormierung(1000);

    double x = 3550500.0;
    const double y = 5599100.0;
    const long beforeFirst = bench::allocations();
    benchmark::DoNotOptimize(p.GetPolynomValue(x, y));
    const long first = bench::allocations() - beforeFirst;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p.GetPolynomValue(x, y));
        x += 0.5;
    }
    // Counted apart from the timed loop, whose start and end belong to the
    // benchmark library and may allocate.
    constexpr int kCalls = 10000;
    const long start = bench::allocations();
    for (int i = 0; i < kCalls; ++i) benchmark::DoNotOptimize(p.GetPolynomValue(x + i, y));
    const long later = bench::allocations() - start;
    state.counters["allocs_first_call"] = static_cast<double>(first);
    state.counters["allocs_per_call"] = static_cast<double>(later) / kCalls;
}

BENCHMARK_TEMPLATE(Evaluate, CXPolynomArtNorm);
BENCHMARK_TEMPLATE(Evaluate, CXPolynomArtTsch);

}  // namespace

BENCHMARK_MAIN();
