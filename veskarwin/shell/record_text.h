// The fixed-size texts of the service's state records.
#pragma once

#include <wx/string.h>

#include <cstring>

// A fixed-size text of a state record (no terminating zero when it fills the
// field), as UTF-8.
template <size_t N>
wxString RecordText(const char (&field)[N]) {
    return wxString::FromUTF8(field, strnlen(field, N));
}
