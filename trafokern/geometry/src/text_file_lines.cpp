#include "text_file_lines.h"

#include <wx/convauto.h>
#include <wx/log.h>
#include <wx/tokenzr.h>

namespace trafokern {

namespace {

std::unique_ptr<wxFileInputStream> OpenQuietly(const wxString& path) {
    wxLogNull quiet;
    return std::make_unique<wxFileInputStream>(path);
}

}  // namespace

TextFileLines::TextFileLines(const wxString& path)
    : m_file(OpenQuietly(path)), m_opened(m_file->IsOk()) {
    // A stream over a file that is not open asks it for its length.
    if (!m_opened) return;
    m_buffered = std::make_unique<wxBufferedInputStream>(*m_file);
    m_text = std::make_unique<wxTextInputStream>(*m_buffered, " \t", wxConvAuto());
}

bool TextFileLines::Next(wxString& line) {
    if (!IsOk() || m_buffered->Eof()) return false;
    const wxFileOffset before = m_buffered->TellI();
    line = m_text->ReadLine();
    // The read that meets the end of the file gives an empty line.
    if (line.empty() && m_buffered->Eof()) return false;
    // Bytes the encoding cannot decode are not consumed: a read that does
    // not move on would give the same empty line for ever.
    return !(line.empty() && m_buffered->TellI() == before);
}

std::vector<wxString> Tokens(const wxString& line) {
    std::vector<wxString> tokens;
    wxStringTokenizer tokenizer(line, " \t\r\n", wxTOKEN_STRTOK);
    while (tokenizer.HasMoreTokens()) tokens.push_back(tokenizer.GetNextToken());
    return tokens;
}

}  // namespace trafokern
