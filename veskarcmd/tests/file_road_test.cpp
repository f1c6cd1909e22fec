// The console's point loop on the file road, in this process: for every
// thread count and batch size the output bytes, the log lines and the result
// are those of the serial loop, over a seeded corpus of every kind of line;
// failing streams and failing points end the run as serially, with every
// thread joined and nothing written out of order.
#include <dirent.h>
#include <sys/resource.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <wx/mstream.h>
#include <wx/stream.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "console_fixture.h"
#include "file_road.h"
#include "nh_model.h"
#include "point_loop.h"
#include "tr_veskar_de.h"
#include "tr_veskar_niedersachsen.h"
#include "trafokern/kv_exception.h"
#include "trafokern/kv_point.h"
#include "trafokern/point_line_writer.h"
#include "wx_log_capture.h"

namespace {

using veskarcmd::WorkerObjects;

// One test installation for the process: the patch directory is read once.
const console_test::ConsoleRoot& Root() {
    static const console_test::ConsoleRoot* root = [] {
        auto* r = new console_test::ConsoleRoot;
        setenv("TARVO_USER_DIR", r->path().c_str(), 1);
        setenv("TARVO_GLOBAL_DIR", r->path().c_str(), 1);
        return r;
    }();
    return *root;
}

// ETLS from projected UTM into projected Gauss-Krueger, as the console sets
// it up, with or without the terrain model.
WorkerObjects SetUpEtls(bool twoD) {
    Root();
    std::unique_ptr<CXTrVeskarNiedersachsen> object =
        twoD ? std::make_unique<CXTrVeskarNiedersachsenWithDGM>(1)
             : std::make_unique<CXTrVeskarNiedersachsen>(1);
    object->Init();
    object->SetNHModel(veskar::CreateNHModel(1, nullptr, 1, 0));
    veskar::ModeChoice choice = veskar::CreateModeObject("ETLS", object.get());
    object->SetTransformation("ETLS");
    if (object->InitTransformation("NISA7P_P53", 0, 0, twoD, 0, 0, 0, 2, 2, false, 0) != 0)
        return {};
    return {std::move(object), std::move(choice.mode)};
}

// ---- The corpus -------------------------------------------------------------

enum class LineEnd { kLf, kCrLf, kCr };
enum class Encoding { kUtf8, kUtf8Mark, kUtf16LeMark };

std::string PointLine(std::mt19937& random, const std::string& name, bool height) {
    std::uniform_real_distribution<double> east(541000, 558000), north(5789000, 5806000);
    char line[128];
    if (height)
        std::snprintf(line, sizeof line, "%s 32%.4f %.4f %.3f", name.c_str(), east(random),
                      north(random), 40 + east(random) / 1e5);
    else
        std::snprintf(line, sizeof line, "%s 32%.4f %.4f", name.c_str(), east(random),
                      north(random));
    return line;
}

// Lines of every kind, drawn with a fixed seed; the text is UTF-8.
std::vector<std::string> CorpusLines(unsigned seed, int count, bool twoD) {
    std::mt19937 random(seed);
    std::vector<std::string> lines;
    for (int i = 1; lines.size() < static_cast<size_t>(count); ++i) {
        const std::string name = "P" + std::to_string(i);
        switch (random() % 24) {
            case 0:
                lines.push_back("# comment " + std::to_string(i));
                break;
            case 1:
                lines.push_back("");
                break;
            case 2:  // continuation lines
                lines.push_back(PointLine(random, name, true) + " \\");
                lines.push_back("   0.010 0.020 0.030");
                break;
            case 3:  // a line that is no point
                lines.push_back(name + " 1 2 3 4 5 6 7 8 9 10 11 12");
                break;
            case 4:  // no height: 13 without the terrain model
                lines.push_back(name + " 32547733.184 5794636.635 -1000000000");
                break;
            case 5:  // no zone prefix: a range code
                lines.push_back(name + " 547733.184 5794636.635 50");
                break;
            case 6:  // a value that is no number
                lines.push_back(name + " 3254x733.184 5794636.635 60");
                break;
            case 7:  // outside the terrain model (an exception with -2D)
                lines.push_back(name + " 32600000.000 5900000.000 50");
                break;
            case 8:
                lines.push_back(PointLine(random, "M\xC3\xBCller" + std::to_string(i), true));
                break;
            case 9:  // sigmas
                lines.push_back(PointLine(random, name, true) + " 0.01 0.02 0.03");
                break;
            case 10:
                lines.push_back("  " + PointLine(random, name, true) + "  # note");
                break;
            case 11:  // sigmas and the three correlations
                lines.push_back(PointLine(random, name, true) +
                                " 0.01 0.02 0.03 0.1 0.2 0.3");
                break;
            case 12:  // degrees, minutes and seconds, which the projected side refuses
                lines.push_back(name + " 52 22 33.24000 9 43 55.20000 100.0");
                break;
            default:
                lines.push_back(PointLine(random, name, !twoD || random() % 2 == 0));
        }
    }
    return lines;
}

std::string Utf16Le(const std::string& utf8) {
    const wxString text = wxString::FromUTF8(utf8.data(), utf8.size());
    std::string bytes = "\xFF\xFE";
    for (wxUniChar c : text) {
        const unsigned u = c.GetValue();
        bytes += static_cast<char>(u & 0xff);
        bytes += static_cast<char>(u >> 8);
    }
    return bytes;
}

std::string CorpusBytes(const std::vector<std::string>& lines, LineEnd end, Encoding encoding,
                        bool lastLineEnd) {
    const char* eol = end == LineEnd::kLf ? "\n" : end == LineEnd::kCrLf ? "\r\n" : "\r";
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        if (i + 1 < lines.size() || lastLineEnd) text += eol;
    }
    if (encoding == Encoding::kUtf8Mark) return "\xEF\xBB\xBF" + text;
    if (encoding == Encoding::kUtf16LeMark) return Utf16Le(text);
    return text;
}

