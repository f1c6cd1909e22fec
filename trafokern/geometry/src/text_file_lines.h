// The lines of a text file, read through a buffered stream with the
// encoding detected from its start (UTF-8 without a byte-order mark).
#pragma once

#include <wx/stream.h>
#include <wx/string.h>
#include <wx/txtstrm.h>
#include <wx/wfstream.h>

#include <memory>
#include <vector>

namespace trafokern {

class TextFileLines {
  public:
    // Opening quietly: the caller reports a file that cannot be opened.
    explicit TextFileLines(const wxString& path);

    bool IsOk() const { return m_opened; }
    // The next line without its line end; false at the end of the file.
    bool Next(wxString& line);

  private:
    std::unique_ptr<wxFileInputStream> m_file;
    // The file stream's own state turns bad at the end of the file.
    bool m_opened;
    std::unique_ptr<wxBufferedInputStream> m_buffered;
    std::unique_ptr<wxTextInputStream> m_text;
};

// The tokens of line between blanks, tabs, carriage returns and line feeds.
std::vector<wxString> Tokens(const wxString& line);

}  // namespace trafokern
