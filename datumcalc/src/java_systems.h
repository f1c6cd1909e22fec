// The fixed systems in which the Java natives convert single points.
#pragma once

#include "datumcalc.h"

namespace datumcalc::java {

// WGS84 (inverse flattening 298.257223564) without a datum shift, UTM with
// the zone chosen per point, no local transformation; filled.
LUSK_SYS_DTM default_system();

// The default system with Gauss-Krueger strips: ell 1 is Bessel, any other
// value keeps WGS84; a strip from 0 to 60 is forced, any other value lets the
// point choose its strip. Filled.
LUSK_SYS_DTM gauss_krueger_system(int ell, int strip);

}  // namespace datumcalc::java