// ---- Runs ---------------------------------------------------------------------

// An output that takes `room` bytes and then fails.
class FailingOutput : public wxOutputStream {
  public:
    explicit FailingOutput(size_t room) : m_room(room) {}
    const std::string& bytes() const { return m_bytes; }

  private:
    size_t OnSysWrite(const void* buffer, size_t size) override {
        const size_t n = std::min(size, m_room - m_bytes.size());
        m_bytes.append(static_cast<const char*>(buffer), n);
        if (n < size) m_lasterror = wxSTREAM_WRITE_ERROR;
        return n;
    }

    size_t m_room;
    std::string m_bytes;
};

// An input that gives `good` bytes of `bytes` and then fails.
class FailingInput : public wxInputStream {
  public:
    FailingInput(std::string bytes, size_t good) : m_bytes(std::move(bytes)), m_good(good) {}

  private:
    size_t OnSysRead(void* buffer, size_t size) override {
        const size_t n = std::min(size, m_good - m_pos);
        std::copy_n(m_bytes.data() + m_pos, n, static_cast<char*>(buffer));
        m_pos += n;
        if (n == 0) m_lasterror = wxSTREAM_READ_ERROR;
        return n;
    }

    std::string m_bytes;
    size_t m_good, m_pos = 0;
};

// The threads of this process. A first thread is started and joined once
// before, so that helper threads that come with the first one (a sanitizer's)
// are counted from the start.
int ThreadsOfProcess() {
    static const bool warmedUp = [] {
        std::thread([] {}).join();
        return true;
    }();
    (void)warmedUp;
    int n = 0;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (const dirent* entry = readdir(tasks)) n += entry->d_name[0] != '.';
        closedir(tasks);
    }
    return n;
}

// The threads of this process after a run that should leave `before`: the
// kernel still lists a joined thread for a moment while it exits, so a
// higher count is asked again for up to two seconds.
int ThreadsAfterRun(int before) {
    int n = ThreadsOfProcess();
    for (int i = 0; n > before && i < 2000; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        n = ThreadsOfProcess();
    }
    return n;
}

struct Outcome {
    std::string out;
    std::vector<std::string> log;
    veskarcmd::LoopResult result;
};

