// Batch estimation of one component of a 10 x 10 partition with m = n = 4
// (1,600 coefficients in one packed state), under order-0 continuity, from
// twenty difference points per cell. The partition and point files are
// written once by the estimator tests' fixture.
//
// Sequential against batch estimation of one component of a C x C
// partition with m = n = 3 (nine points a cell, radius 1 m): the window
// holds about 2C + 3 polynomials, the batch state all C².
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "partition_fixture.h"
#include "plane_test_support.h"
#include "tr_model_seq_fixture.h"
#include "trafokern/kv_tr_model_grid.h"

namespace {

constexpr int kCells = 10;
constexpr int kPointsPerCell = 20;

// The estimator's listings go to /dev/null while f runs.
template <class F>
void Silenced(F&& f) {
    std::fflush(stdout);
    const int saved = dup(1);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    close(null);
    f();
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
}

struct Estimation {
    Estimation() {
        areas.DeleteContents(true);
        const model_test::PartitionFiles files =
            model_test::WritePartition(dir, "", kCells, kCells);
        std::string config, source, target;
        unsigned state = 1;
        int k = 0;
        for (int r = 0; r < kCells; ++r) {
            for (int c = 0; c < kCells; ++c) {
                config += model_test::PolConfigLine(
                    "A_" + std::to_string(r) + "_" + std::to_string(c), files, "4 4 4 4 4 4");
                for (int p = 0; p < kPointsPerCell; ++p, ++k) {
                    state = state * 1103515245u + 12345u;
                    const double x = 2000.0 * c + 1 + (state >> 8) % 1998;
                    state = state * 1103515245u + 12345u;
                    const double y = 2000.0 * r + 1 + (state >> 8) % 1998;
                    const double d = 0.05 + 2e-6 * x - 1e-6 * y + 0.01 * std::sin(x / 3000);
                    const std::string name = "p" + std::to_string(k);
                    source += name + ' ' + std::to_string(x) + ' ' + std::to_string(y) + " 40\n";
                    target += name + ' ' + std::to_string(x + d) + ' ' + std::to_string(y + d) +
                              ' ' + std::to_string(40 + d) + '\n';
                }
            }
        }
        model = std::make_unique<CKvTrModelGrid>();
        Silenced([&] {
            model->Create(dir.Write("pol.cfg", config), &kind);
            ReadAreaConfigFile(dir.Write("areas.cfg", "a " + dir.Write("s.txt", source) + ' ' +
                                                          dir.Write("t.txt", target) + '\n'),
                               areas, false);
        });
        model->Add(areas[0], true);
        model->SetUp(0.09, 0.01, 1e-10, 1.6e-5, 50, model_test::kHalfCell, 0, false, 0.004, -1, -1);
    }
    TempDir dir;
    CXPolynomArtNorm kind;
    XFlaecheList areas;
    std::unique_ptr<CKvTrModelGrid> model;
};

void BM_BatchOneComponent(benchmark::State& state) {
    Estimation e;
    for (auto _ : state) {
        Silenced([&] {
            e.model->Compute(e.model->GetPolynomGrid()->GetPolynomListX(), e.model->GetPolyMapX(),
                             0);
        });
    }
    state.counters["coefficients"] = kCells * kCells * 16;
    state.counters["points/s"] = benchmark::Counter(kCells * kCells * kPointsPerCell,
                                                    benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_BatchOneComponent)->Unit(benchmark::kMillisecond);

// One component of the field grid; counters: the largest state dimension.
void FieldComponent(benchmark::State& state, double radius) {
    const int cells = static_cast<int>(state.range(0));
    std::unique_ptr<model_test::FieldGrid> grid;
    Silenced([&] { grid = std::make_unique<model_test::FieldGrid>(cells, cells); });
    grid->SetUp(0, -1, radius);
    for (auto _ : state) Silenced([&] { grid->model->Compute(true, false, false); });
    const int shifts = 1;
    state.counters["state"] = radius > 0 ? grid->model->largestState : 9 * cells * cells + shifts;
    state.counters["coefficients"] = 9 * cells * cells;
}

void BM_SequentialWindow(benchmark::State& state) {
    FieldComponent(state, 1);
}
void BM_BatchWhole(benchmark::State& state) {
    FieldComponent(state, -1);
}
BENCHMARK(BM_SequentialWindow)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchWhole)->Arg(10)->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
