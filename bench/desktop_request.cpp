// The desktop program's request on the service library itself (a copy
// loaded from a test installation): 10 000 Landessystem points through
// CVeskarDaten::Transform with a set-up for every point (reuseSetup 0)
// against one set-up for all (reuseSetup > 0), and the file run's point road
// (block reader, request, block writer) on a real file. The counter "allocs"
// reports heap allocations per point.
#include <benchmark/benchmark.h>
#include <wx/wfstream.h>

#include <cstdio>
#include <string>

#include "allocation_counter.h"
#include "library_service.h"
#include "point_source.h"
#include "temp_file.h"
#include "trafokern/kv_point.h"
#include "trafokern/point_line_writer.h"
#include "veskar_daten.h"
#include "veskar_settings.h"

namespace {

constexpr int kPoints = 10000;

// Gauss-Krueger of NISA7P_P53 to ETRS89 geographic (or UTM), through the
// library.
struct Request {
    library_service::ScopedLibraryService service;
    library_service::Handle handle;
    SSettings settings;
    CVeskarDaten request;
    explicit Request(int outFormat = CVeskarDaten::kGeographic) {
        settings[SSettings::m_nInFrame] = CVeskarDaten::kLandSystem;
        settings[SSettings::m_nInCoordType] = CVeskarDaten::kProjected;
        settings[SSettings::m_nOutFrame] = CVeskarDaten::kEtrs89;
        settings[SSettings::m_nOutCoordType] = outFormat;
        request.SetSettings(&settings);
        request.SetInputLand("NISA7P_P53");
    }
};

// Points on a 10 m raster around the test point.
DB_koord Point(int i) {
    return library_service::Record(3549000 + 10.0 * (i % 100), 5804000 + 10.0 * (i / 100), 56);
}

void Counters(benchmark::State& state, long allocations, long points) {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations) / points);
    state.counters["points/s"] =
        benchmark::Counter(static_cast<double>(points), benchmark::Counter::kIsRate);
}

void LandPoints(benchmark::State& state, bool reuse) {
    Request r;
    DB_koord out;
    long allocations = 0, points = 0;
    for (auto _ : state) {
        const long before = bench::allocations();
        for (int i = 0; i < kPoints; ++i) {
            const DB_koord in = Point(i);
            const int code = r.request.Transform(r.handle.get(), &in, &out, reuse ? i : 0);
            if (code != 0) state.SkipWithError("transformation failed");
            benchmark::DoNotOptimize(out);
        }
        allocations += bench::allocations() - before;
        points += kPoints;
    }
    Counters(state, allocations, points);
}
BENCHMARK_CAPTURE(LandPoints, SetUpEveryPoint, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LandPoints, SetUpOnce, true)->Unit(benchmark::kMillisecond);

// The file run's loop: read, transform, write, on files.
void FileRoad(benchmark::State& state, int outFormat) {
    Request r(outFormat);
    const bool projected = outFormat == CVeskarDaten::kProjected;
    bench::TempFile input("in.gkh"), output("out.llh");
    {
        std::FILE* file = std::fopen(input.Path().c_str(), "w");
        for (int i = 0; i < kPoints; ++i) {
            const DB_koord p = Point(i);
            std::fprintf(file, "P%d %.4f %.4f %.4f\n", i, p.x, p.y, p.z);
        }
        std::fclose(file);
    }
    long allocations = 0, points = 0;
    for (auto _ : state) {
        wxFileInputStream in(input.Path());
        wxFileOutputStream out(output.Path());
        PointSource source(in, false, false);
        trafokern::PointLineWriter writer(out);
        CXKvPoint point;
        DB_koord from, to;
        int transformed = 0;
        // The first point makes the buffers; the rest is the road per point.
        source.Next(point);
        const long before = bench::allocations();
        while (source.Next(point) == PointSource::kPoint) {
            from = point.get_db_koord();
            if (r.request.Transform(r.handle.get(), &from, &to, transformed) != 0) continue;
            ++transformed;
            static_cast<CXKvKoord&>(point) = to;
            if (projected)
                writer.WriteSol(point);
            else
                writer.WriteLLh(point);
        }
        allocations += bench::allocations() - before;
        points += kPoints - 1;
        writer.Flush();
    }
    Counters(state, allocations, points);
}
BENCHMARK_CAPTURE(FileRoad, ToGeographic, CVeskarDaten::kGeographic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FileRoad, ToUtm, CVeskarDaten::kProjected)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
