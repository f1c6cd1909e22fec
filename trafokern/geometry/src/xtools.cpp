/*
 * Compares C strings without regard to case, taking a null pointer as empty text.
 */
#include "trafokern/xtools.h"

#include <wx/string.h>

CXTools::~CXTools() = default;

int CXTools::CmpCStrings(const char* a, const char* b) {
    const wxString left(a ? a : "", wxConvLocal);
    const wxString right(b ? b : "", wxConvLocal);
    return left.CmpNoCase(right);
}
