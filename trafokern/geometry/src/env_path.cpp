#include "trafokern/env_path.h"

#include <wx/utils.h>

#include <cstdlib>

#include "platform/paths.h"

namespace {

// wxGetEnv gives an empty text for a value that the C library's code page
// cannot convert (a path with umlauts under the "C" locale); such a value is
// read as UTF-8, or byte for byte when it is not UTF-8 either.
wxString RawValue(const wxString& name) {
    const char* raw = std::getenv(name.mb_str());
    if (!raw || !*raw) return wxString();
    const wxString utf8 = wxString::FromUTF8(raw);
    return utf8.empty() ? wxString(raw, wxConvISO8859_1) : utf8;
}

}  // namespace

bool GetEnvPath(const wxString& name, wxString* value) {
    wxString text;
    const bool exists = wxGetEnv(name, &text);
    if (exists && text.empty()) text = RawValue(name);
    if (!value) return exists;
    if (exists) *value = text;
    RemoveDoubleSeparators(*value);
    return exists;
}

void RemoveDoubleSeparators(wxString& path) {
    const std::string_view separators = platform::path_separators();
    RemoveDoubleSeparators(path, wxString::FromUTF8(separators.data(), separators.size()));
}

void RemoveDoubleSeparators(wxString& path, const wxString& separators) {
    if (path.length() < 2) return;
    for (const wxUniChar c : separators) {
        const wxString pair(c, 2);
        // From position 1: a pair at the very start is a network path and stays.
        for (size_t p = path.find(pair, 1); p != wxString::npos; p = path.find(pair, 1))
            path.erase(p, 1);
    }
}
