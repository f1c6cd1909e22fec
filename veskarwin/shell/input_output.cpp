/*
 * Runs a coordinate file point by point through a transformation and reports on it. TransformFile
 * refuses identical files, opens input, output and protocol in that order, and leaves the loop to
 * RunPoints, whose streams work on those open files. Points the service refuses are logged and
 * skipped, whereas a line that is no point ends the run. CloseFiles follows success and failure
 * alike, since it also clears the flag that blocks another open. The progress display is made at
 * the first point, so a file without points shows none.
 */
#include "input_output.h"

#include <wx/datetime.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/stopwatch.h>
#include <wx/txtstrm.h>
#include <wx/wfstream.h>

#include <filesystem>
#include <system_error>

#include "point_source.h"
#include "protocol_file.h"
#include "service_port.h"
#include "text_table.h"
#include "trafokern/kv_point.h"
#include "trafokern/point_line_writer.h"
#include "veskar_daten.h"

namespace {

// Offers no cancel button, so the result of the dialog's Update is not needed; reaching 100 hides
// the dialog.
class DialogProgress : public RunProgress {
  public:
    DialogProgress()
        : m_dialog("Transformations-Fortschritt", wxString(), 100, nullptr,
                   wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_ELAPSED_TIME | wxPD_REMAINING_TIME) {
        m_dialog.SetSize(400, 200);
        m_dialog.Layout();
    }
    void Update(int value) override { m_dialog.Update(value); }

  private:
    wxProgressDialog m_dialog;
};

void Inform(const wxString& text) {
    wxMessageBox(text, VeskarText(612), wxOK | wxICON_INFORMATION);
}

wxString FailureText() {
    return VeskarText(412) + "\n" + VeskarText(413);
}

wxString JoinParts(const wxArrayString& parts) {
    wxString text;
    for (const wxString& part : parts) {
        // Empty parts leave no double slash: "A", "", "B" becomes "A/B".
        if (part.empty()) continue;
        if (!text.empty()) text += "/";
        text += part;
    }
    return text;
}

// The service's messages are ASCII or UTF-8; anything else is read as Latin-1.
wxString DecodeServiceText(const char* text) {
    wxString decoded = wxString::FromUTF8(text);
    // FromUTF8 returns an empty string for invalid bytes, so an empty result from a non-empty text
    // means that it is not UTF-8.
    return decoded.empty() && *text ? wxString(text, wxConvISO8859_1) : decoded;
}

// Where the point loop stands, for the progress dialog.
class ProgressCounter {
  public:
    explicit ProgressCounter(const RunProgressFactory& factory) : m_factory(factory) {}
    ~ProgressCounter() { Finish(); }

    // The bytes up to the end of the first point stand for the length of a line. 100000 bytes with
    // a first point of 50 make about 2000 points and a step of 100; 500 bytes make 10 points, and
    // 10 / 20 gives a step of 0.
    void FirstPoint(wxFileOffset fileLength, wxFileOffset position) {
        m_view = m_factory();
        // A position of 0 or one the stream cannot tell updates after every point.
        m_step = position > 0 && position != wxInvalidOffset ? (fileLength / position) / 20 : 0;
    }
    void NextPoint() {
        ++m_sinceUpdate;
        // Shows 0, 5 and so on up to 90 and then stops, however many points follow; 100 is left to
        // Finish.
        if (m_sinceUpdate >= m_step && m_value < 95) {
            if (m_view) m_view->Update(static_cast<int>(m_value));
            m_value += 5;
            m_sinceUpdate = 0;
        }
    }
    void Finish() {
        // Once the view is dropped a further call does nothing, which the destructor relies on
        // after an explicit Finish.
        if (!m_view) return;
        m_view->Update(100);
        m_view.reset();
    }

  private:
    // Only a reference, so the factory must outlive the counter.
    const RunProgressFactory& m_factory;
    std::unique_ptr<RunProgress> m_view;
    wxFileOffset m_step = 100;
    wxFileOffset m_sinceUpdate = 0;
    wxFileOffset m_value = 0;
};

}  // namespace

