// One point through the three stages of a parameter set (seven-parameter
// shift, a grid of 50 x 50 cells of 3 x 3 Chebyshev polynomials, a
// stochastic part of 2 500 reference points) at random earth-fixed points.
// Heap allocations are counted: once the scratch arrays are sized, a point
// must allocate nothing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "allocation_counter.h"
#include "polynom_grid_test_support.h"
#include "trafokern/lusk_sys_dtm.h"
#include "trafokern/stoch_part_comp.h"
#include "trafokern/tr_veskar.h"

namespace {

constexpr int kCells = 50;
constexpr double kNorm = 500;
// The grid's corner: where the shift takes points near (3899000, 699000).
constexpr double kXOrigin = 3899500;
constexpr double kYOrigin = 699000;
constexpr double kSide = kCells * 2 * kNorm;

std::unique_ptr<CXTrVeskar> NewSet() {
    auto set = std::make_unique<CXTrVeskar>();
    auto system = std::make_unique<CXLuskSysDtm>("BESSEL");
    system->Set7P(582.0, 105.0, 414.0, 8.3, -1.04, -0.35, 3.08);
    set->SetReferenceSystem(system.release());

    auto grid = std::make_unique<CXPolynomGridRows>();
    grid_test::Fill(*grid, kXOrigin, kYOrigin, kNorm, grid_test::Block(kCells, kCells), 3, 3,
                    [](int c, int col, int row, int k) { return 0.001 * (c + col + row + k); });
    set->SetPolynomGrid(grid.release());

    // Reference points 1000 m apart over the grid, residuals of a few cm.
    SStochasticPartV2 record;
    for (std::uint32_t i = 0; i < kCells * kCells; ++i)
        record.Points.push_back({i, kXOrigin + 1000.0 * (i % kCells) + 500,
                                 kYOrigin + 1000.0 * (i / kCells) + 500, 5000450,
                                 0.01 * std::sin(0.1 * i), 0.01 * std::cos(0.1 * i), 0.002});
    record.count = static_cast<std::uint32_t>(record.Points.size());
    auto part = std::make_unique<CXTrStochPartComp>();
    part->SetSStochPart(&record);
    part->SetDistance(1500);
    part->SetKorrelationLen(1000);
    part->SetYFactor(1);
    set->SetStochPart(part.release());
    return set;
}

void BM_TrPoint(benchmark::State& state) {
    auto set = NewSet();
    std::mt19937 random(42);
    // Inside the grid after a shift of about (633, 27) m.
    std::uniform_real_distribution<double> across(0, kSide - 1000);
    std::vector<CXKvPoint> points;
    for (int i = 0; i < 4096; ++i)
        points.emplace_back("P", kXOrigin + across(random), kYOrigin + across(random), 5000000,
                            0.01, 0.01, 0.01, 0, 0, 0);
    CXKvPoint work = points[0];
    set->TrPoint(work);  // sizes the scratch arrays, computes the mean residual
    std::size_t i = 0;
    auto one = [&] {
        work = points[i++ % points.size()];
        set->TrPoint(work);
        benchmark::DoNotOptimize(work.z());
    };
    for (auto _ : state) one();
    constexpr int kCalls = 1000;
    const long start = bench::allocations();
    for (int n = 0; n < kCalls; ++n) one();
    state.counters["allocs_per_point"] = static_cast<double>(bench::allocations() - start) / kCalls;
    state.counters["points_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_TrPoint);

}  // namespace

BENCHMARK_MAIN();
