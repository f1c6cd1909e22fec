// The file road: every point of a text stream through a transformation into
// an output stream, on the CPUs the process may run on. A reader stage cuts
// the input into batches of whole logical lines, worker stages parse,
// transform and format a batch each with a transformation object of their
// own, and the writer stage writes the batches and their log lines in input
// order, so that output, log and result are those of the serial loop.
#pragma once

#include <wx/string.h>
#include <wx/txtstrm.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>

class CXKvPoint;
class wxInputStream;
class wxOutputStream;
namespace trafokern {
class PointLineWriter;
}  // namespace trafokern

namespace veskar {

// The log lines of the points. The serial loop writes them at once; the road
// holds those of a batch until the batch is written.
class RoadLog {
  public:
    virtual void Message(const wxString& text) = 0;
    virtual void Error(const wxString& text) = 0;

  protected:
    ~RoadLog() = default;
};

// How a run goes on after a failure: with the next read, or it ends (kStop:
// the failure is handled; kPass: the exception leaves RunFileRoad, after
// everything before it is written).
enum class AfterFailure { kGoOn, kStop, kPass };

// The handling of the reads of one stage: each worker owns one, with its own
// transformation object set up as the caller's. Nothing in it is shared.
class PointWork {
  public:
    virtual ~PointWork() = default;
    // One read of the input as PointLineReader::Read gives it: 0 a point
    // (in point), 1 a line that is no point, 2 nothing more; lines: the lines
    // read so far, this read's included. A transformed point goes to writer.
    // The code the read leaves for the run's result: 0 none, else a failure's.
    virtual int Handle(int read, CXKvPoint& point, int lines, trafokern::PointLineWriter& writer,
                       RoadLog& log) = 0;
    // An exception of handling a point, or of reading (reading true: the
    // input failed; then point holds the name of the last line read, and
    // the call comes from the caller's thread on the first work). code
    // (0 on entry) is the failure's code for the run's result, 0 for none.
    virtual AfterFailure Failed(const std::exception_ptr& error, const CXKvPoint& point,
                                bool reading, RoadLog& log, int& code) = 0;
};

struct FileRoadSettings {
    static constexpr std::size_t kDefaultBatchLines = 4096;
    // The reader's flags, as for PointLineReader::Read.
    bool twoD = false;
    bool allow2D = false;
    // Line ends of the echoed comment lines.
    wxEOL echoEol = wxEOL_NATIVE;
    // For the tests: threads (0: from the affinity mask, see
    // FileRoadThreads) and reads per batch (at least 1).
    int threads = 0;
    std::size_t batchLines = kDefaultBatchLines;
};

struct FileRoadResult {
    // 0 when no read left a code, else the code the last one left.
    int status = 0;
    // The output did not take every byte; the run stopped there.
    bool writeFailed = false;
};

// Transforms in into out with first, and with further works from makeWork,
// which each worker calls on its own thread, several at once (null or a
// throw leaves that worker out; the others take its share). One
// thread (the serial loop, no thread started) when the settings give one
// thread or the input holds fewer than two batches. A stop, a kPass failure
// or a write failure ends the run with every earlier batch written and no
// later one, and with every thread joined.
FileRoadResult RunFileRoad(wxInputStream& in, wxOutputStream& out, PointWork& first,
                           const std::function<std::unique_ptr<PointWork>()>& makeWork,
                           const FileRoadSettings& settings);

// The CPUs of the calling thread's affinity mask, 1 to 16.
int FileRoadThreads();

}  // namespace veskar
