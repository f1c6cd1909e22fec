// One batch run of a patch generator under its progress dialog: the command
// runs asynchronously in the working directory, the dialog is updated every
// 400 ms until the end notice of the process arrives or the user confirms a
// cancel, which ends the whole process group.
#pragma once

#include <wx/progdlg.h>
#include <wx/string.h>
#include <wx/window.h>

#include <functional>

namespace platform {
class ChildProcess;
}

// What a generator says around its runs.
struct GeneratorRunTexts {
    wxString startFailed;  // through the error log
    wxString cancelQuestion;
    wxString cancelCaption;
    wxString killFailed;
    wxString killFailedCaption;
    std::function<wxString(long pid)> killedStatus;
};

// Style of the generators' progress dialogs.
constexpr int kGeneratorProgressStyle =
    wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_ELAPSED_TIME;

class CGeneratorRun {
  public:
    // The end notice of each run goes to `panel` as event `eventId`, whose
    // handler calls OnEnd.
    CGeneratorRun(wxWindow* panel, int eventId, GeneratorRunTexts texts);
    ~CGeneratorRun();
    CGeneratorRun(const CGeneratorRun&) = delete;
    CGeneratorRun& operator=(const CGeneratorRun&) = delete;

    // Runs `command` (a batch file name with its redirections); true when
    // the user cancelled it and it was ended.
    bool Run(const wxString& command, wxProgressDialog& dialog);
    // The panel's end-of-process handler reports the end here.
    void OnEnd();
    // An end notice that comes later is no longer delivered.
    void Detach();

  private:
    void AskToCancel(long pid, wxProgressDialog& dialog);

    wxWindow* m_panel;
    int m_eventId;
    GeneratorRunTexts m_texts;
    platform::ChildProcess* m_process = nullptr;
    int m_progress = 0;
    bool m_finished = false;
    bool m_killed = false;
};

// Shows text in the status bar of the window's frame, when it has one.
void ShowStatus(wxWindow* window, const wxString& text);
