/*
 * Runs the points of the input through the transformation on the file road. RunPointLoop gives the
 * road one ConsoleWork on the caller's mode object and a factory for further ones, which own their
 * objects. Handle deals with one read and either writes a result line or returns a failure code;
 * Failed turns an exception into a code and decides whether the road goes on. The setup is shared
 * by reference, so it has to outlive the road's run.
 */
#include "point_loop.h"

#include <wx/log.h>

#include "allocation.h"
#include "tr_veskar_de.h"
#include "tr_veskar_germany.h"
#include "trafokern/kv_exception.h"
#include "trafokern/kv_point.h"
#include "trafokern/point_line_writer.h"
#include "veskar/veskar_capi.h"

namespace veskarcmd {

namespace {

// Why the point was dropped: its result code and the code's text.
wxString ResultLine(int code) {
    char text[256];
    // An undefined code's text names the code itself.
    if (VeskarGetErrorMsg(code, text, sizeof text) != 0) return wxString("Ergebniscode ") + text;
    return wxString::Format("Ergebniscode %d: %s", code, text);
}

// The reads of one stage: transformed with its mode object, every failure
// logged, and the loop goes on; only a failing input ends it.
class ConsoleWork final : public veskar::PointWork {
  public:
    ConsoleWork(CXTrVeskarDE* mode, const LoopSetup& setup, WorkerObjects owned = {})
        : m_mode(mode), m_setup(setup), m_owned(std::move(owned)) {}

    // A read of 1 is a line that is no point and gives code 1; a read of 0 is a point; other reads
    // give 0 and write nothing.
    int Handle(int read, CXKvPoint& point, int lines, trafokern::PointLineWriter& writer,
               veskar::RoadLog& log) override {
        if (read == 1) {
            log.Message(wxString::Format(
                "Warning: Could not read line %d. Check format and transformation.", lines));
            return 1;
        }
        if (read != 0) return 0;
        // The option alone is not enough: the point has to carry the flag as well.
        const bool stochastic = m_setup.stochastic && point.GetStochFlag();
        // Sigmas that are not written need not be carried.
        if (!stochastic) point.DropAccuracy();
        const int code = m_mode->TransformPoint(&point, &m_result);
        // 100 is the success code of TransformPoint and becomes 0 for the road. A point with
        // another code is logged and gets no output line.
        if (code != 100) {
            log.Message(wxString::Format(
                "Warnung: Koordinatenwerte von Punkt %s liegen ausserhalb des DGM",
                point.GetName()));
            log.Message(ResultLine(code));
            return code;
        }
        // m_result is reused from point to point, so the flag is set each time, to false as well.
        m_result.SetStochFlag(stochastic);
        if (m_setup.outFormat == 1)
            writer.WriteLLh(m_result);
        else
            writer.WriteSol(m_result);
        return 0;
    }

    veskar::AfterFailure Failed(const std::exception_ptr& error, const CXKvPoint& point,
                                bool reading, veskar::RoadLog& log, int& code) override {
        try {
            std::rethrow_exception(error);
        } catch (CXKvException* e) {
            code = e->GetCode();
            log.Error(wxString::Format(m_setup.fromFile ? "Exception %s Point number: %s"
                                                        : "Exception %s. Point number: %s",
                                       e->GetErrorText(), point.GetName()));
            // The exception was thrown as a pointer, so it is deleted here, after its text has
            // been used.
            delete e;
        } catch (...) {
            code = -99;
            log.Error("Unresolved exception");
        }
        if (!reading) return veskar::AfterFailure::kGoOn;
        readFailed = true;
        // A failed read reports 1, whatever code the exception carried.
        code = 1;
        return veskar::AfterFailure::kStop;
    }

    bool readFailed = false;

  private:
    CXTrVeskarDE* m_mode;
    const LoopSetup& m_setup;
    // Empty for the caller's mode object, which is only borrowed. Otherwise it keeps m_mode alive,
    // and its member order destroys the mode object before the object it works on.
    WorkerObjects m_owned;
    CXKvPoint m_result;
};

}  // namespace

LoopResult RunPointLoop(wxInputStream& in, wxOutputStream& out, const LoopSetup& setup,
                        const std::function<WorkerObjects()>& makeWorker) {
    veskar::FileRoadSettings settings;
    settings.allow2D = setup.twoD;
    settings.echoEol = wxEOL_UNIX;
    settings.threads = setup.threads;
    if (setup.batchLines > 0) settings.batchLines = setup.batchLines;
    ConsoleWork first(setup.mode, setup);
    // Lack of memory on the road ends with the exit code of the buffered input.
    const veskar::FileRoadResult road = Allocated(kBufferedInputMemory, [&] {
        return veskar::RunFileRoad(in, out, first, [&]() -> std::unique_ptr<veskar::PointWork> {
            WorkerObjects objects = makeWorker();
            if (!objects.mode) return nullptr;
            // Taken before the move, which leaves objects.mode null; the mode object itself stays
            // at its address.
            CXTrVeskarDE* mode = objects.mode.get();
            return std::make_unique<ConsoleWork>(mode, setup, std::move(objects));
        }, settings);
    });
    LoopResult loop;
    loop.status = road.status;
    loop.writeFailed = road.writeFailed;
    loop.readFailed = first.readFailed;
    return loop;
}

}  // namespace veskarcmd
