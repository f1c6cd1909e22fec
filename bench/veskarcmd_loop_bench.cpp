// The console program's point loop in this process: 10000 ETRS89/UTM
// points from memory through ETLS into a counting stream. The counter
// "allocs" reports heap allocations per point; the reader's and writer's
// buffers are made once per run.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <wx/mstream.h>
#include <wx/stream.h>

#include <cstdio>
#include <string>

#include "allocation_counter.h"
#include "console_fixture.h"
#include "nh_model.h"
#include "point_loop.h"
#include "tr_veskar_de.h"
#include "tr_veskar_niedersachsen.h"

namespace {

constexpr int kPoints = 10000;

void BM_VeskarcmdPointLoopEtls(benchmark::State& state) {
    console_test::ConsoleRoot root;
    setenv("TARVO_USER_DIR", root.path().c_str(), 1);
    CXTrVeskarNiedersachsen nisa(1);
    nisa.Init();
    nisa.SetNHModel(veskar::CreateNHModel(1, nullptr, 1, 0));
    veskar::ModeChoice choice = veskar::CreateModeObject("ETLS", &nisa);
    nisa.SetTransformation("ETLS");
    if (nisa.InitTransformation("NISA7P_P53", 0, 0, false, 0, 0, 0, 2, 2, false, 0) != 0)
        state.SkipWithError("set-up failed");
    const std::string text = console_test::RandomUtmPoints(kPoints);
    // One thread: the loop on this core.
    const veskarcmd::LoopSetup setup{choice.mode.get(), 2, false, false, true, 1};
    long allocations = 0;
    for (auto _ : state) {
        wxMemoryInputStream in(text.data(), text.size());
        wxCountingOutputStream out;
        const long before = bench::allocations();
        const veskarcmd::LoopResult result = veskarcmd::RunPointLoop(in, out, setup, [] { return veskarcmd::WorkerObjects{}; });
        allocations += bench::allocations() - before;
        if (result.status != 0 || out.GetLength() == 0) state.SkipWithError("the loop failed");
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
    state.counters["allocs"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * kPoints);
}
BENCHMARK(BM_VeskarcmdPointLoopEtls)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
