// Geoid heights per point through the geoid handles: the GCG2016 sample grid
// of the build, with and without slopes, and a synthetic 5' PGM geoid read
// by GeographicLib. Items per second are points per second; the counter
// "allocs" reports heap allocations per point, of which there are none.
#include <benchmark/benchmark.h>

#include <vector>

#include "allocation_counter.h"
#include "geoid_fixtures.h"
#include "kv_geographiclib_geoid.h"
#include "kv_tarvo_geoid.h"

namespace {

// Points spread over the inside of the sample grid (50° .. 51° N, 8° .. 9° E).
std::vector<std::pair<double, double>> Points(double lat0, double lon0, double extent) {
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < 1024; ++i) {
        points.emplace_back(lat0 + extent * ((i * 389) % 1024) / 1024.0,
                            lon0 + extent * ((i * 631) % 1024) / 1024.0);
    }
    return points;
}

void Run(benchmark::State& state, kvdgm::TRVGeoid& geoid, bool slopes,
         const std::vector<std::pair<double, double>>& points) {
    std::size_t i = 0;
    double north = 0, east = 0;
    const long before = bench::allocations();
    for (auto _ : state) {
        const auto& [lat, lon] = points[i++ & 1023];
        int status = 0;
        benchmark::DoNotOptimize(
            geoid.Height(lat, lon, &status, slopes ? &north : nullptr, slopes ? &east : nullptr));
        benchmark::DoNotOptimize(status);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs"] = benchmark::Counter(
        static_cast<double>(bench::allocations() - before), benchmark::Counter::kAvgIterations);
}

// The sample GCG2016 grid, with or without the gradients.
void RunGcg(benchmark::State& state, bool slopes) {
    kvdgm::KvTarvoGeoid geoid(3, KVDGM_SAMPLE_GCG_DIR);
    Run(state, geoid, slopes, Points(50.05, 8.05, 0.8));
}

// The synthetic 5' PGM geoid, with or without the slopes.
void RunPgm(benchmark::State& state, bool slopes) {
    geoid_test::TempDir dir;
    geoid_test::WritePgmGeoid(dir.path(), "egm96-5");
    kvdgm::KvGeographiclibGeoid geoid(1, dir.str());
    Run(state, geoid, slopes, Points(-60.0, 20.0, 120.0));
}

void BM_GcgHeight(benchmark::State& state) {
    RunGcg(state, false);
}
BENCHMARK(BM_GcgHeight);

void BM_GcgHeightWithGradients(benchmark::State& state) {
    RunGcg(state, true);
}
BENCHMARK(BM_GcgHeightWithGradients);

void BM_PgmGeoidHeight(benchmark::State& state) {
    RunPgm(state, false);
}
BENCHMARK(BM_PgmGeoidHeight);

void BM_PgmGeoidHeightWithSlopes(benchmark::State& state) {
    RunPgm(state, true);
}
BENCHMARK(BM_PgmGeoidHeightWithSlopes);

}  // namespace

BENCHMARK_MAIN();
