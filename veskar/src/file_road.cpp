#include "file_road.h"

#include <sched.h>
#include <wx/log.h>
#include <wx/stream.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "trafokern/kv_exception.h"
#include "trafokern/kv_point.h"
#include "trafokern/point_line_reader.h"
#include "trafokern/point_line_writer.h"

namespace veskar {

namespace {

constexpr int kMaxThreads = 16;
// A batch closes at this much text too, so that long lines keep it small.
constexpr std::size_t kBatchBytes = 512 * 1024;

// The comment lines of the serial loop: the points gathered before a line go
// out first, so the output keeps the order of the input.
class EchoStream final : public wxOutputStream {
  public:
    EchoStream(wxOutputStream& out, trafokern::PointLineWriter& writer)
        : m_out(out), m_writer(writer) {}

  private:
    size_t OnSysWrite(const void* buffer, size_t size) override {
        if (!m_writer.Flush()) return 0;
        return m_out.Write(buffer, size).LastWrite();
    }

    wxOutputStream& m_out;
    trafokern::PointLineWriter& m_writer;
};

// Bytes appended to a string; the string can change between batches.
class StringSink final : public wxOutputStream {
  public:
    void SetTarget(std::string* target) { m_target = target; }

  private:
    size_t OnSysWrite(const void* buffer, size_t size) override {
        m_target->append(static_cast<const char*>(buffer), size);
        return size;
    }

    std::string* m_target = nullptr;
};

class ImmediateLog final : public RoadLog {
  public:
    void Message(const wxString& text) override { wxLogMessage("%s", text); }
    void Error(const wxString& text) override { wxLogError("%s", text); }
};

struct LogLine {
    bool error;
    wxString text;
};

class HeldLog final : public RoadLog {
  public:
    explicit HeldLog(std::vector<LogLine>& lines) : m_lines(lines) {}
    void Message(const wxString& text) override { m_lines.push_back({false, text}); }
    void Error(const wxString& text) override { m_lines.push_back({true, text}); }

  private:
    std::vector<LogLine>& m_lines;
};

// The result code of a read that is no point line.
int ReadResult(trafokern::PointLineReader::Line kind) {
    return kind == trafokern::PointLineReader::Line::kBad ? 1 : 2;
}

// ---- The serial loop --------------------------------------------------------

FileRoadResult RunSerial(wxInputStream& in, wxOutputStream& out, PointWork& work,
                         const FileRoadSettings& settings) {
    using Line = trafokern::PointLineReader::Line;
    trafokern::PointLineReader reader(in);
    trafokern::PointLineParser parser;
    trafokern::PointLineWriter writer(out);
    EchoStream echoStream(out, writer);
    wxTextOutputStream echo(echoStream, settings.echoEol);
    ImmediateLog log;
    CXKvPoint point;
    FileRoadResult result;
    int lines = 0;
    const auto failed = [&](bool reading) {
        int code = 0;
        const AfterFailure after = work.Failed(std::current_exception(), point, reading, log, code);
        if (code != 0) result.status = code;
        if (after == AfterFailure::kPass) {
            writer.Flush();
            throw;
        }
        return after == AfterFailure::kGoOn;
    };
    do {
        std::string_view line;
        Line kind;
        int consumed = 0;
        try {
            kind = reader.ReadLine(line, &echo, &consumed);
        } catch (...) {
            // A stream that failed fails again at every read: the end.
            failed(true);
            break;
        }
        lines += consumed;
        try {
            const int read = kind == Line::kPoint ? parser.Parse(point, line, settings.twoD,
                                                                 settings.allow2D)
                                                  : ReadResult(kind);
            if (const int code = work.Handle(read, point, lines, writer, log)) result.status = code;
        } catch (...) {
            if (!failed(false)) break;
        }
        if (!writer.Ok() || echoStream.GetLastError() != wxSTREAM_NO_ERROR) break;
    } while (!reader.EndMet());
    result.writeFailed = !writer.Flush() || echoStream.GetLastError() != wxSTREAM_NO_ERROR;
    return result;
}

// ---- The stages ---------------------------------------------------------------

// One read of the reader stage, or the bytes of echoed comment lines.
struct Item {
    enum Kind : std::uint8_t { kEcho, kPoint, kBad, kEnd } kind;
    std::uint32_t at, size;  // its text in the batch
    int lines;               // lines read up to its end
};

struct Batch {
    // Filled by the reader stage.
    std::string text;
    std::vector<Item> items;
    // Filled by the worker.
    std::string output;
    std::vector<LogLine> log;
    int status = 0;
    bool named = false;  // lastName is the name of its last point line
    wxString lastName;
    bool stop = false;  // the run ends behind this batch
    std::exception_ptr pass;
    bool done = false;  // guarded by the road's mutex
};

// The echo of comment lines into the batch being cut, as items of their own.
class EchoCapture final : public wxOutputStream {
  public:
    void SetTarget(Batch* batch) { m_batch = batch; }