// The loop over input into output with `threads` and `batch`; the test
// fails when a thread outlives the run.
Outcome RunLoop(bool twoD, wxInputStream& in, wxOutputStream& out, int threads, size_t batch,
                const std::function<std::string()>& written, bool stochastic = false) {
    WorkerObjects own = SetUpEtls(twoD);
    veskarcmd::LoopSetup setup{own.mode.get(), 2, twoD, stochastic, true, threads, batch};
    const int threadsBefore = ThreadsOfProcess();
    Outcome outcome;
    {
        WxLogCapture log;
        outcome.result =
            veskarcmd::RunPointLoop(in, out, setup, [twoD] { return SetUpEtls(twoD); });
        for (const LogLine& line : log.lines())
            outcome.log.push_back(std::to_string(line.level) + " " + line.text);
    }
    EXPECT_EQ(ThreadsAfterRun(threadsBefore), threadsBefore) << "a thread outlived the run";
    outcome.out = written();
    return outcome;
}

Outcome RunLoop(bool twoD, const std::string& bytes, int threads, size_t batch,
                bool stochastic = false) {
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxMemoryOutputStream out;
    return RunLoop(
        twoD, in, out, threads, batch,
        [&] {
            std::string text(out.GetLength(), '\0');
            out.CopyTo(text.data(), text.size());
            return text;
        },
        stochastic);
}

void ExpectSame(const Outcome& expected, const Outcome& actual) {
    EXPECT_EQ(actual.result.status, expected.result.status);
    EXPECT_EQ(actual.result.readFailed, expected.result.readFailed);
    EXPECT_EQ(actual.result.writeFailed, expected.result.writeFailed);
    EXPECT_TRUE(actual.out == expected.out) << "output differs";
    EXPECT_EQ(actual.log, expected.log);
}

constexpr int kThreads[] = {2, 3, 8};
constexpr size_t kBatches[] = {1, 2, 7, veskar::FileRoadSettings::kDefaultBatchLines};

TEST(FileRoad, EveryThreadCountAndBatchSizeGivesTheSerialRun) {
    const struct {
        const char* label;
        bool twoD;
        LineEnd end;
        Encoding encoding;
        bool lastLineEnd;
        bool stochastic = false;  // "+S"
    } variants[] = {
        {"3D, LF", false, LineEnd::kLf, Encoding::kUtf8, true},
        {"3D, CR LF, UTF-8 mark, no last line end, +S", false, LineEnd::kCrLf,
         Encoding::kUtf8Mark, false, true},
        {"3D, CR, UTF-16", false, LineEnd::kCr, Encoding::kUtf16LeMark, true},
        {"2D, CR LF, UTF-16, no last line end", true, LineEnd::kCrLf, Encoding::kUtf16LeMark,
         false},
        {"2D, LF, UTF-8 mark, +S", true, LineEnd::kLf, Encoding::kUtf8Mark, true, true},
    };
    for (const auto& v : variants) {
        // Long enough for three default batches, so that every size runs in
        // parallel.
        const std::string bytes = CorpusBytes(CorpusLines(7, 9000, v.twoD), v.end, v.encoding,
                                              v.lastLineEnd);
        const Outcome serial = RunLoop(v.twoD, bytes, 1, 0, v.stochastic);
        ASSERT_GT(serial.out.size(), 100000u) << v.label;
        ASSERT_GT(serial.log.size(), 100u) << v.label;
        ASSERT_NE(serial.result.status, 0) << v.label;
        for (int threads : kThreads)
            for (size_t batch : kBatches) {
                SCOPED_TRACE(std::string(v.label) + ", threads " + std::to_string(threads) +
                             ", batch " + std::to_string(batch));
                ExpectSame(serial, RunLoop(v.twoD, bytes, threads, batch, v.stochastic));
            }
    }
}

// A Latin-1 line in an unmarked file and a lone-CR pair split over blocks.
TEST(FileRoad, RareBytesGiveTheSerialRun) {
    std::string bytes;
    for (int i = 1; i <= 3000; ++i) {
        bytes += "M\xFCller" + std::to_string(i) + " 32547733.184 5794636.635 60";
        bytes += i % 3 == 0 ? "\r" : i % 3 == 1 ? "\r\n" : "\n";
    }
    const Outcome serial = RunLoop(false, bytes, 1, 0);
    ASSERT_FALSE(serial.out.empty());
    for (size_t batch : {size_t{1}, size_t{7}, size_t{1000}}) {
        SCOPED_TRACE(batch);
        ExpectSame(serial, RunLoop(false, bytes, 3, batch));
    }
}

