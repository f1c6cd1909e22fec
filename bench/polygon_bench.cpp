// The point-in-polygon test on regular polygons of growing size; each call
// walks all corners once, so the time per call grows linearly with them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "trafokern/kv_point.h"
#include "trafokern/polygon.h"

namespace {

CXKvPoint At(const wxString& name, double x, double y) {
    return CXKvPoint(name, x, y, 0, 0.001, 0.001, 0.001, 0, 0, 0);
}

// A closed regular polygon of n corners with radius 1000 around (5000, 3000).
void Regular(CXPolygon& polygon, int n) {
    for (int i = 0; i <= n; ++i) {
        const double angle = 2 * 3.141592653589793 * (i % n) / n;
        polygon.AppendNode(
            new CXKvPoint(At(wxString::Format("Q%d", i % n), 5000 + 1000 * std::cos(angle),
                             3000 + 1000 * std::sin(angle))));
    }
}

void BM_IsInside(benchmark::State& state) {
    CXPolygon polygon;
    Regular(polygon, static_cast<int>(state.range(0)));
    const CXKvPoint inside = At("T", 5100, 3050);
    for (auto _ : state) benchmark::DoNotOptimize(polygon.IsInside(&inside));
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_IsInside)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);

BENCHMARK_MAIN();
