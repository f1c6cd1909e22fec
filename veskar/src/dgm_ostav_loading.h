// Where a handle finds the agency terrain model, and how it takes and opens
// the shared instance.
#pragma once

#include <wx/string.h>

#include "dgm_ostav.h"

namespace veskar {

// The full path of "ostavdgm.idx": below $TARVO_USER_DIR/components/veskar/dgm
// when that variable is set and not empty, else below
// $TARVO_ROOT_DIR/veskar/dgm, else below ~/.tarvo/veskar/dgm.
wxString OstavDgmIndexPath();

// Gives a held instance back, takes the shared one into `held` and opens it
// unless another handle has opened (or tried to open) it already. Throws
// CXKvException 18 when there is no instance, 16 with the path when the index
// file is missing (then `held` is null), and the codes of CDgmOstav::Create;
// in those `held` keeps the instance.
void LoadOstavDgm(CDgmOstav*& held);

}  // namespace veskar
