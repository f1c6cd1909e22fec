// Projecting a coordinate with its covariance and back, per point, through
// the core library's coordinate class. The counter "allocs" reports heap
// allocations per iteration; the conversions make none.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "trafokern/kv_koord.h"
#include "trafokern/lusk_sys_dtm.h"

namespace {

void RoundTrip(benchmark::State& state, const char* ellipsoid, const char* projection) {
    CXLuskSysDtm sys(ellipsoid);
    sys.SetProjParams(projection, 0, 0);
    CXKvKoord koord(0.9163, 0.1789, 100.0, 0.01, 0.02, 0.03, 0.1, 0.2, 0.3);
    const long before = bench::allocations();
    for (auto _ : state) {
        benchmark::DoNotOptimize(koord.tr_BLh2HRh(sys));
        benchmark::DoNotOptimize(koord.tr_HRh2BLh(sys));
        benchmark::ClobberMemory();
    }
    state.counters["allocs"] = benchmark::Counter(
        static_cast<double>(bench::allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(RoundTrip, GaussKrueger, "BESSEL", "GK");
BENCHMARK_CAPTURE(RoundTrip, Utm, "GRS80", "UTM");

}  // namespace

BENCHMARK_MAIN();
