// One file run of the transformation panel: every point of an input
// coordinate file through the request adapter into an output file, with a
// block in the daily protocol file ~/.tarvo/veskar/log/Veskar_NI_<date>.log,
// a progress dialog and a closing message. The reader form fills a grid with
// a coordinate file instead.
#pragma once

#include <wx/arrstr.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/string.h>

#include <functional>
#include <memory>

class CVeskarDaten;
class CXKvPoint;
class wxGrid;
class wxTextOutputStream;

// What the file run shows of its progress (0 to 100).
class RunProgress {
  public:
    virtual ~RunProgress() = default;
    virtual void Update(int value) = 0;
};
using RunProgressFactory = std::function<std::unique_ptr<RunProgress>()>;

class CInputOutput {
  public:
    // The transforming form: creates the protocol directory; opens nothing.
    CInputOutput(const wxString& inputFile, const wxString& outputFile, bool twoDimensional);
    // The reader form for FillGrid: no output, no protocol.
    CInputOutput(const wxString& inputFile, bool twoDimensional);
    virtual ~CInputOutput();

    // The texts of the panel's choices of each side, joined with "/".
    void SetSystemTexts(const wxArrayString& inputParts, const wxArrayString& outputParts);
    // 0 the whole file was read (points the service refused are in the
    // protocol), 1 the run did not start, stopped at a bad line or could not
    // write the whole output file.
    int TransformFile(void* handle, CVeskarDaten* request, bool projectedOutput, bool pirelMode);
    // kind 0 cartesian, 1 geographic, 2 projected R/H, 3 projected E/N.
    // 0 read, 1 missing file or content that is no coordinate file.
    int FillGrid(wxGrid* grid, const wxArrayString& headers, int kind);

    int OpenInputFile();
    int OpenOutputFile();
    int OpenLogFile();
    int WriteErrorLine(wxTextOutputStream& log, const wxString& pointName, int code);

    const wxFileName* GetLogFileName() const { return m_logName.get(); }
    // The tests replace the progress dialog.
    void SetProgressFactory(RunProgressFactory factory) { m_progressFactory = std::move(factory); }

  private:
    // The point loop over the opened files; the streams end before the files close.
    int RunPoints(void* handle, CVeskarDaten* request, bool projectedOutput, bool pirelMode);
    bool SameInputAndOutput() const;
    void CloseFiles();

    bool m_twoDimensional;
    std::unique_ptr<wxFileName> m_inputName;
    std::unique_ptr<wxFileName> m_outputName;
    std::unique_ptr<wxFileName> m_logName;
    wxFile m_inputFile;
    wxFile m_outputFile;
    wxFile m_logFile;
    bool m_inputBusy = false;
    wxString m_inputSystemText;
    wxString m_outputSystemText;
    RunProgressFactory m_progressFactory;
};