  private:
    size_t OnSysWrite(const void* buffer, size_t size) override {
        std::string& text = m_batch->text;
        if (m_batch->items.empty() || m_batch->items.back().kind != Item::kEcho ||
            m_batch->items.back().at + m_batch->items.back().size != text.size())
            m_batch->items.push_back({Item::kEcho, static_cast<std::uint32_t>(text.size()), 0, 0});
        text.append(static_cast<const char*>(buffer), size);
        m_batch->items.back().size += static_cast<std::uint32_t>(size);
        return size;
    }

    Batch* m_batch = nullptr;
};

// The reader stage: batches of whole logical lines, cut by the point reader.
class Cutter {
  public:
    Cutter(wxInputStream& in, const FileRoadSettings& settings)
        : m_reader(in), m_echo(m_capture, settings.echoEol), m_batchLines(settings.batchLines) {}

    // Fills batch; false once the input has ended (or failed: see error).
    bool Cut(Batch& batch) {
        using Line = trafokern::PointLineReader::Line;
        batch.text.clear();
        batch.items.clear();
        m_capture.SetTarget(&batch);
        for (std::size_t reads = 0; reads < m_batchLines && batch.text.size() < kBatchBytes;
             ++reads) {
            std::string_view line;
            Line kind;
            try {
                kind = m_reader.ReadLine(line, &m_echo, &m_lines, true);
            } catch (...) {
                error = std::current_exception();
                return false;
            }
            // Its echo is in the batch already; the read goes on behind it.
            if (kind == Line::kComment) continue;
            const Item::Kind item = kind == Line::kPoint ? Item::kPoint
                                    : kind == Line::kBad ? Item::kBad
                                                         : Item::kEnd;
            const std::size_t size = item == Item::kPoint ? line.size() : 0;
            batch.items.push_back({item, static_cast<std::uint32_t>(batch.text.size()),
                                   static_cast<std::uint32_t>(size), m_lines});
            batch.text.append(line.data(), size);
            if (m_reader.EndMet()) return false;
        }
        return true;
    }

    std::exception_ptr error;  // of the reading, when Cut stopped on it

  private:
    trafokern::PointLineReader m_reader;
    EchoCapture m_capture;
    wxTextOutputStream m_echo;
    std::size_t m_batchLines;
    int m_lines = 0;
};

// A worker stage: its work and what it parses and writes with.
class Stage {
  public:
    Stage(PointWork& work, const FileRoadSettings& settings)
        : m_work(work), m_writer(m_sink), m_twoD(settings.twoD), m_allow2D(settings.allow2D) {}

