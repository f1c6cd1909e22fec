// Directories named by environment variables.
#pragma once

#include <wx/string.h>

#include "trafokern/export.h"

// Reads the environment variable `name` into *value and reports whether it is
// set (a set but empty variable gives true and an empty value). When it is
// not set, *value keeps its text. Either way *value is then cleaned with
// RemoveDoubleSeparators.
TRAFOKERN_API bool GetEnvPath(const wxString& name, wxString* value);

// Reduces every run of one separator character of the platform to a single
// character, except a run at the very start, which keeps two (a network path
// keeps its leading pair). A pair of two different separators stays.
TRAFOKERN_API void RemoveDoubleSeparators(wxString& path);

// The same with the separator characters given, in their order.
TRAFOKERN_API void RemoveDoubleSeparators(wxString& path, const wxString& separators);
