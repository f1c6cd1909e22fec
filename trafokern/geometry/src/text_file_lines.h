// The lines of a text file, read through a buffered stream with the
// encoding detected from its start (UTF-8 without a byte-order mark).
#pragma once

#include <wx/stream.h>
#include <wx/string.h>
#include <wx/wfstream.h>

#include <functional>
#include <memory>
#include <vector>

#include "text_line_reader.h"

namespace trafokern {

class TextFileLines {
  public:
    // Gives the reader's error for a line that cannot be read (a zero
    // character, bytes that do not decode) or a file that fails before its
    // end; it is to throw, and reading ends there when it returns.
    using Unreadable = std::function<void()>;

    // Opening quietly: the caller reports a file that cannot be opened.
    TextFileLines(const wxString& path, Unreadable unreadable);

    bool IsOk() const { return m_opened; }
    // The file's length in bytes; 0 when it is not open.
    wxFileOffset Size() const { return m_opened ? m_file->GetLength() : 0; }
    // The next line without its line end; false at the end of the file.
    bool Next(wxString& line);

  private:
    std::unique_ptr<wxFileInputStream> m_file;
    // The file stream's own state turns bad at the end of the file.
    bool m_opened;
    Unreadable m_unreadable;
    std::unique_ptr<wxBufferedInputStream> m_buffered;
    std::unique_ptr<TextLineReader> m_lines;
    bool m_ended = false;
};

// The tokens of line between blanks, tabs, carriage returns and line feeds.
std::vector<wxString> Tokens(const wxString& line);

}  // namespace trafokern
