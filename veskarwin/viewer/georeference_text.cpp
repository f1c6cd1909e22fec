/*
 * Turns configuration text into tokens, numbers and georeference values. ForEachFileLine loads a
 * whole file before it hands out lines, while CGeoreferenceBlock takes one line per call and
 * remembers its place in the block.
 */
#include "georeference_text.h"

#include <wx/file.h>
#include <wx/tokenzr.h>

#include <charconv>
#include <vector>

#include "text_lines.h"

wxArrayString SplitViewerTokens(const wxString& line) {
    return wxStringTokenize(line, " \t\r\n", wxTOKEN_STRTOK);
}

double LeadingNumber(const wxString& text) {
    const wxScopedCharBuffer utf8 = text.utf8_str();
    const char* begin = utf8.data();
    const char* end = begin + utf8.length();
    // from_chars accepts neither leading white space nor a plus sign, so both are skipped here. It
    // stops at the first character that does not fit: 2557800x gives 2557800.
    while (begin < end && (*begin == ' ' || *begin == '\t' || *begin == '\r' || *begin == '\n'))
        ++begin;
    if (begin < end && *begin == '+') ++begin;
    double value = 0;
    if (std::from_chars(begin, end, value).ec != std::errc()) return 0;
    return value;
}

bool CGeoreferenceBlock::Take(const wxString& line) {
    // Checked first so that a value line "2 2" is not mistaken for a new start. m_next goes from 0
    // to 2, then up to 9, and returns to -1 after the tenth value.
    if (m_next >= 0) {
        if (m_next == 0) {
            const wxArrayString tokens = SplitViewerTokens(line);
            m_values[0] = tokens.size() > 0 ? LeadingNumber(tokens[0]) : 0;
            m_values[1] = tokens.size() > 1 ? LeadingNumber(tokens[1]) : 0;
            m_next = 2;
        } else {
            m_values[m_next++] = LeadingNumber(line);
        }
        if (m_next == 10) m_next = -1;
        return true;
    }
    const wxArrayString tokens = SplitViewerTokens(line);
    if (tokens.size() >= 2 && tokens[0] == "2" && tokens[1] == "2") {
        m_next = 0;
        m_found = true;
        return true;
    }
    return false;
}

bool ForEachFileLine(const wxString& path, const std::function<void(const wxString&)>& onLine) {
    wxFile file;
    if (!wxFile::Exists(path) || !file.Open(path, wxFile::read)) return false;
    const wxFileOffset length = file.Length();
    if (length < 0) return false;
    std::vector<char> bytes(static_cast<size_t>(length));
    // A short read fails before any line is passed on; an empty file succeeds without a read.
    if (length > 0 && file.Read(bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        return false;
    ForEachTextLine(bytes.data(), bytes.size(), onLine);
    return true;
}
