#include "tr_veskar_state_list.h"

// The list's typed member functions, after its declaration.
#include <wx/listimpl.cpp>

WX_DEFINE_LIST(TrVeskarStateList);
