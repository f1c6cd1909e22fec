// What the generator tests share: an environment with TARVO_USER_DIR, the
// stand-in tools on PATH and the stand-in templates installed; a frame with
// a status bar for the panels; scripted answers and cancel clicks; and
// checks on the child processes.
#pragma once

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/timer.h>

#include <memory>
#include <string>

#include "gui_harness.h"

// The generator's environment for one test: a fresh home, TARVO_USER_DIR in
// a fresh directory, no TARVO_ROOT_DIR, the stand-in tools first on PATH;
// the working directory and the environment are restored afterwards.
class GeneratorEnv {
  public:
    GeneratorEnv();
    ~GeneratorEnv();
    GeneratorEnv(const GeneratorEnv&) = delete;
    GeneratorEnv& operator=(const GeneratorEnv&) = delete;

    const std::string& UserDir() const { return m_userDir; }
    const std::string& Home() const { return m_home.Path(); }
    // Copies the stand-in templates of "japan" or "germany_patch" to where
    // the generator reads them and returns that directory.
    std::string InstallTemplates(const std::string& generator);

  private:
    ScopedHome m_home;
    std::string m_userDir;
    std::string m_path;
    std::string m_cwd;
};

// A shown frame with a status bar that hosts one panel.
struct TestFrame {
    TestFrame();
    ~TestFrame();
    wxString Status() const;
    wxFrame* frame;
};

// A message box with this text, answered with `answer` (wxID_YES, wxID_NO).
class ExpectAnswer : public wxExpectModalBase<wxMessageDialog, ExpectAnswer> {
  public:
    ExpectAnswer(const wxString& text, int answer) : m_text(text), m_answer(answer) {}

  protected:
    int OnInvoked(wxMessageDialog* dialog) const override {
        EXPECT_EQ(dialog->GetMessage(), m_text);
        return m_answer;
    }
    wxString GetDefaultDescription() const override { return "question \"" + m_text + "\""; }

  private:
    wxString m_text;
    int m_answer;
};

// Presses the cancel button of the progress dialog that is up, every
// `periodMs`, at most `times` times.
class CancelClicker : public wxTimer {
  public:
    CancelClicker(int periodMs, int times);
    void Notify() override;
    int Clicks() const { return m_clicks; }

  private:
    int m_times;
    int m_clicks = 0;
};

// Handles events until every started child has ended and been reported
// (at most 10 s); false when some child is still running.
bool WaitForChildren();
// Whether a live (not zombie) process of the group `pgid` exists.
bool GroupAlive(long pgid);
// The process id in a status text "... <pid> ..." (the first number).
long PidInStatus(const wxString& status);

// Copies a work directory into the tests' output folder for a reviewer.
void KeepForReview(const std::string& dir, const std::string& name);

// Lines of a text file, without their line ends.
std::vector<std::string> FileLines(const std::string& path);
bool Exists(const std::string& path);
// The names in a directory.
std::vector<std::string> DirEntries(const std::string& dir);
