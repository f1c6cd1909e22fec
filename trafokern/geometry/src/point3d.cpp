/*
 * Generates the SPoint3DList code; listimpl.cpp must be included before WX_DEFINE_LIST.
 */
#include "trafokern/point3d.h"

#include <wx/listimpl.cpp>

WX_DEFINE_LIST(SPoint3DList);
