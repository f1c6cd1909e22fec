/*
 * Turns a nonzero query status into an exception showing its flags in hex, such as 4000 for a
 * missing handle.
 */
#include "height_query.h"

#include <wx/string.h>

#include "trafokern/kv_exception.h"

namespace veskar {

void ThrowOnQueryStatus(int status, const char* what) {
    if (status)
        throw new CXKvException(wxString::Format("%s failed, flags=%04X", what, status), 2113);
}

}  // namespace veskar
