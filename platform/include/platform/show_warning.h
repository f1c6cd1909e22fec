// Warnings to the user that do not stop an operation (needs wxWidgets base).
#pragma once

#include <wx/string.h>

namespace platform {

// Tells the user about a doubtful input. Without a user interface the
// warning becomes one wx warning log line "caption: text".
void ShowWarning(const wxString& caption, const wxString& text);

}  // namespace platform
