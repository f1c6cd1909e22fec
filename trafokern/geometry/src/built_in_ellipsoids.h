// The ellipsoids that a reference system knows by name.
#pragma once

#include "trafokern/ellipsoid_table.h"

namespace trafokern {

// The built-in table in its fixed order; a lookup takes the first row of a name.
SEllipsoidList BuiltInEllipsoids();

}  // namespace trafokern