    void Process(Batch& batch) {
        batch.output.clear();
        batch.log.clear();
        batch.status = 0;
        batch.named = false;
        batch.stop = false;
        batch.pass = nullptr;
        m_sink.SetTarget(&batch.output);
        HeldLog log(batch.log);
        for (const Item& item : batch.items) {
            const std::string_view text(batch.text.data() + item.at, item.size);
            if (item.kind == Item::kEcho) {
                m_writer.Flush();
                batch.output.append(text);
                continue;
            }
            try {
                int read = item.kind == Item::kBad ? 1 : 2;
                if (item.kind == Item::kPoint) {
                    batch.named = true;
                    read = m_parser.Parse(m_point, text, m_twoD, m_allow2D);
                }
                if (const int code = m_work.Handle(read, m_point, item.lines, m_writer, log))
                    batch.status = code;
            } catch (...) {
                int code = 0;
                const AfterFailure after =
                    m_work.Failed(std::current_exception(), m_point, false, log, code);
                if (code != 0) batch.status = code;
                if (after != AfterFailure::kGoOn) {
                    batch.stop = true;
                    if (after == AfterFailure::kPass) batch.pass = std::current_exception();
                    break;
                }
            }
        }
        m_writer.Flush();
        if (batch.named) batch.lastName = m_point.GetName();
    }

  private:
    PointWork& m_work;
    StringSink m_sink;
    trafokern::PointLineWriter m_writer;
    trafokern::PointLineParser m_parser;
    CXKvPoint m_point;
    bool m_twoD, m_allow2D;
};

// The road: the caller's thread cuts and writes, the workers transform.
class Road {
  public:
    Road(wxInputStream& in, wxOutputStream& out, PointWork& first,
         const std::function<std::unique_ptr<PointWork>()>& makeWork,
         const FileRoadSettings& settings, int threads)
        : m_out(out),
          m_first(first),
          m_makeWork(makeWork),
          m_settings(settings),
          m_threads(threads),
          m_cutter(in, settings),
          m_ring(2 * static_cast<std::size_t>(threads)) {}

    ~Road() { Join(); }

    FileRoadResult Run() {
        bool more = m_cutter.Cut(m_ring[0]);
        if (!more) {
            // Fewer than two batches: the caller alone.
            Stage stage(m_first, m_settings);
            stage.Process(m_ring[0]);
            Write(m_ring[0]);
            return Finish();
        }
        std::size_t head = 0, tail = 0, inFlight = 0;
        Queue(m_ring[tail]);
        tail = (tail + 1) % m_ring.size();
        ++inFlight;
        for (;;) {
            while (more && inFlight < m_ring.size()) {
                more = m_cutter.Cut(m_ring[tail]);
                Queue(m_ring[tail]);
                tail = (tail + 1) % m_ring.size();
                ++inFlight;
            }
            if (inFlight == 0) break;
            Batch& batch = m_ring[head];
            WaitFor(batch);
            head = (head + 1) % m_ring.size();
            --inFlight;
            if (!Write(batch)) break;
        }
        Join();
        return Finish();
    }

  private:
    // One more worker while there are fewer than threads and than batches
    // queued, so that a short input sets up no more objects than it uses.
    void StartWorker() {
        if (m_cannotStart || static_cast<int>(m_workers.size()) >= m_threads ||
            m_workers.size() >= m_queued)
            return;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_live;
        }
        const int index = static_cast<int>(m_workers.size());
        try {
            m_workers.emplace_back([this, index] { Work(index); });
        } catch (const std::system_error&) {
            std::lock_guard<std::mutex> lock(m_mutex);
            --m_live;
            m_cannotStart = true;
        }
    }

    // Worker 0 takes the caller's work; the others make their own. A worker
    // that cannot set up leaves its share to the others.
    void Work(int index) {
        try {
            std::unique_ptr<PointWork> own;
            if (index > 0 && m_makeWork) own = m_makeWork();
            if (index == 0 || own) {
                Stage stage(own ? *own : m_first, m_settings);
                Serve(stage);
            }
        } catch (CXKvException* e) {
            delete e;
        } catch (...) {
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            --m_live;
        }
        m_doneCv.notify_all();
    }

