// Diagnostic texts of the matrix, the plane geometry and the partition
// reader on the standard streams.
#pragma once

#include <wx/string.h>

#include <string>

namespace trafokern {

void PrintOut(const std::string& text);
void PrintErr(const std::string& text);
std::string Utf8(const wxString& text);
// text right-aligned in width characters (characters, not bytes).
wxString RightAligned(const wxString& text, size_t width);

}  // namespace trafokern
