// One initialize of all 19 built-in German rasters: decoding about three
// million 16-bit values into doubles, the cost the first transformation
// object pays. The holder is destroyed outside the timing.
#include <benchmark/benchmark.h>

#include <memory>

#include "trafokerndata/grids_de_dhhn92_initializer.h"

namespace {

void Initialize(benchmark::State& state) {
    for (auto _ : state) {
        auto grids = std::make_unique<CXGridsDEDhhn92Initializer>();
        grids->initialize();
        benchmark::DoNotOptimize(grids->get_dbref_geoid_precise()->GetNodes());
        state.PauseTiming();
        grids.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 19);
    state.SetLabel("items are rasters");
}

}  // namespace

BENCHMARK(Initialize)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
