// The console program as a surveyor runs it: a file of 10000 ETRS89/UTM
// points through ETLS with terrain heights, the whole process timed, in a
// test installation with a patch and a terrain model of its own.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>

#include "console_fixture.h"

namespace {

constexpr int kPoints = 10000;

// Points whose Gauss-Krueger results lie in the fixture's terrain model.
std::string PointFile() {
    std::mt19937 random(29);
    std::uniform_real_distribution<double> east(541000, 558000), north(5789000, 5806000);
    std::string text;
    char line[96];
    for (int i = 1; i <= kPoints; ++i) {
        std::snprintf(line, sizeof line, "P%d 32%.4f %.4f 60.0000\n", i, east(random),
                      north(random));
        text += line;
    }
    return text;
}

void BM_VeskarcmdEtls2DFile(benchmark::State& state) {
    console_test::ConsoleRoot root;
    root.WriteFile("in.utm", PointFile());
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
