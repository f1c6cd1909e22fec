// The S42/83 family on the Krassowski ellipsoid: Mecklenburg-Vorpommern,
// Sachsen-Anhalt and Brandenburg in S42/83.
#pragma once

#include "land_texts.h"
#include "states_7p.h"

VESKAR_LAND_CLASS(CTrVeskarStateCloneable, CTrVeskar_STN, CTrVeskar_STN7P);
VESKAR_LAND_CLASS(CTrVeskarSTNCloneable, CTrVeskar_STNAreaS, CTrVeskar_STN);
VESKAR_LAND_CLASS(CTrVeskarSTNCloneable, CTrVeskar_MEVO, CTrVeskar_STNAreaS);
VESKAR_LAND_CLASS(CTrVeskarSTNCloneable, CTrVeskar_SAAN, CTrVeskar_STNAreaS);
// The old S42/83 differences of B, L and h.
VESKAR_LAND_CLASS(CTrVeskarSTNCloneable, CTrVeskar_BRAO, CTrVeskar_STN);
