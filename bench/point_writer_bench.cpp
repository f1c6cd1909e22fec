// Writing one million Gauss-Krueger lines with the block writer, into memory
// and into a real file; the counter "allocs/line" counts heap allocations per
// line after the first thousand.
#include <benchmark/benchmark.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "allocation_counter.h"
#include "temp_file.h"
#include "trafokern/kv_point.h"
#include "trafokern/point_line_writer.h"

namespace {

constexpr int kLines = 1000000;

// The writer is local to this call, so it is destroyed before the caller's stream, which it writes
// to.
void WriteAll(benchmark::State& state, wxOutputStream& out) {
    trafokern::PointLineWriter writer(out);
    CXKvPoint p("P1234567", 5812345.6789, 3456789.0123, 45.6, 0.001, 0.001, 0.001, 0, 0, 0);
    long before = 0;
    for (int i = 0; i < kLines; ++i) {
        if (i == 1000) before = bench::allocations();
        // Over the whole run x rises and y falls by just under 10000, so both keep seven digits
        // before the decimal point.
        p.SetX(5812345.6789 + i * 0.01);
        p.SetY(3456789.0123 - i * 0.01);
        writer.WriteSol(p);
    }
    // Taken before Flush, so allocations of the final flush are not counted; each pass overwrites
    // the value of the one before.
    state.counters["allocs/line"] =
        static_cast<double>(bench::allocations() - before) / (kLines - 1000);
    if (!writer.Flush()) state.SkipWithError("the stream did not take every line");
}

void SetLineRate(benchmark::State& state) {
    // The library multiplies kLines by the iterations: 4 passes in 2 s give 2000000 lines per
    // second.
    state.counters["lines"] =
        benchmark::Counter(kLines, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_WriteGaussKruegerToMemory(benchmark::State& state) {
    for (auto _ : state) {
        wxMemoryOutputStream out;
        WriteAll(state, out);
    }
    SetLineRate(state);
}
BENCHMARK(BM_WriteGaussKruegerToMemory)->Unit(benchmark::kMillisecond);

void BM_WriteGaussKruegerToFile(benchmark::State& state) {
    const bench::TempFile file("points.txt");
    if (file.Path().empty()) {
        // SkipWithError does not leave the function, hence the return.
        state.SkipWithError("no temporary directory");
        return;
    }
    for (auto _ : state) {
        // Opening truncates the file, so passes do not append to each other.
        wxFFileOutputStream out(file.Path());
        WriteAll(state, out);
    }
    SetLineRate(state);
}
BENCHMARK(BM_WriteGaussKruegerToFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