TEST(FileRoad, AFailingOutputEndsTheRunWithNothingOutOfOrder) {
    const std::string bytes = CorpusBytes(CorpusLines(11, 9000, false), LineEnd::kLf,
                                          Encoding::kUtf8, true);
    const std::string full = RunLoop(false, bytes, 1, 0).out;
    for (size_t room : {size_t{0}, size_t{1000}, full.size() / 2}) {
        for (int threads : {1, 3, 8})
            for (size_t batch : {size_t{1}, size_t{7}, size_t{0}}) {
                SCOPED_TRACE("room " + std::to_string(room) + ", threads " +
                             std::to_string(threads) + ", batch " + std::to_string(batch));
                wxMemoryInputStream in(bytes.data(), bytes.size());
                FailingOutput out(room);
                const Outcome run =
                    RunLoop(false, in, out, threads, batch, [&] { return out.bytes(); });
                EXPECT_TRUE(run.result.writeFailed);
                EXPECT_FALSE(run.result.readFailed);
                EXPECT_EQ(run.out, full.substr(0, room));
            }
    }
}

TEST(FileRoad, AFailingInputEndsTheRunAsSerially) {
    const std::string bytes = CorpusBytes(CorpusLines(13, 9000, false), LineEnd::kCrLf,
                                          Encoding::kUtf8, true);
    for (size_t good : {size_t{0}, size_t{5000}, bytes.size() / 2, bytes.size() - 1}) {
        const auto run = [&](int threads, size_t batch) {
            FailingInput in(bytes, good);
            wxMemoryOutputStream out;
            return RunLoop(false, in, out, threads, batch, [&] {
                std::string text(out.GetLength(), '\0');
                out.CopyTo(text.data(), text.size());
                return text;
            });
        };
        const Outcome serial = run(1, 0);
        ASSERT_TRUE(serial.result.readFailed);
        ASSERT_EQ(serial.result.status, 1);
        ASSERT_FALSE(serial.log.empty());
        EXPECT_NE(serial.log.back().find("read error in point stream"), std::string::npos)
            << serial.log.back();
        for (int threads : {2, 8})
            for (size_t batch : {size_t{1}, size_t{7}, size_t{0}}) {
                SCOPED_TRACE("good " + std::to_string(good) + ", threads " +
                             std::to_string(threads) + ", batch " + std::to_string(batch));
                ExpectSame(serial, run(threads, batch));
            }
    }
}

// `count` copies of `line`, made as they are read.
class RepeatedLines : public wxInputStream {
  public:
    RepeatedLines(std::string line, size_t count) : m_line(std::move(line)), m_count(count) {}

  private:
    size_t OnSysRead(void* buffer, size_t size) override {
        char* to = static_cast<char*>(buffer);
        size_t n = 0;
        while (n < size && m_done < m_count) {
            to[n++] = m_line[m_at++];
            if (m_at == m_line.size()) {
                m_at = 0;
                ++m_done;
            }
        }
        if (n == 0) m_lasterror = wxSTREAM_EOF;
        return n;
    }

    std::string m_line;
    size_t m_count, m_done = 0, m_at = 0;
};

long PeakKilobytes() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// 96 MB of comment lines in one read of the point reader: the road keeps a
// batch's share of them at a time, not the read.
TEST(FileRoad, ManyCommentsAreNotGatheredInOneBatch) {
    const std::string line = "# a comment line of forty-eight bytes, echoed\n";
    const size_t count = 96 * 1024 * 1024 / line.size();
    SetUpEtls(false);
    const long before = PeakKilobytes();
    RepeatedLines in(line, count);
    wxCountingOutputStream out;
    WorkerObjects own = SetUpEtls(false);
    veskarcmd::LoopSetup setup{own.mode.get(), 2, false, false, true, 3, 0};
    const veskarcmd::LoopResult result =
        veskarcmd::RunPointLoop(in, out, setup, [] { return SetUpEtls(false); });
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(static_cast<size_t>(out.GetLength()), line.size() * count);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // (A sanitizer keeps freed memory for a while: no bound to see there.)
    EXPECT_LT(PeakKilobytes() - before, 48 * 1024);
#else
    (void)before;
#endif
}

