// The file road against its serial loop on the same bytes: with three
// threads and small batches the output bytes, the log lines and the result
// must be those of one thread. The work parses and writes every point, logs
// the lines that are no point and fails the points named "X".
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "file_road.h"
#include "trafokern/kv_exception.h"
#include "trafokern/kv_point.h"
#include "trafokern/point_line_writer.h"

namespace {

// Needs no state of its own, so the instances made for the threads cannot differ from the one the
// serial run uses.
class Work final : public veskar::PointWork {
  public:
    int Handle(int read, CXKvPoint& point, int lines, trafokern::PointLineWriter& writer,
               veskar::RoadLog& log) override {
        // A read of 1 is logged with its line number, so a wrong count or order of lines shows in
        // the log comparison. Other nonzero values pass without a trace.
        if (read == 1) {
            log.Message(wxString::Format("line %d", lines));
            return 1;
        }
        if (read != 0) return 0;
        // Thrown before the write, so a point named X leaves no output line. The exception is a
        // pointer, which Failed deletes once it has used the code and text.
        if (point.GetName() == "X") throw new CXKvException("X", 9);
        writer.WriteSol(point);
        return 0;
    }
    veskar::AfterFailure Failed(const std::exception_ptr& error, const CXKvPoint& point,
                                bool reading, veskar::RoadLog& log, int& code) override {
        try {
            std::rethrow_exception(error);
        } catch (CXKvException* e) {
            code = e->GetCode();
            log.Error(e->GetErrorText() + " " + point.GetName());
            delete e;
        } catch (...) {
            code = -1;
        }
        // A failure while reading ends the run, one in handling a point, such as X, goes on to the
        // next.
        return reading ? veskar::AfterFailure::kStop : veskar::AfterFailure::kGoOn;
    }
};

class Capture final : public wxLog {
  public:
    std::vector<std::string> lines;

  protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override {
        // The level in front keeps two records with equal text but different severity apart.
        lines.push_back(std::to_string(level) + std::string(msg.utf8_str()));
    }
};

struct Outcome {
    std::string out;
    std::vector<std::string> log;
    int status;
};

Outcome Run(const uint8_t* data, size_t size, int threads, size_t batch, bool twoD) {
    wxMemoryInputStream in(data, size);
    wxMemoryOutputStream out;
    Capture* capture = new Capture;
    wxLog* previous = wxLog::SetActiveTarget(capture);
    Work first;
    veskar::FileRoadSettings settings;
    settings.allow2D = twoD;
    settings.threads = threads;
    settings.batchLines = batch;
    const veskar::FileRoadResult result = veskar::RunFileRoad(
        in, out, first, [] { return std::make_unique<Work>(); }, settings);
    // The lines are copied here because the capture is deleted below, when the previous target is
    // put back and SetActiveTarget returns it.
    Outcome outcome{std::string(out.GetLength(), '\0'), capture->lines, result.status};
    out.CopyTo(outcome.out.data(), outcome.out.size());
    delete wxLog::SetActiveTarget(previous);
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const bool twoD = size > 0 && data[0] % 2 == 1;
    // The first byte sets both choices and still remains part of the text: 7 gives two-dimensional
    // reading and batches of 1 + 7 % 5 = 3 lines.
    const size_t batch = size > 0 ? 1 + data[0] % 5 : 1;
    const Outcome serial = Run(data, size, 1, 0, twoD);
    const Outcome road = Run(data, size, 3, batch, twoD);
    if (serial.out != road.out || serial.log != road.log || serial.status != road.status)
        __builtin_trap();
    return 0;
}
