/*
 * Sends a warning to the wxWidgets log as "caption: text".
 */
#include "platform/show_warning.h"

#include <wx/log.h>

namespace platform {

void ShowWarning(const wxString& caption, const wxString& text) {
    wxLogWarning("%s: %s", caption, text);
}

}  // namespace platform
