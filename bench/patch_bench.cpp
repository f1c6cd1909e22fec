// Reading a patch of 10^6 nodes per component: the header alone against the
// whole patch (both digests and the three components), and a scan of the
// patch directory once its cache is filled, which copies pointers and reads
// no file, so that it takes microseconds whatever the files' size.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "patch_file_builder.h"
#include "trafokern/veskar_patch_files.h"

namespace {

namespace fs = std::filesystem;

// The benchmark's files, in a directory of their own removed at the end.
class BenchDirectory {
  public:
    BenchDirectory() {
        std::string pattern = (fs::temp_directory_path() / "patch_bench_XXXXXX").string();
        if (mkdtemp(pattern.data())) m_root = pattern;
        fs::create_directories(PatchDir());
        for (std::uint32_t version = 1; version <= 8; ++version)
            LargePatch(version).Write(PatchFile(version));
        setenv("TARVO_USER_DIR", m_root.c_str(), 1);
    }
    ~BenchDirectory() { fs::remove_all(m_root); }

    fs::path PatchDir() const { return m_root / "components" / "veskar" / "patch"; }
    std::string PatchFile(std::uint32_t version) const {
        return (PatchDir() / ("p" + std::to_string(version) + ".bin")).string();
    }

  private:
    static patch_fixture::PatchFileBuilder LargePatch(std::uint32_t version) {
        std::vector<std::uint16_t> values(1000 * 1000);
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = static_cast<std::uint16_t>(i * 7919);
        patch_fixture::PatchFileBuilder builder;
        builder.patch.header.patchVersion = version;
        for (patch_fixture::Component* c : {&builder.patch.x, &builder.patch.y, &builder.patch.z})
            *c = patch_fixture::Regular(1000, 1000, values);
        return builder;
    }

    fs::path m_root;
};

const BenchDirectory& Files() {
    static const BenchDirectory files;
    return files;
}

void HeaderOnly(benchmark::State& state) {
    const wxFileName name(Files().PatchFile(1));
    for (auto _ : state) {
        CXVeskarPatchRO patch;
        benchmark::DoNotOptimize(patch.ReadRasterBinHeader(name, 0));
    }
}

void WholePatch(benchmark::State& state) {
    const wxFileName name(Files().PatchFile(1));
    for (auto _ : state) {
        CXVeskarPatchRO patch;
        benchmark::DoNotOptimize(patch.ReadRasterBin(name, 0));
    }
}

void CachedDirectoryScan(benchmark::State& state) {
    Files();
    CVeskarPatchFiles first;
    first.ReadAllPatches();
    if (first.GetPatches()->size() != 8) state.SkipWithError("the patch directory was not read");
    for (auto _ : state) {
        CVeskarPatchFiles files;
        files.ReadAllPatches();
        benchmark::DoNotOptimize(files.GetPatches()->data());
    }
}

}  // namespace

BENCHMARK(HeaderOnly);
BENCHMARK(WholePatch)->Unit(benchmark::kMillisecond);
BENCHMARK(CachedDirectoryScan);
BENCHMARK_MAIN();
