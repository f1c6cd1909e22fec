// Niedersachsen with the alternative seven-parameter transformation, and the
// two frames every transformation passes through: DB_REF and ETRS89.
#pragma once

#include "land_texts.h"
#include "states_7p.h"

// No rasters but the Z patch and no polynomial until a patch is attached.
VESKAR_LAND_CLASS(CTrVeskarStateCloneable, CTrVeskar_NISA7P, CTrVeskar_NISA7P_Base);

// The geoid, the residual undulation and the Z patch; no texts.
class CTrVeskar_DB_REF : public CTrVeskarStateCloneable<CTrVeskar_DB_REF, CTrVeskar_DB_REF7P> {
  public:
    explicit CTrVeskar_DB_REF(CXGridsDEInitializer* grids);
};

// No rasters, no texts.
class CTrVeskar_ETRF89 : public CTrVeskarStateCloneable<CTrVeskar_ETRF89, CTrVeskar_ETRF89_7P> {
  public:
    CTrVeskar_ETRF89();
};
