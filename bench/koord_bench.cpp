// Projecting a coordinate with its covariance and back, per point, through
// the core library's coordinate class. The counter "allocs" reports heap
// allocations per iteration; the conversions make none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "trafokern/kv_koord.h"
#include "trafokern/lusk_sys_dtm.h"

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

// The replacements pair malloc with free themselves.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

#pragma GCC diagnostic pop

namespace {

void BM_GaussKruegerRoundTrip(benchmark::State& state) {
    CXLuskSysDtm sys("BESSEL");
    sys.SetProjParams("GK", 0, 0);
    CXKvKoord koord(0.9163, 0.1789, 100.0, 0.01, 0.02, 0.03, 0.1, 0.2, 0.3);
    const long before = g_allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(koord.tr_BLh2HRh(sys));
        benchmark::DoNotOptimize(koord.tr_HRh2BLh(sys));
        benchmark::ClobberMemory();
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(g_allocations - before),
                                                  benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GaussKruegerRoundTrip);

void BM_UtmRoundTrip(benchmark::State& state) {
    CXLuskSysDtm sys("GRS80");
    sys.SetProjParams("UTM", 0, 0);
    CXKvKoord koord(0.9163, 0.1789, 100.0, 0.01, 0.02, 0.03, 0.1, 0.2, 0.3);
    const long before = g_allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(koord.tr_BLh2HRh(sys));
        benchmark::DoNotOptimize(koord.tr_HRh2BLh(sys));
        benchmark::ClobberMemory();
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(g_allocations - before),
                                                  benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UtmRoundTrip);

}  // namespace

BENCHMARK_MAIN();
