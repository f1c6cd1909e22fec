// Releasing the polynomials of a list, whether or not the list owns them.
#pragma once

#include "trafokern/poly_with_parent.h"

namespace trafokern {

inline void DeletePolynoms(XPolyWithParentList& list) {
    // A list that owns its polynomials deletes them itself when cleared.
    if (!list.GetDeleteContents())
        for (CXPolyWithParent* polynom : list) delete polynom;
    list.Clear();
}

}  // namespace trafokern
