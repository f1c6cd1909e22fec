/*
 * Keeps the program's texts by number and fills them from a tab-separated language file. The file
 * is read whole, split into lines and parsed one line at a time, so a malformed line is logged and
 * skipped while the rest still loads. VeskarText looks texts up through the global pointer and
 * gives an empty text while that is null.
 */
#include "text_table.h"

#include <wx/file.h>
#include <wx/log.h>
#include <wx/tokenzr.h>

#include <climits>
#include <cwchar>
#include <vector>

#include "text_lines.h"

CVeskarHashMap* g_pVeskarHashMap = nullptr;

wxString VeskarText(int id) {
    return g_pVeskarHashMap ? g_pVeskarHashMap->GetText(id) : wxString();
}

CKvHashMap::CKvHashMap() {
    m_texts.reserve(100);
}

CKvHashMap::~CKvHashMap() = default;

wxString CKvHashMap::GetText(int id) {
    // An unknown id gives an empty text and also adds that entry to the map.
    return m_texts[id];
}

void CKvHashMap::SetText(int id, const wxString& text) {
    // Emplace would keep an existing entry; erasing first lets the last line for an id win.
    m_texts.erase(id);
    m_texts.emplace(id, text);
}

int CKvHashMap::ReadLanguageFile() {
    if (!m_languageFile.FileExists()) return 1;
    wxFile file;
    if (!file.Open(m_languageFile.GetFullPath(), wxFile::read)) return 2;
    const wxFileOffset length = file.Length();
    if (length < 0) return 2;
    std::vector<char> bytes(static_cast<size_t>(length));
    if (length > 0 && file.Read(bytes.data(), bytes.size()) != static_cast<ssize_t>(length))
        return 2;
    file.Close();
    int lineNumber = 0;
    ForEachTextLine(bytes.data(), bytes.size(),
                    [&](const wxString& line) { ParseLanguageLine(line, ++lineNumber); });
    return 0;
}

namespace {

// The C library's rule for a decimal id: blanks, a sign, digits up to the
// first other character; no digits give 0.
int ParseId(const wxString& piece) {
    const long value = std::wcstol(piece.wc_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

void CKvHashMap::ParseLanguageLine(const wxString& line, int lineNumber) {
    if (line.StartsWith("#")) return;
    // Neighbouring tabs count as one separator, so an empty field vanishes and the line fails the
    // check for three pieces.
    wxStringTokenizer tokens(line, "\t", wxTOKEN_STRTOK);
    std::vector<wxString> pieces;
    while (tokens.HasMoreTokens()) pieces.push_back(tokens.GetNextToken());
    if (pieces.empty()) return;
    if (pieces.size() != 3) {
        wxLogMessage("Line %d: Problems while reading language-file!", lineNumber);
        return;
    }
    // The first piece is required but not used.
    SetText(ParseId(pieces[1]), pieces[2]);
}
