// Reading point files from memory with repeated ReadPoint calls. The time per
// line must not grow with the file: 100 000 lines take ten times as long as
// 10 000. The counter "lines" gives physical lines per second.
#include <benchmark/benchmark.h>
#include <wx/mstream.h>

#include <string>

#include "trafokern/kv_point.h"

namespace {

// Ten physical lines of every kind the reader meets: comments, an empty
// line, plane and DMS points, a stochastic point on three lines.
const char kBlock[] =
    "# block of points\n"
    "P1 5812345.6789 3456789.0123 45.6\n"
    "P2 52 30 15.12345 13 24 36.00000 123.4567\n"
    "\n"
    "P3 5800000 3500000 50 0.01 0.01 0.02\n"
    "          P4   52 30 15.12345   13 24 36.00000    123.4567 \\\n"
    "       1.2345678901235e-02   2.0000000000000e-02   3.0000000000000e-02 \\\n"
    "      -5.0000000000000e-01   2.5000000000000e-01   1.2500000000000e-01 \n"
    "#\n"
    "P5 1 2 3 # note\n";
constexpr int kBlockLines = 10;

void BM_ReadPointsFromMemory(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    std::string file;
    for (int i = 0; i < lines / kBlockLines; ++i) file += kBlock;
    int points = 0;
    for (auto _ : state) {
        wxMemoryInputStream in(file.data(), file.size());
        CXKvPoint p;
        points = 0;
        while (p.ReadPoint(in, false, false, nullptr) == 0) ++points;
        benchmark::DoNotOptimize(p.GetX());
    }
    if (points != lines / kBlockLines * 5) state.SkipWithError("not every point was read");
    state.counters["lines"] = benchmark::Counter(static_cast<double>(lines),
                                                 benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ReadPointsFromMemory)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
