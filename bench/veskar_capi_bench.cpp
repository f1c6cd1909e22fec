// The C interface of the service library per point: the point call ETLS into
// NISA7P_P53 on a set-up handle, the combined set-up and point call as the
// datum library's projection id 7 makes it, a file of 100 000 points from
// file to file, and a file of 1 000 000 points on 1, 2, 4 and 8 CPUs of the
// affinity mask (the scaling table: "scaling" against one CPU beside its
// goal 0.7 x CPUs). The library is a copy in an installation of its own; the
// counter "allocs" reports heap allocations per point.
#include <benchmark/benchmark.h>

#include <pthread.h>
#include <sched.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "capi_library.h"
#include "capi_patches.h"
#include "germany_test_support.h"

namespace {

namespace fs = std::filesystem;

constexpr double kDeg = 3.141592653589793 / 180;
constexpr int kFilePoints = 100000;
constexpr int kLargeFilePoints = 1000000;

struct Fixture {
    germany_test::Installation installation;
    capi_test::CapiLibrary* lib = nullptr;
    void* handle = nullptr;
    fs::path input;
    fs::path largeInput;
};

// Geographic ETRS89 points around Hannover, in degrees, minutes and seconds.
void WriteInput(const fs::path& file, int points) {
    std::FILE* out = std::fopen(file.c_str(), "w");
    for (int i = 0; i < points; ++i)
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
        WriteInput(f->input, kFilePoints);
        f->largeInput = f->installation.root.path() / "large.txt";
        WriteInput(f->largeInput, kLargeFilePoints);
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

// The first `count` CPUs of the mask for the calling thread while it lives;
// the file road takes its threads from this mask.
class CpuLimit {
  public:
    explicit CpuLimit(int count) {
        pthread_getaffinity_np(pthread_self(), sizeof m_saved, &m_saved);
        cpu_set_t limited;
        CPU_ZERO(&limited);
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu)
            if (CPU_ISSET(cpu, &m_saved)) {
                CPU_SET(cpu, &limited);
                ++taken;
            }
        m_available = CPU_COUNT(&limited);
        pthread_setaffinity_np(pthread_self(), sizeof limited, &limited);
    }
    ~CpuLimit() { pthread_setaffinity_np(pthread_self(), sizeof m_saved, &m_saved); }
    int available() const { return m_available; }

  private:
    cpu_set_t m_saved;
    int m_available = 0;
};

void BM_FileEx_ETLS_Cpus(benchmark::State& state) {
    Fixture& f = Shared();
    static double oneCpuRate = 0;
    const int cpus = static_cast<int>(state.range(0));
    const CpuLimit limit(cpus);
    if (limit.available() < cpus) {
        state.SkipWithError("fewer CPUs in the affinity mask");
        return;
    }
    const fs::path output = f.installation.root.path() / "large_output.txt";
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(output);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        if (f.lib->VeskarFileEx(f.handle, "NISA7P_P53", "ETLS", 0, 0, 0.0, f.largeInput.c_str(),
                                output.c_str(), 0, 0) != 0)
            state.SkipWithError("file failed");
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double rate =
        static_cast<double>(kLargeFilePoints) * static_cast<double>(state.iterations()) / seconds;
    if (cpus == 1) oneCpuRate = rate;
    state.counters["points/s"] = rate;
    state.counters["scaling"] = oneCpuRate > 0 ? rate / oneCpuRate : 0;
    state.counters["goal_scaling"] = cpus == 1 ? 1 : 0.7 * cpus;
}

BENCHMARK(BM_StructEx2_ETLS);
BENCHMARK(BM_Struct_ETLS);
BENCHMARK(BM_FileEx_ETLS)->Unit(benchmark::kMillisecond);
// 1 first: the others' scaling is against its rate.
BENCHMARK(BM_FileEx_ETLS_Cpus)
    ->ArgName("cpus")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
