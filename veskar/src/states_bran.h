// Brandenburg in ETRS89/UTM, and its variant with seven-digit eastings.
// Their polynomial takes the northing first, so GetPolynomHeight exchanges
// the coordinates around it.
#pragma once

#include "land_texts.h"
#include "states_7p.h"

class CTrVeskar_BRAN : public CTrVeskarStateCloneable<CTrVeskar_BRAN, CTrVeskar_BRAN_7P> {
  public:
    CTrVeskar_BRAN(CXGridsDEInitializer* grids, CXPolynomeDE* polynome);
    // p: easting first, as for every state; 100 without polynomial.
    double GetPolynomHeight(DB_koord* p) override;
};

VESKAR_LAND_CLASS(CTrVeskarBRANCloneable, CTrVeskar_BRA7, CTrVeskar_BRAN);
