// Log lines of the C interface. Callers such as a Java VM call from threads
// that the widget library does not know as its main one; its log would keep
// their lines in a buffer that only a main-thread flush empties, so they are
// handed to the active target at once.
#pragma once

#include <wx/string.h>

namespace veskar_capi {

// line as an error record of the active log target, from any thread.
void LogError(const wxString& line);

}  // namespace veskar_capi