CInputOutput::CInputOutput(const wxString& inputFile, const wxString& outputFile,
                           bool twoDimensional)
    : CInputOutput(inputFile, twoDimensional) {
    m_outputName = std::make_unique<wxFileName>(outputFile);
    m_logName = std::make_unique<wxFileName>(TodaysProtocolFile());
    // Opening the protocol later creates the file but not its directory.
    if (!m_logName->DirExists()) m_logName->Mkdir(0777, wxPATH_MKDIR_FULL);
}

CInputOutput::CInputOutput(const wxString& inputFile, bool twoDimensional)
    : m_twoDimensional(twoDimensional),
      m_inputName(std::make_unique<wxFileName>(inputFile)),
      m_progressFactory([] { return std::make_unique<DialogProgress>(); }) {}

CInputOutput::~CInputOutput() = default;

void CInputOutput::SetSystemTexts(const wxArrayString& inputParts,
                                  const wxArrayString& outputParts) {
    const wxString in = JoinParts(inputParts);
    const wxString out = JoinParts(outputParts);
    // Repeated calls add up: "A/B" followed by "C" gives "A/B/C", until RunPoints has written the
    // texts and cleared them.
    if (!in.empty()) m_inputSystemText += (m_inputSystemText.empty() ? "" : "/") + in;
    if (!out.empty()) m_outputSystemText += (m_outputSystemText.empty() ? "" : "/") + out;
}

int CInputOutput::OpenInputFile() {
    if (m_inputBusy || !m_inputName->FileExists()) return 1;
    // Stays set even if the open fails, and blocks another open until CloseFiles resets it.
    m_inputBusy = true;
    return m_inputFile.Open(m_inputName->GetFullPath(), wxFile::read) ? 0 : 1;
}

int CInputOutput::OpenOutputFile() {
    if (!m_outputName) return 1;
    return m_outputFile.Create(m_outputName->GetFullPath(), true, wxS_DEFAULT) ? 0 : 1;
}

int CInputOutput::OpenLogFile() {
    if (!m_logName) return 1;
    return m_logFile.Open(m_logName->GetFullPath(), wxFile::write_append, wxS_DEFAULT) ? 0 : 1;
}

int CInputOutput::WriteErrorLine(wxTextOutputStream& log, const wxString& pointName, int code) {
    char buffer[1024] = {};
    GetServicePort().getErrorMsg(code, buffer, sizeof buffer);
    // Together with the zero fill this ends the text within the buffer, even if the service fills
    // it completely or writes nothing.
    buffer[sizeof buffer - 1] = 0;
    log << pointName << ":      " << DecodeServiceText(buffer) << "\n";
    return 0;
}

bool CInputOutput::SameInputAndOutput() const {
    if (!m_outputName) return false;
    std::error_code error;
    const std::filesystem::path in(m_inputName->GetFullPath().fn_str().data());
    const std::filesystem::path out(m_outputName->GetFullPath().fn_str().data());
    // Compares the files themselves, so two links to one file are found. While the output does not
    // exist yet this yields false, and the normalized names decide: "a/../x.txt" is the same as
    // "x.txt".
    if (std::filesystem::equivalent(in, out, error)) return true;
    wxFileName a(*m_inputName), b(*m_outputName);
    a.Normalize(wxPATH_NORM_ABSOLUTE | wxPATH_NORM_DOTS);
    b.Normalize(wxPATH_NORM_ABSOLUTE | wxPATH_NORM_DOTS);
    return a.SameAs(b);
}

void CInputOutput::CloseFiles() {
    m_inputBusy = false;
    m_inputFile.Close();
    m_outputFile.Close();
    m_logFile.Close();
}

int CInputOutput::TransformFile(void* handle, CVeskarDaten* request, bool projectedOutput,
                                bool pirelMode) {
    // Opening the output would empty the input.
    if (SameInputAndOutput()) {
        Inform(VeskarText(416) + "\n" +
               wxString::FromUTF8("Eingabe- und Ausgabedatei sind identisch."));
        return 1;
    }
    // The chain stops at the first failure, so a missing input leaves an existing output
    // untouched. The numbers are those of the message texts.
    const int openFailure = OpenInputFile() != 0    ? 415
                            : OpenOutputFile() != 0 ? 416
                            : OpenLogFile() != 0    ? 414
                                                    : 0;
    if (openFailure != 0) {
        Inform(VeskarText(openFailure));
        CloseFiles();
        return 1;
    }
    const int result = RunPoints(handle, request, projectedOutput, pirelMode);
    CloseFiles();
    return result;
}

