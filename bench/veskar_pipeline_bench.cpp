// The main road of the service library per point: ETRS89 into the patched
// Niedersachsen state NISA7P_P53 and back (also with a forced strip or
// zone), and ETRS89 into BAWU, whose state samples every raster. Set-up runs once; the counter
// "allocs" reports heap allocations per point.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "germany_test_support.h"

namespace {

constexpr double kDeg = 3.141592653589793 / 180;

// One object for the program, its patch directory in a fresh directory.
germany_test::Germany& Object() {
    static germany_test::Installation installation;
    static germany_test::Germany* g = [] {
        germany_test::WritePatch(
            installation, "p53.bin",
            {"NISA7P", 53, "Hannover", "DHDN", "LS", "EPSG:31467", "BESSEL", "GK", "DHHN2016"},
            {51.0, 6.0, 11, 13, 0.5}, [](int k, double, double) { return k == 2 ? 0.5 : 1e-5; });
        auto* object = new germany_test::Germany;
        object->Init();
        return object;
    }();
    return *g;
}

void Run(benchmark::State& state, const char* mode, const char* land, int inFormat, int outFormat,
         DB_koord in, int strip = 0) {
    germany_test::Germany& g = Object();
    g.SetTransformation(mode);
    if (g.InitTransformation(land, 0, strip, false, 0, 0, 0, inFormat, outFormat, false, 0) != 0) {
        state.SkipWithError("set-up failed");
        return;
    }
    const bool fromEtrs89 = mode[0] == 'E';
    DB_koord out;
    const long before = bench::allocations();
    for (auto _ : state) {
        const int result = fromEtrs89 ? g.TrPointET2LS(&in, &out) : g.TrPointLS2ET(&in, &out);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(out);
    }
    state.counters["allocs"] = benchmark::Counter(
        static_cast<double>(bench::allocations() - before), benchmark::Counter::kAvgIterations);
    state.counters["points/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

const DB_koord kHannover = {52.3759 * kDeg, 9.7320 * kDeg, 100, 0.01, 0.01, 0.01, 0, 0, 0};
const DB_koord kHannoverGk = {3549920.7523, 5804981.7696, 56.3615, 0.01, 0.01, 0.01, 0, 0, 0};
const DB_koord kStuttgart = {48.78 * kDeg, 9.18 * kDeg, 250, 0.01, 0.01, 0.01, 0, 0, 0};

BENCHMARK_CAPTURE(Run, ET2LS_NISA7P_P53, "ETLS", "NISA7P_P53", 1, 2, kHannover);
BENCHMARK_CAPTURE(Run, LS2ET_NISA7P_P53, "LSET", "NISA7P_P53", 2, 1, kHannoverGk);
BENCHMARK_CAPTURE(Run, ET2LS_BAWU, "ETLS", "BAWU", 1, 2, kStuttgart);
// Forced strip and zone: the road with the check of their reach.
BENCHMARK_CAPTURE(Run, ET2LS_NISA7P_P53_strip4, "ETLS", "NISA7P_P53", 1, 2, kHannover, 4);
BENCHMARK_CAPTURE(Run, LS2ET_NISA7P_P53_zone33, "LSET", "NISA7P_P53", 2, 2, kHannoverGk, 33);

}  // namespace

BENCHMARK_MAIN();
