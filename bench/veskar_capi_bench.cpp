// The C interface of the service library per point: the point call ETLS into
// NISA7P_P53 on a set-up handle, the combined set-up and point call as the
// datum library's projection id 7 makes it, and a file of 100 000 points
// from file to file. The library is a copy in an installation of its own;
// the counter "allocs" reports heap allocations per point.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "allocation_counter.h"
#include "capi_library.h"
#include "capi_patches.h"
#include "germany_test_support.h"

namespace {

namespace fs = std::filesystem;

constexpr double kDeg = 3.141592653589793 / 180;
constexpr int kFilePoints = 100000;

struct Fixture {
    germany_test::Installation installation;
    capi_test::CapiLibrary* lib = nullptr;
    void* handle = nullptr;
    fs::path input;
};

// Geographic ETRS89 points around Hannover, in degrees, minutes and seconds.
void WriteInput(const fs::path& file) {
    std::FILE* out = std::fopen(file.c_str(), "w");
    for (int i = 0; i < kFilePoints; ++i)
        std::fprintf(out, "P%06d 52 %02d %02d.%05d 9 %02d %02d.50000 %d.2500\n", i, i % 60,
                     (i / 60) % 60, i % 100000, (i / 7) % 60, i % 60, i % 300);
    std::fclose(out);
}

// One installation and handle for the program.
Fixture& Shared() {
    static Fixture* fixture = [] {
        auto* f = new Fixture;
        germany_test::WritePatch(f->installation, "p53.bin", capi_test::NisaPatch(53),
                                 capi_test::kConstantGrid, capi_test::ConstantField);
        f->lib = new capi_test::CapiLibrary(f->installation.root.path());
        int status = -1;
        f->handle = f->lib->VeskarInit(&status);
        f->input = f->installation.root.path() / "input.txt";
        WriteInput(f->input);
        return f;
    }();
    return *fixture;
}

const DB_koord kHannover = {52.3759 * kDeg, 9.7320 * kDeg, 100, 0.01, 0.01, 0.01, 0, 0, 0};

void Count(benchmark::State& state, long before, double pointsPerIteration) {
    const double points = pointsPerIteration * static_cast<double>(state.iterations());
    state.counters["allocs"] = static_cast<double>(bench::allocations() - before) / points;
    state.counters["points/s"] = benchmark::Counter(points, benchmark::Counter::kIsRate);
}

void BM_StructEx2_ETLS(benchmark::State& state) {
    Fixture& f = Shared();
    if (f.lib->VeskarStructInit(f.handle, "NISA7P_P53", "ETLS", 0, 0, 0.0, 0, 0) != 0) {
        state.SkipWithError("set-up failed");
        return;
    }
    DB_koord out;
    const long before = bench::allocations();
    for (auto _ : state) {
        if (f.lib->VeskarStructEx2(f.handle, &kHannover, &out) != 0)
            state.SkipWithError("point failed");
        benchmark::DoNotOptimize(out);
    }
    Count(state, before, 1);
}

// Projection id 7 hands over earth-fixed ETRS89 coordinates (type 1).
void BM_Struct_ETLS(benchmark::State& state) {
    Fixture& f = Shared();
    const DB_koord in = {3845824.833147, 659589.760612, 5028525.355189, 0.01, 0.01, 0.01, 0, 0, 0};
    DB_koord out;
    const long before = bench::allocations();
    for (auto _ : state) {
        if (f.lib->VeskarStruct(f.handle, "NISA7P_P53", "ETLS", 1, 0, 0.0, &in, &out) != 0)
            state.SkipWithError("point failed");
        benchmark::DoNotOptimize(out);
    }
    Count(state, before, 1);
}

void BM_FileEx_ETLS(benchmark::State& state) {
    Fixture& f = Shared();
    const fs::path output = f.installation.root.path() / "output.txt";
    const long before = bench::allocations();
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(output);
        state.ResumeTiming();
        if (f.lib->VeskarFileEx(f.handle, "NISA7P_P53", "ETLS", 0, 0, 0.0, f.input.c_str(),
                                output.c_str(), 0, 0) != 0)
            state.SkipWithError("file failed");
    }
    Count(state, before, kFilePoints);
}

BENCHMARK(BM_StructEx2_ETLS);
BENCHMARK(BM_Struct_ETLS);
BENCHMARK(BM_FileEx_ETLS)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
