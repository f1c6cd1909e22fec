#include "generator_run.h"

#include <wx/frame.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "platform/batch.h"
#include "platform/child_process.h"

void ShowStatus(wxWindow* window, const wxString& text) {
    wxFrame* frame = wxDynamicCast(wxGetTopLevelParent(window), wxFrame);
    if (frame && frame->GetStatusBar()) frame->SetStatusText(text);
}

CGeneratorRun::CGeneratorRun(wxWindow* panel, int eventId, GeneratorRunTexts texts)
    : m_panel(panel), m_eventId(eventId), m_texts(std::move(texts)) {}

CGeneratorRun::~CGeneratorRun() {
    Detach();
}

void CGeneratorRun::OnEnd() {
    m_finished = true;
    // The process object deletes itself once its notice is delivered.
    m_process = nullptr;
}

void CGeneratorRun::Detach() {
    if (m_process) m_process->DetachSink();
    m_process = nullptr;
}

bool CGeneratorRun::Run(const wxString& command, wxProgressDialog& dialog) {
    Detach();
    m_finished = false;
    m_killed = false;
    auto* process = new platform::ChildProcess(m_panel, m_eventId);
    const long pid = platform::StartAsync(platform::batch_async(command.utf8_string()), process);
    if (pid == 0) {
        wxLogError("%s", m_texts.startFailed);
        delete process;
        return false;
    }
    m_process = process;
    m_progress = 0;
    while (!m_finished) {
        const bool goOn = dialog.Update(m_progress, "");
        wxMilliSleep(400);
        if (goOn)
            m_progress = m_progress >= 95 ? 0 : m_progress + 5;
        else if (!m_finished)  // the process may have ended during the update
            AskToCancel(pid, dialog);
    }
    dialog.Update(100, "");
    return m_killed;
}

void CGeneratorRun::AskToCancel(long pid, wxProgressDialog& dialog) {
    if (wxMessageBox(m_texts.cancelQuestion, m_texts.cancelCaption, wxYES_NO, m_panel) != wxYES) {
        dialog.Resume();
        return;
    }
    // A process that is gone already ends the loop with its end notice.
    if (!platform::ProcessExists(pid)) return;
    if (platform::KillProcessGroup(pid)) {
        // The notice of the killed process would overwrite the status.
        Detach();
        ShowStatus(m_panel, m_texts.killedStatus(pid));
        dialog.Update(100, "");
        m_finished = true;
        m_killed = true;
    } else {
        wxMessageBox(m_texts.killFailed, m_texts.killFailedCaption, wxOK | wxICON_ERROR, m_panel);
        dialog.Resume();
    }
}
