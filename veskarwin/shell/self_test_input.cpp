#include "self_test_input.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/tokenzr.h>

#include <climits>
#include <cstdlib>
#include <vector>

#include "text_lines.h"

namespace {

// The integer that the leading digits of the text stand for; 0 for none.
int LeadingInteger(const wxString& text) {
    const wxScopedCharBuffer utf8 = text.utf8_str();
    const long value = std::strtol(utf8.data(), nullptr, 10);
    return static_cast<int>(value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : value);
}

}  // namespace

SSelfTestRow ParseSelfTestRow(const wxString& line) {
    SSelfTestRow row;
    wxStringTokenizer tokens(line, " \t\r\n", wxTOKEN_STRTOK);
    for (int i = 0; i < 10 && tokens.HasMoreTokens(); ++i) row.T[i] = tokens.GetNextToken();
    if (tokens.HasMoreTokens()) {
        const wxString token = tokens.GetNextToken();
        if (token != "#") {
            row.T[10] = token;
            for (int i = 11; i < 14 && tokens.HasMoreTokens(); ++i)
                row.T[i] = tokens.GetNextToken();
        }
    }
    for (int i = 0; i < 10 && tokens.HasMoreTokens(); ++i)
        row.N[i] = LeadingInteger(tokens.GetNextToken());
    return row;
}

bool ReadSelfTestFile(const wxString& path, SelfTestInput& input) {
    // A directory opens for reading here, with a length that is no size.
    if (!wxFileName::FileExists(path)) return false;
    wxFile file;
    {
        wxLogNull quiet;
        if (!file.Open(path, wxFile::read)) return false;
    }
    const wxFileOffset length = file.Length();
    if (length < 0) return false;
    std::vector<char> bytes(static_cast<size_t>(length));
    if (length > 0 && file.Read(bytes.data(), bytes.size()) != static_cast<ssize_t>(length))
        return false;
    input = SelfTestInput();
    // Lines end only at LF, CR LF or CR: a zero byte is text of its line.
    bool first = true;
    ForEachTextLine(bytes.data(), bytes.size(), [&](const wxString& line) {
        if (first) {
            first = false;
            // An unsigned 32-bit count; digits beyond it saturate.
            const unsigned long long count =
                std::strtoull(wxString(line).Trim(false).utf8_str().data(), nullptr, 10);
            input.rowCount =
                count > 0xFFFFFFFFull ? 0xFFFFFFFFul : static_cast<unsigned long>(count);
            return;
        }
        if (input.rows.size() < input.rowCount) input.rows.push_back(ParseSelfTestRow(line));
    });
    return true;
}
