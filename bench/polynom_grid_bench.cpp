// TrPoint through the rows of grids of 50 x 50 and 200 x 200 cells of 3 x 3
// Chebyshev polynomials at random points. Heap allocations are counted: once
// the scratch arrays are sized, a lookup
// and its evaluation must allocate nothing.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "allocation_counter.h"
#include "trafokern/kv_point.h"
#include "trafokern/polynom_grid_rows.h"

namespace {

constexpr double kXOrigin = 5800000;
constexpr double kYOrigin = 3500000;
constexpr double kNorm = 500;

// cells x cells polynomials with small coefficients; the rows are built.
void Fill(CXPolynomGridRows& grid, int cells) {
    static CXPolynomArtTsch art;
    XPolyWithParentList lists[3];
    for (XPolyWithParentList& list : lists) list.DeleteContents(true);
    std::vector<double> c(9);
    for (int row = 0; row < cells; ++row)
        for (int col = 0; col < cells; ++col)
            for (XPolyWithParentList& list : lists) {
                for (std::size_t k = 0; k < c.size(); ++k) c[k] = 0.001 * (k + row + col);
                auto* p = new CXPolyWithParent;
                p->SetPolynomArt(&art);
                p->SetPolynomParameter(3, 3, c.data(), nullptr, nullptr);
                p->SetX0Y0(kXOrigin + (2 * col + 1) * kNorm, kYOrigin + (2 * row + 1) * kNorm);
                p->SetNormierung(kNorm);
                list.Append(p);
            }
    grid.ReadPolList(lists[0], lists[1], lists[2]);
    grid.BuildPolynomRows();
}

void BM_TrPoint(benchmark::State& state) {
    const int cells = static_cast<int>(state.range(0));
    CXPolynomGridRows grid;
    Fill(grid, cells);
    std::mt19937 random(42);
    std::uniform_real_distribution<double> across(0, cells * 2 * kNorm);
    std::vector<CXKvPoint> points;
    for (int i = 0; i < 4096; ++i)
        points.emplace_back("P", kXOrigin + across(random), kYOrigin + across(random), 0, 0.001,
                            0.001, 0.001, 0, 0, 0);
    CXKvPoint work = points[0];
    grid.TrPoint(work);  // sizes the scratch arrays
    std::size_t i = 0;
    for (auto _ : state) {
        const CXKvPoint& p = points[i++ % points.size()];
        work.x() = p.x();
        work.y() = p.y();
        grid.TrPoint(work);
        benchmark::DoNotOptimize(work.z());
    }
    // Counted apart from the timed loop, whose start and end belong to the
    // benchmark library and may allocate.
    const long start = bench::allocations();
    for (const CXKvPoint& p : points) {
        work.x() = p.x();
        work.y() = p.y();
        grid.TrPoint(work);
    }
    state.counters["allocations"] = static_cast<double>(bench::allocations() - start);
    state.SetLabel("ns per point");
}

}  // namespace

BENCHMARK(BM_TrPoint)->Arg(50)->Arg(200);

BENCHMARK_MAIN();
