/*
 * Generates the wxWidgets list code for XKvPointList, which needs listimpl.cpp included first.
 */
#include "trafokern/kv_point_list.h"

#include <wx/listimpl.cpp>

WX_DEFINE_LIST(XKvPointList);
