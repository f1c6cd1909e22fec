/*
 * Gives the generator tests their surroundings and their checks. GeneratorEnv must exist before a
 * generator starts, because child processes inherit PATH and the directory variables from this
 * process. TestFrame hosts the panel, CancelClicker acts from timer events while a progress dialog
 * is up, and the remaining functions look at child processes and at the files they leave.
 */
#include "generator_fixture.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/progdlg.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/child_process.h"

namespace fs = std::filesystem;

namespace {

void SetOrUnset(const char* name, const char* value) {
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

}  // namespace

GeneratorEnv::GeneratorEnv() : m_userDir(MakeTempDir()), m_cwd(fs::current_path().string()) {
    const char* path = std::getenv("PATH");
    m_path = path ? path : "";
    setenv("PATH", (std::string(GENTOOLS_DIR) + ":" + m_path).c_str(), 1);
    setenv("TARVO_USER_DIR", m_userDir.c_str(), 1);
    unsetenv("TARVO_ROOT_DIR");
}

GeneratorEnv::~GeneratorEnv() {
    fs::current_path(m_cwd);
    setenv("PATH", m_path.c_str(), 1);
    unsetenv("TARVO_USER_DIR");
    SetOrUnset("TARVO_ROOT_DIR", nullptr);
}

std::string GeneratorEnv::InstallTemplates(const std::string& generator) {
    // "japan" goes to components/veskar/genenrator/japan, any other name to
    // components/veskar/generator/ and that name.
    const std::string below = generator == "japan" ? "genenrator" : "generator";
    const fs::path dir = fs::path(m_userDir) / "components" / "veskar" / below / generator;
    fs::create_directories(dir);
    // The loop does not descend, and copy_file takes files only, so a template directory must be
    // flat. Overwriting lets a test install the templates twice.
    for (const auto& entry : fs::directory_iterator(fs::path(GENERATOR_TEMPLATES_DIR) / generator))
        fs::copy_file(entry.path(), dir / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
    return dir.string();
}

TestFrame::TestFrame() : frame(new wxFrame(nullptr, wxID_ANY, "generator test")) {
    frame->CreateStatusBar();
    frame->Show();
}

TestFrame::~TestFrame() {
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

wxString TestFrame::Status() const {
    return frame->GetStatusBar()->GetStatusText();
}

CancelClicker::CancelClicker(int periodMs, int times) : m_times(times) {
    Start(periodMs);
}

void CancelClicker::Notify() {
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxGenericProgressDialog*>(window);
        // The timer keeps running after the last click; the count makes later ticks do nothing.
        if (!dialog || !dialog->IsShown() || m_clicks >= m_times) continue;
        wxWindow* button = dialog->FindWindow(wxID_CANCEL);
        // A missing or disabled button uses up no click, so the next tick tries again.
        if (!button || !button->IsEnabled()) continue;
        wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
        ++m_clicks;
    }
}

bool WaitForChildren() {
    // Yielding needs an active event loop, which the activator supplies until the function
    // returns.
    wxEventLoop loop;
    wxEventLoopActivator active(&loop);
    // 500 rounds of 20 ms make the 10 s, plus whatever time the event handlers take.
    for (int i = 0; i < 500 && platform::ChildProcess::LiveCount() > 0; ++i) {
        loop.YieldFor(wxEVT_CATEGORY_ALL);
        wxMilliSleep(20);
    }
    return platform::ChildProcess::LiveCount() == 0;
}

bool GroupAlive(long pgid) {
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string text;
        // Entries of /proc that are not processes, and processes that ended since the listing,
        // give no line and are skipped.
        if (!std::getline(stat, text)) continue;
        // pid (comm) state ppid pgrp ...; comm may hold blanks.
        const size_t close = text.rfind(')');
        // The search runs from the end because comm may itself hold a bracket. From "812 (a) b) S
        // 1 800" the rest is " S 1 800": state S, parent 1, group 800.
        if (close == std::string::npos) continue;
        std::istringstream rest(text.substr(close + 1));
        char state = 0;
        long ppid = 0, pgrp = 0;
        rest >> state >> ppid >> pgrp;
        // A zombie has ended and only waits to be reaped, so a group of nothing but zombies counts
        // as gone.
        if (pgrp == pgid && state != 'Z') return true;
    }
    return false;
}

long PidInStatus(const wxString& status) {
    long pid = 0;
    for (wxString word : wxSplit(status, ' ')) {
        word.Replace("'", "");
        // ToLong wants the whole word to be a number: '4711' matches once its quotes are gone,
        // while "4711," is passed over.
        if (word.ToLong(&pid)) return pid;
    }
    return 0;
}

void KeepForReview(const std::string& dir, const std::string& name) {
    const fs::path target = fs::path(GENERATOR_KEEP_DIR) / name;
    // Removing the old copy first keeps files of an earlier run from mixing with the new ones. The
    // name must be relative and not empty, since the whole target is deleted.
    fs::remove_all(target);
    fs::create_directories(target);
    fs::copy(dir, target, fs::copy_options::recursive);
}

std::vector<std::string> FileLines(const std::string& path) {
    // A file that cannot be opened gives an empty list, just as an empty file does.
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool Exists(const std::string& path) {
    return fs::exists(path);
}

std::vector<std::string> DirEntries(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted to be comparable with a
    // list.
    std::sort(names.begin(), names.end());
    return names;
}
