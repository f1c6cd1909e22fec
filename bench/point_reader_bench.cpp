// Reading point files from memory with repeated ReadPoint calls. The time per
// line must not grow with the file: 100 000 lines take ten times as long as
// 10 000. The counter "lines" gives physical lines per second.
#include <benchmark/benchmark.h>
#include <wx/buffer.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "allocation_counter.h"
#include "temp_file.h"
#include "trafokern/kv_point.h"
#include "trafokern/point_line_reader.h"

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

constexpr int kPlaneLines = 1000000;

// One million plane point lines, as a file loop meets them.
const std::string& PlaneFile() {
    static const std::string file = [] {
        std::string text;
        char line[64];
        for (int i = 0; i < kPlaneLines; ++i) {
            std::snprintf(line, sizeof line, "P%d %.4f %.4f %.1f\n", i, 5812345.6789 + i * 0.01,
                          3456789.0123 - i * 0.01, 45.6 + i % 100);
            text += line;
        }
        return text;
    }();
    return file;
}

// Reads every point of in with one reader; the allocations per line after
// the first thousand go into the counter "allocs/line".
void ReadAllPoints(benchmark::State& state, wxInputStream& in) {
    trafokern::PointLineReader reader(in);
    CXKvPoint p;
    int points = 0;
    long before = 0;
    while (reader.Read(p, nullptr, false, false, nullptr) == 0)
        if (++points == 1000) before = bench::allocations();
    if (points != kPlaneLines) state.SkipWithError("not every point was read");
    state.counters["allocs/line"] =
        static_cast<double>(bench::allocations() - before) / (points - 1000);
    benchmark::DoNotOptimize(p.GetX());
}

void SetLineRate(benchmark::State& state) {
    state.counters["lines"] =
        benchmark::Counter(kPlaneLines, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["us/line"] =
        benchmark::Counter(1e-6 * kPlaneLines, benchmark::Counter::kIsIterationInvariantRate |
                                                   benchmark::Counter::kInvert);
}

void BM_LineReaderFromMemory(benchmark::State& state) {
    const std::string& file = PlaneFile();
    for (auto _ : state) {
        wxMemoryInputStream in(file.data(), file.size());
        ReadAllPoints(state, in);
    }
    SetLineRate(state);
}
BENCHMARK(BM_LineReaderFromMemory)->Unit(benchmark::kMillisecond);

// A real file through the streams the programs open: the stream cost shows.
void BM_LineReaderFromFile(benchmark::State& state) {
    const bench::TempFile file("points.txt");
    const std::string& path = file.Path();
    FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "wb");
    if (!f) {
        state.SkipWithError("no temporary file");
        return;
    }
    std::fwrite(PlaneFile().data(), 1, PlaneFile().size(), f);
    std::fclose(f);
    for (auto _ : state) {
        wxFFileInputStream stream(path);
        wxBufferedInputStream in(stream);
        ReadAllPoints(state, in);
    }
    SetLineRate(state);
}
BENCHMARK(BM_LineReaderFromFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
