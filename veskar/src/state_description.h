// The descriptive texts of a state, as shown to users and handed out by the
// C interface, with its patch marks.
#pragma once

#include <wx/string.h>

struct SStateDescription {
    wxString code;
    wxString shortCode;
    wxString name;
    wxString datum;
    wxString positionStatus;
    wxString epsg;
    wxString ellipsoid;
    wxString projection;
    wxString heightSystem;
    wxString extra;
    wxString description;
    wxString year;
    // 0 not patched, 1 patched from a patch file, 2 a patch-library state.
    int patched = 0;
    int patchVersion = 0;
};
