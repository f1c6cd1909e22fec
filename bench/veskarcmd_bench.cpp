// The console program as a surveyor runs it: a file of 10000 ETRS89/UTM
// points through ETLS with terrain heights, the whole process timed, in a
// test installation with a patch and a terrain model of its own.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "console_fixture.h"

namespace {

constexpr int kPoints = 10000;

void BM_VeskarcmdEtls2DFile(benchmark::State& state) {
    console_test::ConsoleRoot root;
    root.WriteFile("in.utm", console_test::RandomUtmPoints(kPoints));
    const std::vector<std::string> args = {
        "-l", "NISA7P_P53", "-t", "ETLS", "-2D", "-q", root.File("in.utm"), root.File("out.gk")};
    for (auto _ : state) {
        std::remove(root.File("out.gk").c_str());
        const auto start = std::chrono::steady_clock::now();
        const console_test::Run run = root.Start(args);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        if (run.status != 0) state.SkipWithError("the program failed");
        state.SetIterationTime(elapsed.count());
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_VeskarcmdEtls2DFile)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
