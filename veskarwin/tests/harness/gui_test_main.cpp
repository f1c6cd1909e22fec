// Test main of the desktop tests: starts wx once (a display is needed: CTest
// runs these programs in a display of their own, in_display.sh), then runs
// the tests.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "gui_harness.h"
#include "program_locale.h"
#include "text_table.h"

namespace {

std::vector<wxString> g_lines;
// Kept until main ends, so a directory stays readable for the whole program even after the test
// that made it.
std::vector<std::string> g_tempDirs;

class RecordingLog : public wxLog {
  protected:
    void DoLogTextAtLevel(wxLogLevel, const wxString& text) override { g_lines.push_back(text); }
};

// Scripted dialogs (wxTEST_DIALOG) come first; whatever reaches this hook
// nobody expected, and must not wait for a user who is not there.
class UnexpectedDialogHook : public wxModalDialogHook {
  protected:
    // Any result other than wxID_NONE makes ShowModal return it at once without showing the
    // dialog, so the test goes on.
    int Enter(wxDialog* dialog) override {
        ADD_FAILURE() << "unexpected modal dialog \"" << dialog->GetTitle().utf8_str() << "\"";
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// The failure is not fatal: the test is marked as failed and the code after the assertion still
// runs.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
    ADD_FAILURE() << "wx assertion " << cond.utf8_str() << " in " << func.utf8_str() << " ("
                  << file.utf8_str() << ":" << line << "): " << msg.utf8_str();
}

class TestApp : public wxApp {
  public:
    // Replaces the base version, which would parse the command line.
    bool OnInit() override { return true; }
};

}  // namespace

const std::vector<wxString>& LoggedLines() {
    return g_lines;
}
void ClearLog() {
    g_lines.clear();
}
bool LogContains(const wxString& text) {
    for (const wxString& line : g_lines)
        if (line.Contains(text)) return true;
    return false;
}

// The condition is tested after the events are handled and before the deadline is looked at, so it
// is tried at least once even with zero seconds. ProcessIdle also deletes windows scheduled for
// destruction, which lets a condition wait for a window to vanish.
bool WaitFor(const std::function<bool()>& condition, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
        if (condition()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        wxMilliSleep(10);
    }
}

std::string MakeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "veskarwin-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real name afterwards.
    if (!mkdtemp(pattern.data())) std::abort();
    g_tempDirs.push_back(pattern);
    return pattern;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// A file that cannot be opened gives an empty string, which a test sees as a mismatch and not as
// an error.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    // The unsigned type keeps both digit indexes within 0 to 15: the byte 0xF6 gives 15 and 6,
    // hence "F6". A negative char would index before the table.
    for (unsigned char b : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

ScopedHome::ScopedHome() : m_path(MakeTempDir()) {
    const char* previous = std::getenv("HOME");
    // Remembers whether HOME was set at all, because an unset variable and an empty one must be
    // restored differently.
    m_hadPrevious = previous != nullptr;
    if (previous) m_previous = previous;
    setenv("HOME", m_path.c_str(), 1);
}

ScopedHome::~ScopedHome() {
    if (m_hadPrevious)
        setenv("HOME", m_previous.c_str(), 1);
    else
        unsetenv("HOME");
    // The error_code overload does not throw, as a destructor must not. The directory is also in
    // g_tempDirs, and main's second removal of a missing path does nothing.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

int main(int argc, char** argv) {
    // Google Test takes its own flags out of argv here, before wx gets to see the arguments.
    testing::InitGoogleTest(&argc, argv);
    SetupProgramLocale();
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "wx could not start (no display?)\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    wxSetAssertHandler(FailOnAssert);
    // SetActiveTarget hands back the previous target, which then belongs to the caller, so it is
    // deleted.
    delete wxLog::SetActiveTarget(new RecordingLog);
    CVeskarHashMap texts;
    texts.SetDefaultTexts();
    g_pVeskarHashMap = &texts;
    UnexpectedDialogHook hook;
    hook.Register();
    const int result = RUN_ALL_TESTS();
    for (const std::string& dir : g_tempDirs) {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    hook.Unregister();
    // texts lives on the stack of main, so the global pointer is cleared before the object goes
    // away.
    g_pVeskarHashMap = nullptr;
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
