// The desktop program's "Inhalt anzeigen": the time from CFileContentFrame::
// ShowFile until the frame is shown and painted, for a projected point file
// of 100 000 and 1 000 000 lines, against the former way of filling every
// cell of a string grid and fitting it (reference, 100 000 lines only: a
// million take minutes). The counter "rss_MB" is the growth of the resident
// memory while the frame shows the file (the largest of the runs). Needs a display: run it under
// xvfb-run.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/init.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "file_panels.h"
#include "point_source.h"
#include "program_locale.h"
#include "temp_file.h"
#include "text_table.h"
#include "trafokern/kv_point.h"

namespace {

// Resident memory in MB (Linux).
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024;
        }
        status.ignore(1 << 20, '\n');
    }
    return 0;
}

// A Gauss-Krueger point file of the given number of lines (about 40 bytes each).
const std::string& PointFile(int lines) {
    static bench::TempFile small("small.gkh"), large("large.gkh");
    bench::TempFile& file = lines <= 100000 ? small : large;
    static int written[2] = {0, 0};
    int& done = written[lines <= 100000 ? 0 : 1];
    if (done != lines) {
        std::FILE* out = std::fopen(file.Path().c_str(), "w");
        for (int i = 0; i < lines; ++i)
            std::fprintf(out, "P%d %d.%03d %d.%03d %d.%03d\n", i + 1, 3500000 + i / 10, i % 1000,
                         5800000 + i / 7, (i * 7) % 1000, i % 200, (i * 3) % 1000);
        std::fclose(out);
        done = lines;
    }
    return file.Path();
}

wxArrayString Headers() {
    wxArrayString headers;
    for (const char* h : {"Rechtswert [m]", "Hochwert [m]", "Höhe [m]"})
        headers.Add(wxString::FromUTF8(h));
    return headers;
}

void Paint(wxFrame* frame) {
    frame->Show();
    frame->Update();
    while (!frame->IsShownOnScreen()) wxTheApp->Yield(true);
    frame->Update();
}

// Times the frame that make builds (a child of parent) until it is shown and
// painted; its destruction is not timed. Counts the memory growth as rss_MB.
template <typename Make>
void TimeShownFrames(benchmark::State& state, Make make) {
    wxFrame parent(nullptr, wxID_ANY, "program");
    double grown = 0;
    for (auto _ : state) {
        const double before = ResidentMegabytes();
        wxFrame* frame = make(&parent);
        Paint(frame);
        grown = std::max(grown, ResidentMegabytes() - before);
        state.PauseTiming();
        frame->Destroy();
        wxTheApp->ProcessIdle();
        state.ResumeTiming();
    }
    state.counters["rss_MB"] = grown;
}

void BM_ShowFile(benchmark::State& state) {
    const std::string& path = PointFile(static_cast<int>(state.range(0)));
    TimeShownFrames(state, [&](wxFrame* parent) {
        auto* frame = new CFileContentFrame(parent, wxString());
        frame->SetSize(800, 600);
        if (frame->ShowFile(path, Headers(), 2, false) != 0) state.SkipWithError("not shown");
        return frame;
    });
}
BENCHMARK(BM_ShowFile)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The former content frame: every point's texts into the cells of a string
// grid, then the grid fitted to all of them.
void BM_ShowFileCellsReference(benchmark::State& state) {
    const std::string& path = PointFile(static_cast<int>(state.range(0)));
    TimeShownFrames(state, [&](wxFrame* parent) {
        auto* frame =
            new wxFrame(parent, wxID_ANY, "reference", wxDefaultPosition, wxSize(800, 600));
        auto* grid = new wxGrid(frame, wxID_ANY);
        grid->CreateGrid(1, 4);
        wxFileInputStream input(path);
        PointSource source(input, false, true);
        CXKvPoint point;
        for (int row = 0; source.Next(point) == PointSource::kPoint; ++row) {
            if (row > 0) grid->AppendRows(1);
            grid->SetCellValue(row, 0, point.GetName());
            grid->SetCellValue(row, 1, wxString::Format("%.4lf", point.GetX()));
            grid->SetCellValue(row, 2, wxString::Format("%.4lf", point.GetY()));
            grid->SetCellValue(row, 3, wxString::Format("%.4lf", point.GetZ()));
        }
        grid->AutoSize();
        return frame;
    });
}
BENCHMARK(BM_ShowFileCellsReference)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

class BenchApp : public wxApp {
  public:
    bool OnInit() override { return true; }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    SetupProgramLocale();
    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "wx could not start (no display?)\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    CVeskarHashMap texts;
    texts.SetDefaultTexts();
    g_pVeskarHashMap = &texts;
    benchmark::RunSpecifiedBenchmarks();
    g_pVeskarHashMap = nullptr;
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