    void Serve(Stage& stage) {
        for (;;) {
            Batch* batch;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_workCv.wait(lock, [&] { return !m_queue.empty() || m_closing; });
                if (m_closing) return;
                batch = m_queue.front();
                m_queue.pop_front();
            }
            try {
                stage.Process(*batch);
            } catch (...) {
                // A stage that failed ends the run there.
                batch->stop = true;
                batch->pass = std::current_exception();
            }
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                batch->done = true;
            }
            m_doneCv.notify_all();
        }
    }

    void Queue(Batch& batch) {
        if (m_inline) {
            m_inline->Process(batch);
            batch.done = true;
            return;
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            batch.done = false;
            m_queue.push_back(&batch);
        }
        ++m_queued;
        StartWorker();
        m_workCv.notify_one();
    }

    // The batch done, by the caller when no worker is left.
    void WaitFor(Batch& batch) {
        if (!m_inline) {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_doneCv.wait(lock, [&] { return batch.done || m_live == 0; });
            if (batch.done) return;
            m_queue.clear();
            lock.unlock();
            m_inline = std::make_unique<Stage>(m_first, m_settings);
        }
        if (!batch.done) {
            m_inline->Process(batch);
            batch.done = true;
        }
    }

    void Join() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_closing = true;
        }
        m_workCv.notify_all();
        for (std::thread& worker : m_workers) worker.join();
        m_workers.clear();
    }

    // Writes a finished batch in its turn; false when the run ends with it.
    bool Write(Batch& batch) {
        ImmediateLog log;
        for (const LogLine& line : batch.log) {
            if (line.error)
                log.Error(line.text);
            else
                log.Message(line.text);
        }
        if (batch.status != 0) m_result.status = batch.status;
        if (batch.named) m_lastName = batch.lastName;
        if (!batch.output.empty() &&
            m_out.Write(batch.output.data(), batch.output.size()).LastWrite() !=
                batch.output.size())
            m_result.writeFailed = true;
        m_pass = batch.pass;
        m_stopped = batch.stop || m_result.writeFailed;
        return !m_stopped;
    }

    // The end behind the last batch written: a passed failure leaves, a
    // failed read is the first work's.
    FileRoadResult Finish() {
        if (m_pass) std::rethrow_exception(m_pass);
        if (m_cutter.error && !m_stopped) {
            CXKvPoint point;
            point.SetName(m_lastName);
            ImmediateLog log;
            int code = 0;
            const AfterFailure after = m_first.Failed(m_cutter.error, point, true, log, code);
            if (code != 0) m_result.status = code;
            if (after == AfterFailure::kPass) std::rethrow_exception(m_cutter.error);
        }
        return m_result;
    }

    wxOutputStream& m_out;
    PointWork& m_first;
    const std::function<std::unique_ptr<PointWork>()>& m_makeWork;
    const FileRoadSettings& m_settings;
    int m_threads;
    Cutter m_cutter;
    std::vector<Batch> m_ring;
    std::unique_ptr<Stage> m_inline;
    std::vector<std::thread> m_workers;
    std::mutex m_mutex;
    std::condition_variable m_workCv, m_doneCv;
    std::deque<Batch*> m_queue;
    bool m_closing = false;
    int m_live = 0;  // workers that take batches
    std::size_t m_queued = 0;   // batches handed to the workers so far
    bool m_cannotStart = false;  // the system refused a thread
    bool m_stopped = false;
    FileRoadResult m_result;
    wxString m_lastName;
    std::exception_ptr m_pass;
};

}  // namespace

int FileRoadThreads() {
    cpu_set_t mask;
    CPU_ZERO(&mask);
    if (sched_getaffinity(0, sizeof mask, &mask) != 0) return 1;
    return std::clamp(CPU_COUNT(&mask), 1, kMaxThreads);
}

FileRoadResult RunFileRoad(wxInputStream& in, wxOutputStream& out, PointWork& first,
                           const std::function<std::unique_ptr<PointWork>()>& makeWork,
                           const FileRoadSettings& settings) {
    const int threads =
        std::clamp(settings.threads > 0 ? settings.threads : FileRoadThreads(), 1, kMaxThreads);
    if (threads == 1) return RunSerial(in, out, first, settings);
    FileRoadSettings batched = settings;
    batched.batchLines = std::max<std::size_t>(settings.batchLines, 1);
    Road road(in, out, first, makeWork, batched, threads);
    return road.Run();
}

}  // namespace veskar
