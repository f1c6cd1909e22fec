/*
 * Stacks a line reader on a buffer on a file stream and reduces the reader's statuses to true for
 * a line and false for the end or a failure.
 */
#include "text_file_lines.h"

#include <wx/log.h>
#include <wx/tokenzr.h>

#include <utility>

namespace trafokern {

namespace {

std::unique_ptr<wxFileInputStream> OpenQuietly(const wxString& path) {
    // Silences wx's log messages only until this function returns.
    wxLogNull quiet;
    return std::make_unique<wxFileInputStream>(path);
}

}  // namespace

TextFileLines::TextFileLines(const wxString& path, Unreadable unreadable)
    : m_file(OpenQuietly(path)), m_opened(m_file->IsOk()), m_unreadable(std::move(unreadable)) {
    // A stream over a file that is not open asks it for its length.
    if (!m_opened) return;
    // The buffer refers to *m_file and the reader to the buffer; members are destroyed in reverse
    // order of declaration, so neither outlives its source.
    m_buffered = std::make_unique<wxBufferedInputStream>(*m_file);
    m_lines = std::make_unique<TextLineReader>(*m_buffered);
}

bool TextFileLines::Next(wxString& line) {
    if (!IsOk() || m_ended) return false;
    switch (m_lines->Next(line)) {
        case TextLineReader::Status::kLine:
            return true;
        case TextLineReader::Status::kEnd:
            break;
        case TextLineReader::Status::kBadLine:
        case TextLineReader::Status::kOverlong:
        case TextLineReader::Status::kReadError:
            m_unreadable();
            break;
    }
    // Latches the end, so later calls neither read again nor report a second time.
    m_ended = true;
    return false;
}

std::vector<wxString> Tokens(const wxString& line) {
    std::vector<wxString> tokens;
    wxStringTokenizer tokenizer(line, " \t\r\n", wxTOKEN_STRTOK);
    while (tokenizer.HasMoreTokens()) tokens.push_back(tokenizer.GetNextToken());
    return tokens;
}

}  // namespace trafokern
