// Texts in the fixed-size character fields of the datum library's records.
#pragma once

#include <wx/string.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

namespace trafokern {

// Copies text into field, cut to N - 1 characters and zero-terminated.
template <std::size_t N>
void SetRecordText(char (&field)[N], const char* text) {
    std::memset(field, 0, N);
    std::memcpy(field, text, std::min(std::strlen(text), N - 1));
}

// text as 8-bit characters of the local code page; characters that code
// page cannot hold become '_' instead of losing the whole text.
std::string LocalBytes(const wxString& text);

}  // namespace trafokern
