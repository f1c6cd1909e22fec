// One residual interpolation among N reference points (N = 1 000 and
// 100 000): its time grows with N, and it allocates nothing per call.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "allocation_counter.h"
#include "trafokern/stoch_part_comp.h"

namespace {

// Reference points on a square grid 50 m apart, residuals of a few cm.
SStochasticPartV2 Grid(std::size_t n) {
    SStochasticPartV2 record;
    const auto side = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(n))));
    for (std::size_t i = 0; i < n; ++i) {
        const double x = 5900000.0 + 50.0 * static_cast<double>(i % side);
        const double y = 440000.0 + 50.0 * static_cast<double>(i / side);
        record.Points.push_back({static_cast<std::uint32_t>(i), x, y, 100.0,
                                 0.01 * std::sin(0.1 * i), 0.01 * std::cos(0.1 * i), 0.002});
    }
    record.count = static_cast<std::uint32_t>(n);
    return record;
}

void TrRestfehler(benchmark::State& state) {
    CXTrStochPartComp part;
    SStochasticPartV2 record = Grid(static_cast<std::size_t>(state.range(0)));
    part.SetSStochPart(&record);
    part.SetDistance(100);
    part.SetKorrelationLen(200);
    part.SetYFactor(1);
    CXKvPoint point("Q", 5900510.3, 440220.7, 100, 0, 0, 0, 0, 0, 0);
    // The first call computes the mean residual once.
    part.TrRestfehler(point, false);
    for (auto _ : state) {
        point.SetX(5900510.3);
        point.SetY(440220.7);
        benchmark::DoNotOptimize(part.TrRestfehler(point, false));
    }
    constexpr int kCalls = 100;
    const long start = bench::allocations();
    for (int i = 0; i < kCalls; ++i) benchmark::DoNotOptimize(part.TrRestfehler(point, false));
    state.counters["allocs_per_call"] = static_cast<double>(bench::allocations() - start) / kCalls;
    state.counters["points_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetComplexityN(state.range(0));
}

BENCHMARK(TrRestfehler)->Arg(1000)->Arg(100000)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
