// The agency terrain model's point road: the re-zoning conversion alone, and
// heights on a node and between nodes of a synthetic model. Points per second;
// heap allocations are counted apart from the timed loop.
#include <benchmark/benchmark.h>

#include <functional>

#include "agency_model_writer.h"
#include "allocation_counter.h"
#include "gauss_mapping.h"
#include "ostavdgm.h"

namespace {

// Runs one call per iteration and reports the allocations of 10000 more.
void Measure(benchmark::State& state, const std::function<void(int)>& call) {
    call(0);
    for (auto _ : state) call(static_cast<int>(state.iterations() & 255));
    constexpr int kCalls = 10000;
    const long start = bench::allocations();
    for (int i = 0; i < kCalls; ++i) call(i & 255);
    state.counters["allocs_per_call"] = static_cast<double>(bench::allocations() - start) / kCalls;
    state.counters["points_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ConvertGaussMode1(benchmark::State& state) {
    Measure(state, [](int i) {
        double e = 0.0, n = 0.0;
        int status = 0;
        ConvertGauss(4403000.25 + i, 5763676.2837, &e, &n, 1, kAutomaticZone, 1, 0, nullptr,
                     &status);
        benchmark::DoNotOptimize(e);
        benchmark::DoNotOptimize(n);
    });
}
BENCHMARK(BM_ConvertGaussMode1);

// The standard synthetic model, loaded for the life of the program.
struct LoadedModel {
    agency_model::ScratchDir dir;
    LoadedModel() {
        agency_model::Write(agency_model::StandardModel(), dir.File("ostavdgm.idx"));
        TGitterParams r{};
        pGitterParams(dir.File("ostavdgm.idx").c_str(), &r);
        if (r.ReturnVal != 0) std::abort();
    }
    ~LoadedModel() { pGitterEnde(); }
};

void Heights(benchmark::State& state, double east, double north) {
    static LoadedModel model;
    Measure(state, [east, north](int i) {
        double h = 0.0;
        int status = 0;
        // Steps of 10 m stay on nodes, and between them, of one tile.
        pPunktHoehe(east + 10.0 * (i & 63), north + 10.0 * (i >> 6), &h, &status);
        benchmark::DoNotOptimize(h);
    });
}

void BM_PunktHoeheNode(benchmark::State& state) {
    Heights(state, 3500120.9, 5800340.2);
}
void BM_PunktHoeheInterpolated(benchmark::State& state) {
    Heights(state, 3500125.5, 5800345.5);
}
BENCHMARK(BM_PunktHoeheNode);
BENCHMARK(BM_PunktHoeheInterpolated);

}  // namespace

BENCHMARK_MAIN();
