// One evaluation of a 6 x 6 polynomial in the power and the Chebyshev basis.
// The global operator new is replaced to count allocations: the first call
// sizes the scratch arrays, every later call must allocate nothing.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "trafokern/polynom.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Not inlined: the compiler would take the malloc() and free() inside for a
// mismatch with the new and delete expressions they serve.
__attribute__((noinline)) void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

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
    const long beforeFirst = allocations;
    benchmark::DoNotOptimize(p.GetPolynomValue(x, y));
    const long first = allocations - beforeFirst;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p.GetPolynomValue(x, y));
        x += 0.5;
    }
    // Counted apart from the timed loop, whose start and end belong to the
    // benchmark library and may allocate.
    constexpr int kCalls = 10000;
    const long start = allocations;
    for (int i = 0; i < kCalls; ++i) benchmark::DoNotOptimize(p.GetPolynomValue(x + i, y));
    const long later = allocations - start;
    state.counters["allocs_first_call"] = static_cast<double>(first);
    state.counters["allocs_per_call"] = static_cast<double>(later) / kCalls;
}

BENCHMARK_TEMPLATE(Evaluate, CXPolynomArtNorm);
BENCHMARK_TEMPLATE(Evaluate, CXPolynomArtTsch);

}  // namespace

BENCHMARK_MAIN();
