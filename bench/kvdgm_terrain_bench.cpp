// Terrain heights per second from a cached SRTM3 tile, a cached BT tile and
// the Duesseldorf grid. The tile files are removed after the first query: a
// cached query opens no file. It allocates nothing either (counted).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "allocation_counter.h"
#include "fixtures.h"
#include "kvdgm/kvdgm_dgm.h"

namespace {

using kvdgm_fixtures::ScratchDir;

// Queries dgm at points walking through one cell row of the area
// [lat, lat + dlat] x [lon, lon + dlon]; fails when a query allocates or
// reports a status.
void Queries(benchmark::State& state, kvdgm::TRVDGM* dgm, double lat, double lon, double dlat,
             double dlon) {
    int status = 0;
    kvdgm_DGM_Height(dgm, lat, lon, &status, nullptr, nullptr);  // builds what is built once
    const long before = bench::allocations();
    double k = 0;
    for (auto _ : state) {
        k = k >= 1 ? 0 : k + 0.001;
        benchmark::DoNotOptimize(
            kvdgm_DGM_Height(dgm, lat + k * dlat, lon + k * dlon, &status, nullptr, nullptr));
    }
    const long allocations = bench::allocations() - before;
    if (status != 0) state.SkipWithError("status bits set");
    if (allocations != 0) state.SkipWithError("a query allocated");
    state.counters["allocations"] = static_cast<double>(allocations);
    state.SetItemsProcessed(state.iterations());
}

// A handle of model on the one tile file name of dir, opened by a query at
// (lat, lon); the file is removed afterwards.
kvdgm::TRVDGM* OpenedTile(const ScratchDir& dir, int model, const std::string& name,
                          const std::string& bytes, double lat, double lon) {
    kvdgm_fixtures::WriteBytes(dir.File(name), bytes);
    kvdgm::TRVDGM* dgm = kvdgm_GetDGM(model, dir.path().c_str());
    int status = 0;
    kvdgm_DGM_Height(dgm, lat, lon, &status, nullptr, nullptr);
    std::filesystem::remove(dir.File(name));
    return dgm;
}

void BM_Srtm3CachedHeight(benchmark::State& state) {
    ScratchDir dir;
    kvdgm::TRVDGM* dgm =
        OpenedTile(dir, 0, "N52E009.hgt",
                   kvdgm_fixtures::SrtmBytes(1201, kvdgm_fixtures::SrtmField), 52.5, 9.5);
    Queries(state, dgm, 52.1, 9.1, 0.8, 0.8);
    kvdgm_ReleaseDGM(dgm);
}

void BM_BtTileHeight(benchmark::State& state) {
    ScratchDir dir;
    kvdgm::TRVDGM* dgm = OpenedTile(
        dir, 3, "N3250570.bt",
        kvdgm_fixtures::BtBytes(kvdgm_fixtures::BtTile{}, kvdgm_fixtures::BtField), 52.3, 9.7);
    Queries(state, dgm, 51.5, 9.1, 0.6, 0.3);
    kvdgm_ReleaseDGM(dgm);
}

void BM_DdorfHeight(benchmark::State& state) {
    kvdgm::TRVDGM* dgm = kvdgm_GetDGM(5, "");
    Queries(state, dgm, 51.11, 6.68, 0.25, 0.3);
    kvdgm_ReleaseDGM(dgm);
}

BENCHMARK(BM_Srtm3CachedHeight);
BENCHMARK(BM_BtTileHeight);
BENCHMARK(BM_DdorfHeight);

}  // namespace

BENCHMARK_MAIN();