// A work whose points all succeed but one, which throws; the exception
// leaves the road as the file call's does.
class ThrowingWork : public veskar::PointWork {
  public:
    int Handle(int read, CXKvPoint& point, int, trafokern::PointLineWriter& writer,
               veskar::RoadLog&) override {
        if (read != 0) return 0;
        if (point.GetName() == "P4000") throw new CXKvException("one point failed", 77);
        writer.WriteSol(point);
        return 0;
    }
    veskar::AfterFailure Failed(const std::exception_ptr&, const CXKvPoint&, bool,
                                veskar::RoadLog&, int&) override {
        return veskar::AfterFailure::kPass;
    }
};

TEST(FileRoad, AnExceptionOfOnePointLeavesAfterEverythingBeforeIt) {
    std::string bytes;
    for (int i = 1; i <= 9000; ++i) bytes += "P" + std::to_string(i) + " 1 2 3\n";
    for (int threads : {1, 2, 8})
        for (size_t batch : {size_t{1}, size_t{7}, size_t{4096}}) {
            SCOPED_TRACE("threads " + std::to_string(threads) + ", batch " +
                         std::to_string(batch));
            wxMemoryInputStream in(bytes.data(), bytes.size());
            wxMemoryOutputStream out;
            ThrowingWork first;
            veskar::FileRoadSettings settings;
            settings.threads = threads;
            settings.batchLines = batch;
            const int threadsBefore = ThreadsOfProcess();
            int code = 0;
            try {
                veskar::RunFileRoad(in, out, first, [] { return std::make_unique<ThrowingWork>(); },
                                    settings);
            } catch (CXKvException* e) {
                code = e->GetCode();
                delete e;
            }
            EXPECT_EQ(code, 77);
            EXPECT_EQ(ThreadsAfterRun(threadsBefore), threadsBefore);
            std::string text(out.GetLength(), '\0');
            out.CopyTo(text.data(), text.size());
            // Exactly the points before P4000, in order.
            const size_t lines = std::count(text.begin(), text.end(), '\n');
            EXPECT_EQ(lines, 3999u);
            EXPECT_NE(text.rfind("P3999 "), std::string::npos);
            EXPECT_EQ(text.find("P4001 "), std::string::npos);
            EXPECT_LT(text.find("P3998 "), text.find("P3999 "));
        }
}

}  // namespace

namespace {

// Workers whose set-up fails leave their share to the others, down to the
// first work alone.
TEST(FileRoad, WorkersThatCannotSetUpLeaveTheirShare) {
    std::string bytes;
    for (int i = 1; i <= 3000; ++i) bytes += "P" + std::to_string(i) + " 1 2 3\n";
    const auto run = [&](int threads, const std::function<std::unique_ptr<veskar::PointWork>()>&
                                          make) {
        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxMemoryOutputStream out;
        ThrowingWork first;
        veskar::FileRoadSettings settings;
        settings.threads = threads;
        settings.batchLines = 7;
        const int threadsBefore = ThreadsOfProcess();
        EXPECT_EQ(veskar::RunFileRoad(in, out, first, make, settings).status, 0);
        EXPECT_EQ(ThreadsAfterRun(threadsBefore), threadsBefore);
        std::string text(out.GetLength(), '\0');
        out.CopyTo(text.data(), text.size());
        return text;
    };
    const std::string serial = run(1, nullptr);
    ASSERT_EQ(std::count(serial.begin(), serial.end(), '\n'), 3000);
    // The workers make their works at once.
    std::atomic<int> made = 0;
    const std::function<std::unique_ptr<veskar::PointWork>()> makers[] = {
        [] { return nullptr; },
        []() -> std::unique_ptr<veskar::PointWork> { throw new CXKvException("no", 3); },
        [&]() -> std::unique_ptr<veskar::PointWork> {
            if (++made % 2) return nullptr;
            return std::make_unique<ThrowingWork>();
        },
    };
    for (const auto& make : makers) EXPECT_TRUE(run(4, make) == serial);
}

}  // namespace
