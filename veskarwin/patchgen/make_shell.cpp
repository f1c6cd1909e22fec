#include "make_shell.h"

#include <wx/convauto.h>
#include <wx/ffile.h>

#include <string>

#include "batch_file.h"
#include "platform/batch.h"

namespace {

bool IsCommandFile(const wxFileName& file) {
    return file.GetExt() == "bat";
}

wxString AsWord(const wxString& value) {
    const std::string quoted = platform::shell_quote(value.utf8_string());
    return wxString::FromUTF8(quoted.data(), quoted.size());
}

}  // namespace

bool ReadTemplateLines(const wxString& path, wxArrayString& lines) {
    lines.clear();
    wxFFile in;
    if (!wxFileName::FileExists(path) || !in.Open(path, "rb")) return false;
    wxString text;
    if (!in.ReadAll(&text, wxConvAuto(wxFONTENCODING_ISO8859_1))) return false;
    // UTF-32 by its mark is decoded without a check; such a file is no text.
    for (const wxUniChar c : text)
        if (c.GetValue() > 0x10FFFF || (c.GetValue() >= 0xD800 && c.GetValue() <= 0xDFFF))
            return false;
    wxString line;
    for (size_t i = 0; i < text.length(); ++i) {
        const wxUniChar c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.length() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return true;
}

bool WriteLines(const wxString& path, const wxArrayString& lines) {
    std::string text;
    for (const wxString& line : lines) {
        text += line.utf8_string();
        text += platform::kBatchLineEnd;
    }
    return WriteTextFile(path, text);
}

void CMakeShell::ClearPairs() {
    m_keys.clear();
    m_values.clear();
}

void CMakeShell::AddEntry(const wxString& text, int list) {
    (list == 0 ? m_keys : m_values).push_back(text);
}

void CMakeShell::SetValues(const wxString* values, size_t count) {
    m_values.clear();
    for (size_t i = 0; i < count; ++i) m_values.push_back(values[i]);
}

int CMakeShell::Make(const wxFileName& templateFile, const wxFileName& targetFile) {
    wxArrayString lines;
    if (!ReadTemplateLines(templateFile.GetFullPath(), lines)) return 1;
    const bool asWords = IsCommandFile(targetFile);
    for (wxString& line : lines)
        for (size_t i = 0; i < m_keys.size() && i < m_values.size(); ++i)
            line.Replace(m_keys[i], asWords ? AsWord(m_values[i]) : m_values[i], true);
    return WriteLines(targetFile.GetFullPath(), lines) ? 0 : 1;
}
