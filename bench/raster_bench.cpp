// Interpolation in the last rows of rasters of 10 and of 100 000 rows of 4
// nodes: the time per lookup must not grow with the number of rows.
#include <benchmark/benchmark.h>

#include <vector>

#include "trafokern/raster_double.h"
#include "trafokern/raster_int_ro.h"

namespace {

// Rows given one by one, as a patch component read from a file has them.
CXRasterDouble MakeRaster(unsigned long rows) {
    const std::vector<unsigned long> counts(rows, 4);
    const std::vector<double> offsets(rows, 0.0);
    CXRasterDouble raster;
    raster.Create(0, 0, counts.data(), rows, 1.0, 1.0, offsets.data());
    for (unsigned long i = 0; i < raster.GetNNodes(); ++i) raster.SetValue(i, i % 97);
    return raster;
}

template <class Raster>
void Lookups(benchmark::State& state, Raster& raster, double rows) {
    double y = rows - 1.9;
    for (auto _ : state) {
        double value = 0;
        benchmark::DoNotOptimize(raster.InterpolBilinear(1.3, y, value));
        benchmark::DoNotOptimize(value);
        y = y > rows - 1.2 ? rows - 1.9 : y + 0.1;
    }
}

void DoubleRaster(benchmark::State& state) {
    CXRasterDouble raster = MakeRaster(state.range(0));
    Lookups(state, raster, state.range(0));
}

void IntRoView(benchmark::State& state) {
    CXRasterDouble raster = MakeRaster(state.range(0));
    raster.SetUpBandwidth(65535);
    SRaster_tag record;
    raster.GetRasterStruct(record);
    CXRasterIntRo<SRaster_tag> view(&record);
    Lookups(state, view, state.range(0));
}

}  // namespace

BENCHMARK(DoubleRaster)->Arg(10)->Arg(100000);
BENCHMARK(IntRoView)->Arg(10)->Arg(100000);
BENCHMARK_MAIN();
