/*
 * Writes texts to the standard streams without adding a newline, and prepares wxString values for
 * them.
 */
#include "plane_console.h"

#include <cstdio>

namespace trafokern {

void PrintOut(const std::string& text) {
    std::fputs(text.c_str(), stdout);
}

void PrintErr(const std::string& text) {
    std::fputs(text.c_str(), stderr);
}

std::string Utf8(const wxString& text) {
    return std::string(text.utf8_str());
}

wxString RightAligned(const wxString& text, size_t width) {
    wxString field = text;
    // Longer text is returned uncut; the test also keeps the unsigned difference from wrapping.
    if (field.length() < width) field.Pad(width - field.length(), ' ', false);
    return field;
}

}  // namespace trafokern
