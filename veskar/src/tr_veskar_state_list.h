// The containers of a transformation object's states: the list that owns
// them and the map from a state's exact code to the state.
#pragma once

#include <wx/hashmap.h>
#include <wx/list.h>

#include "tr_veskar_state.h"

// Owns its states once DeleteContents(true) is set.
WX_DECLARE_LIST(CTrVeskarState, TrVeskarStateList);
// Code (case-sensitive) -> state; does not own the states.
WX_DECLARE_STRING_HASH_MAP(CTrVeskarState*, TrVeskarStateMap);
