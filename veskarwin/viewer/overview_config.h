// A Land's configuration file of the graphical overview: its map picture,
// its reference-coordinate file, the file's version and the georeference
// block of the picture.
#pragma once

#include <wx/string.h>

#include <functional>

#include "georeference_text.h"

struct SOverviewConfig {
    wxString picture;      // "GF = ", relative to the configuration directory
    wxString coordinates;  // "CF = ", likewise
    double version = 1.0;  // "CV = "; 1.0 without such a line
    CGeoreferenceBlock georeference;

    // Classifies one line: comment "##", the keys "GF = ", "CF = ",
    // "System = " (not used) and "CV = " (case-sensitive, blanks included),
    // else a georeference block or nothing. A version that is not a number
    // is logged and counts as its leading number.
    void TakeLine(const wxString& line);
};

// The file's lines over a fresh configuration; false when it cannot be read.
bool ReadOverviewConfig(const wxString& path, SOverviewConfig* config);
