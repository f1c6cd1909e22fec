// The start-up of the desktop program, apart from the application object so
// that the tests can run it in their own process: environment, command line,
// texts, menu bar and main frame.
#pragma once

#include <wx/string.h>

#include <memory>

class CVeskarFrame;
class wxCmdLineParser;
class wxMenuBar;

// The main frame's title (with its trailing blank).
extern const char* const kVeskarFrameTitle;

// The bar of CreateMenuBar with the menu "&Hilfe" ("Info\tF1", "DLL-Info").
wxMenuBar* CreateProgramMenuBar();

class CVeskarStart {
  public:
    CVeskarStart();
    ~CVeskarStart();

    // The start-up sequence; true leaves the main frame shown. A settings
    // file that cannot be read is reported with its path and gives false;
    // the file stays as it is.
    bool Run(int argc, wxChar** argv);
    // The frame of a true Run; null otherwise.
    CVeskarFrame* Frame() const { return m_frame; }

  private:
    std::unique_ptr<wxCmdLineParser> m_parser;
    CVeskarFrame* m_frame = nullptr;
};
