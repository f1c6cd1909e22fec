// A named three-dimensional point record and its containers.
#pragma once

#include <wx/hashmap.h>
#include <wx/list.h>
#include <wx/string.h>

#include <cstdint>

#include "trafokern/export.h"

struct SPoint3D {
    std::uint32_t id = 0;
    double x = 0;
    double y = 0;
    double z = 0;
    wxString name;
    // Another record this one belongs with; not owned.
    SPoint3D* partner = nullptr;
};

// Records by name and by id; the maps own nothing.
WX_DECLARE_STRING_HASH_MAP(SPoint3D*, SPoint3DMap);
WX_DECLARE_HASH_MAP(std::uint32_t, SPoint3D*, wxIntegerHash, wxIntegerEqual, SPoint3DMapInt);
// Owns its records only after DeleteContents(true).
WX_DECLARE_USER_EXPORTED_LIST(SPoint3D, SPoint3DList, TRAFOKERN_API);
