// Containers of points. The list owns its points only after
// DeleteContents(true); then removing a node or clearing the list deletes the
// point through its virtual destructor. The maps never own their points.
#pragma once

#include <wx/hashmap.h>
#include <wx/list.h>

#include "trafokern/export.h"
#include "trafokern/kv_point.h"

WX_DECLARE_USER_EXPORTED_LIST(CXKvPoint, XKvPointList, TRAFOKERN_API);

// Points by name.
WX_DECLARE_STRING_HASH_MAP(CXKvPoint*, XKvPointMap);
// Points by number.
WX_DECLARE_HASH_MAP(int, CXKvPoint*, wxIntegerHash, wxIntegerEqual, XKvPointMapInt);
