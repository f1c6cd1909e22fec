// The process-wide German grid holder and height-polynomial holder of the
// service library, built when the library is loaded and shared read-only by
// every state of every handle.
#pragma once

#include "trafokerndata/grids_de_dhhn92_initializer.h"
#include "trafokerndata/polynome_de.h"

namespace veskar {

CXGridsDEDhhn92Initializer& SharedGridInitializer();
CXPolynomeDE& SharedPolynomials();
// Loads the rasters of the shared holder once per process, under the grid
// lock; the holder's exception passes on and the next call tries again.
void InitializeSharedGrids();

}  // namespace veskar