int CInputOutput::RunPoints(void* handle, CVeskarDaten* request, bool projectedOutput,
                            bool pirelMode) {
    // The block reader and writer are the point road's buffers.
    wxFileInputStream input(m_inputFile);
    wxFileOutputStream outputRaw(m_outputFile), logRaw(m_logFile);
    wxBufferedOutputStream logBuffered(logRaw);
    wxTextOutputStream log(logBuffered, wxEOL_NATIVE, wxConvUTF8);

    log << wxString('*', 95) << "\n";
    log << "Datum/Uhrzeit: " << wxDateTime::Now().Format("%c") << "  \n";
    log << "Eingabedatei : \"" << m_inputName->GetFullPath() << "\"  \n";
    log << "Ausgabedatei : \"" << m_outputName->GetFullPath() << "\"  \n";
    log << "Eingabesystem: \"" << m_inputSystemText << "\"  \n";
    log << "Ausgabesystem: \"" << m_outputSystemText << "\"  \n";
    m_inputSystemText.clear();
    m_outputSystemText.clear();

    wxStopWatch clock;
    const wxFileOffset fileLength = m_inputFile.Length();
    int read = 0;
    int transformed = 0;
    ProgressCounter progress(m_progressFactory);
    PointSource source(input, m_twoDimensional, true);
    trafokern::PointLineWriter output(outputRaw);
    CXKvPoint point;
    DB_koord in{}, out{};
    for (;;) {
        const PointSource::Result r = source.Next(point);
        if (r == PointSource::kEnd) break;
        if (r == PointSource::kBadLine) {
            log << "\nDie Transformation wurde abgebrochen. Die Datei hat nicht das richtige "
                   "Format!\n";
            // The points before the bad line stay in the output, and the progress dialog goes
            // before the message opens.
            log.Flush();
            logBuffered.Sync();
            output.Flush();
            progress.Finish();
            Inform(FailureText());
            return 1;
        }
        ++read;
        if (read == 1)
            progress.FirstPoint(fileLength, source.Position());
        else
            progress.NextPoint();
        in = point.get_db_koord();
        // The result starts as a copy of the input, so fields the call does not set keep the
        // values read.
        out = in;
        const int code = request->Transform(handle, &in, &out, transformed);
        if (code != 0) {
            WriteErrorLine(log, point.GetName(), code);
            continue;
        }
        ++transformed;
        // Only the base part is assigned; what the derived point adds stays as it was read.
        static_cast<CXKvKoord&>(point) = out;
        const bool noHeight = source.IsTwoDimensional();
        if (projectedOutput) {
            if (pirelMode)
                output.WriteSol(point);
            else
                output.WriteSol(point, point.GetStochFlag(), noHeight);
        } else {
            if (pirelMode)
                output.WriteLLh(point);
            else
                output.WriteLLh(point, point.GetStochFlag(), noHeight);
        }
    }
    // Taken before the final flushes, so these are not part of the reported time.
    const long elapsed = clock.Time();
    log << wxString::Format("\nVon %d Punkten wurden %d Punkte erfolgreich transformiert.\n", read,
                            transformed);
    if (source.SwitchedToThreeDimensions())
        log << wxString::FromUTF8(
            "Die Koordinaten sind dreidimensional.\nDie Höheninformationen wurden ignoriert!\n");
    log << wxString::Format("Berechnungsdauer: %ld Millisekunden", elapsed) << "\n";
    // A full disk must not end in the success message.
    const bool written = output.Flush();
    // The output is flushed before the protocol is finished, so that a failed write can still be
    // recorded there.
    if (!written)
        log << wxString::FromUTF8(
            "Die Ausgabedatei konnte nicht vollständig geschrieben werden!\n");
    // log writes into the buffered stream, so it is flushed first and the buffer then passed on to
    // the file.
    log.Flush();
    logBuffered.Sync();
    progress.Finish();
    // Refused points change the message but not the result: 10 read and 8 transformed show the
    // failure text and still return 0.
    Inform(written && read == transformed ? VeskarText(411) : FailureText());
    return written ? 0 : 1;
}
