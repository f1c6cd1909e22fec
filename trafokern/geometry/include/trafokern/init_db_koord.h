// Default filling of a coordinate record.
#pragma once

#include "datumcalc.h"
#include "trafokern/export.h"

// x = y = z = 0, sx = sy = sz = 0.001, correlations 0: the values of a
// default CXKvKoord.
TRAFOKERN_API void init_DB_koord(DB_koord* koord);
