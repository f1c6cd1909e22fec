// Child processes of the desktop program: command lines run by the
// platform's command interpreter (/bin/sh -c), asynchronously with the end
// reported as a wx end-of-process event, or synchronously.
#pragma once

#include <wx/process.h>
#include <wx/string.h>

namespace platform {

// A child started by StartAsync. It owns itself once started: when the child
// ends it sends a wxEVT_END_PROCESS with its id, process id and exit code to
// its sink (unless detached) and deletes itself.
class ChildProcess : public wxProcess {
  public:
    ChildProcess(wxEvtHandler* sink, int id);
    // No end notice is delivered after this call.
    void DetachSink() { m_sink = nullptr; }
    void OnTerminate(int pid, int status) override;
    // Children started and not yet ended (each object waits for its end).
    static int LiveCount() { return s_live; }

  private:
    friend long StartAsync(const wxString& commandLine, ChildProcess* process);
    static int s_live;
    wxEvtHandler* m_sink;
    int m_id;
};

// Starts `commandLine` in the working directory as the leader of a new
// process group, its standard streams redirected to pipes that nobody reads.
// The process id, or 0 when the start failed (the caller then still owns
// `process`).
long StartAsync(const wxString& commandLine, ChildProcess* process);

// Ends the process `pid` and every process of its group at once.
bool KillProcessGroup(long pid);

bool ProcessExists(long pid);

// Runs `commandLine` and waits for its end: its exit code, -1 when it could
// not be started.
long RunSync(const wxString& commandLine);

// The short form of a path where the system has one; this one has none.
inline wxString ShortPathName(const wxString& path) {
    return path;
}

// A new empty file in `dir` whose name begins with `prefix`; its full path,
// empty when none could be made.
wxString CreateTempFile(const wxString& dir, const wxString& prefix);

}  // namespace platform
