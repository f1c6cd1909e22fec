// The rows of the ellipsoid table that a reference system looks names up in.
#pragma once

#include <wx/string.h>

#include <vector>

struct SEllipsoid {
    wxString name;  // upper case
    double a;       // semi-major axis, metres
    double finv;    // inverse flattening
};

using SEllipsoidList = std::vector<SEllipsoid>;
