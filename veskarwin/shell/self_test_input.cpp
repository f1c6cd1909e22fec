#include "self_test_input.h"

#include <wx/tokenzr.h>
#include <wx/txtstrm.h>
#include <wx/wfstream.h>

#include <climits>
#include <cstdlib>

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
    wxFileInputStream file(path);
    if (!file.IsOk()) return false;
    wxTextInputStream text(file, " \t");
    input = SelfTestInput();
    wxString first = text.ReadLine();
    first.Trim(false);
    // An unsigned 32-bit count; digits beyond it saturate.
    const unsigned long long count = std::strtoull(first.utf8_str().data(), nullptr, 10);
    input.rowCount = count > 0xFFFFFFFFull ? 0xFFFFFFFFul : static_cast<unsigned long>(count);
    while (!file.Eof()) {
        const wxString line = text.ReadLine();
        if (line.empty() && file.Eof()) break;
        if (input.rows.size() >= input.rowCount) break;
        input.rows.push_back(ParseSelfTestRow(line));
    }
    return true;
}
