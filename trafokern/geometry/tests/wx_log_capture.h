// Collects the wx log lines written while it lives.
#pragma once

#include <wx/log.h>

#include <string>
#include <vector>

struct LogLine {
    wxLogLevel level;
    // The message as UTF-8, without a timestamp or level prefix.
    std::string text;
};

class WxLogCapture : public wxLog {
  public:
    WxLogCapture();
    ~WxLogCapture() override;

    const std::vector<LogLine>& lines() const { return m_lines; }

  protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override;

  private:
    // Handed back to wx by the destructor, so nested captures must end in reverse order of
    // creation.
    wxLog* m_previous;
    std::vector<LogLine> m_lines;
};
