#include "platform/child_process.h"

#include <wx/filename.h>
#include <wx/utils.h>

namespace platform {

namespace {

long Execute(const wxString& commandLine, int flags, wxProcess* process) {
    const wxScopedCharBuffer command = commandLine.utf8_str();
    const char* argv[] = {"/bin/sh", "-c", command.data(), nullptr};
    return wxExecute(argv, flags, process);
}

}  // namespace

int ChildProcess::s_live = 0;

ChildProcess::ChildProcess(wxEvtHandler* sink, int id) : m_sink(sink), m_id(id) {
    Redirect();
}

void ChildProcess::OnTerminate(int pid, int status) {
    if (m_sink) {
        wxProcessEvent event(m_id, pid, status);
        m_sink->ProcessEvent(event);
    }
    --s_live;
    delete this;
}

long StartAsync(const wxString& commandLine, ChildProcess* process) {
    const long pid = Execute(commandLine, wxEXEC_ASYNC | wxEXEC_MAKE_GROUP_LEADER, process);
    if (pid != 0) ++ChildProcess::s_live;
    return pid;
}

bool KillProcessGroup(long pid) {
    wxKillError error = wxKILL_OK;
    return wxKill(pid, wxSIGKILL, &error, wxKILL_CHILDREN) == 0 && error == wxKILL_OK;
}

bool ProcessExists(long pid) {
    return wxProcess::Exists(static_cast<int>(pid));
}

long RunSync(const wxString& commandLine) {
    return Execute(commandLine, wxEXEC_SYNC | wxEXEC_NOEVENTS, nullptr);
}

wxString CreateTempFile(const wxString& dir, const wxString& prefix) {
    return wxFileName::CreateTempFileName(wxFileName(dir, prefix).GetFullPath());
}

}  // namespace platform
