// The ten texts a Land constructor sets, as one row of the catalogue, and
// the declaration of a Land class.
#pragma once

#include "tr_veskar_state.h"
#include "trafokerndata/grids_de_initializer.h"
#include "trafokerndata/polynome_de.h"

// UTF-8 texts.
struct LandTexts {
    const char* code;
    const char* shortCode;
    const char* name;
    const char* datum;
    const char* positionStatus;
    const char* ellipsoid;
    const char* projection;
    const char* heightSystem;
    const char* year;
    const char* description;
};

void SetLandTexts(CTrVeskarState& state, const LandTexts& texts);

// A state class whose constructor takes the process-wide grid holder (its
// rasters loaded) and polynomial holder; both are only borrowed.
#define VESKAR_LAND_CLASS(Template, Name, Base)                    \
    class Name : public Template<Name, Base> {                     \
      public:                                                      \
        Name(CXGridsDEInitializer* grids, CXPolynomeDE* polynome); \
    }
