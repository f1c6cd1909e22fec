// What the desktop tests share: wx started once per test program (see
// gui_test_main.cpp), every unexpected modal dialog a failure answered with
// Cancel, wx assertions as test failures, log lines recorded, and a fresh
// home directory per test.
#pragma once

#include <wx/string.h>

#include <functional>
#include <string>
#include <vector>

// The lines logged through wx since the last ClearLog.
const std::vector<wxString>& LoggedLines();
void ClearLog();
bool LogContains(const wxString& text);

// Runs the event loop until the condition holds; false when it still does
// not after the seconds given. Real X events (a window mapped, the focus, a
// synthetic key) arrive in their own time, the more so on a loaded machine.
bool WaitFor(const std::function<bool()>& condition, int seconds = 20);

// HOME points at a new empty directory for the object's life.
class ScopedHome {
  public:
    ScopedHome();
    ~ScopedHome();
    ScopedHome(const ScopedHome&) = delete;
    ScopedHome& operator=(const ScopedHome&) = delete;

    const std::string& Path() const { return m_path; }

  private:
    std::string m_path;
    std::string m_previous;
    bool m_hadPrevious;
};

// A new empty directory below the test's temporary area.
std::string MakeTempDir();
void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);
// The bytes as upper-case hex pairs separated by blanks.
std::string Hex(const std::string& bytes);

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

// A message box with exactly this text, answered with OK (or the answer given).
class ExpectMessage : public wxExpectModalBase<wxMessageDialog, ExpectMessage> {
  public:
    explicit ExpectMessage(const wxString& text, int answer = wxID_OK)
        : m_text(text), m_answer(answer) {}

  protected:
    int OnInvoked(wxMessageDialog* dialog) const override {
        EXPECT_EQ(dialog->GetMessage(), m_text);
        return m_answer;
    }
    wxString GetDefaultDescription() const override { return "message box \"" + m_text + "\""; }

  private:
    wxString m_text;
    int m_answer;
};
