#include "point_loop.h"

#include <wx/log.h>
#include <wx/stream.h>
#include <wx/txtstrm.h>

#include "allocation.h"
#include "tr_veskar_de.h"
#include "trafokern/kv_exception.h"
#include "trafokern/kv_point.h"
#include "trafokern/point_line_reader.h"
#include "trafokern/point_line_writer.h"
#include "veskar/veskar_capi.h"

namespace veskarcmd {

namespace {

// The echo of comment lines: the points gathered before a line go out
// before it, so the output keeps the order of the input.
class EchoStream : public wxOutputStream {
  public:
    EchoStream(wxOutputStream& out, trafokern::PointLineWriter& writer)
        : m_out(out), m_writer(writer) {}

  protected:
    size_t OnSysWrite(const void* buffer, size_t size) override {
        if (!m_writer.Flush()) return 0;
        m_out.Write(buffer, size);
        return m_out.LastWrite();
    }

  private:
    wxOutputStream& m_out;
    trafokern::PointLineWriter& m_writer;
};

// Why the point was dropped: its result code and the code's text.
void LogResult(int code) {
    char text[256];
    VeskarGetErrorMsg(code, text, sizeof text);
    wxLogMessage("Ergebniscode %d: %s", code, text);
}

}  // namespace

LoopResult RunPointLoop(wxInputStream& in, wxOutputStream& out, const LoopSetup& setup) {
    trafokern::PointLineReader reader =
        Allocated(kBufferedInputMemory, [&] { return trafokern::PointLineReader(in); });
    trafokern::PointLineWriter writer =
        Allocated(kTextOutputMemory, [&] { return trafokern::PointLineWriter(out); });
    EchoStream echoStream(out, writer);
    wxTextOutputStream echo(echoStream, wxEOL_UNIX);
    CXKvPoint point, result;
    LoopResult loop;
    int lines = 0;
    do {
        int consumed = 0;
        bool counted = false;
        try {
            const int read = reader.Read(point, &echo, false, setup.twoD, &consumed);
            lines += consumed;
            counted = true;
            if (read == 0) {
                const bool stochastic = setup.stochastic && point.GetStochFlag();
                // Sigmas that are not written need not be carried.
                if (!stochastic) point.DropAccuracy();
                const int code = setup.mode->TransformPoint(&point, &result);
                if (code == 100) {
                    result.SetStochFlag(stochastic);
                    if (setup.outFormat == 1)
                        writer.WriteLLh(result);
                    else
                        writer.WriteSol(result);
                } else {
                    loop.status = code;
                    wxLogMessage("Warnung: Koordinatenwerte von Punkt %s liegen ausserhalb des DGM",
                                 point.GetName());
                    LogResult(code);
                }
            } else if (read == 1) {
                loop.status = 1;
                wxLogMessage("Warning: Could not read line %d. Check format and transformation.",
                             lines);
            }
        } catch (CXKvException* e) {
            if (!counted) lines += consumed;
            loop.status = e->GetCode();
            wxLogError(
                setup.fromFile ? "Exception %s Point number: %s" : "Exception %s. Point number: %s",
                e->GetErrorText(), point.GetName());
            delete e;
        } catch (...) {
            if (!counted) lines += consumed;
            loop.status = -99;
            wxLogError("Unresolved exception");
        }
        // A stream that gave nothing and is not at its end fails again at
        // every read.
        if (!counted && in.LastRead() == 0 && !in.Eof()) {
            loop.status = 1;
            loop.readFailed = true;
            break;
        }
    } while (!reader.EndMet());
    loop.writeFailed = !writer.Flush();
    return loop;
}

}  // namespace veskarcmd
