// States whose patch comes from a patch library loaded by name, each time
// the state becomes current: four Düsseldorf patches on Nordrhein-Westfalen
// and five Niedersachsen patches.
#pragma once

#include "states_dhdn.h"

// Declares a patch-library state on its base Land.
#define VESKAR_PATCHLIB_CLASS(Name, Base)                                  \
    class Name : public CTrVeskarDHDNCloneable<Name, Base> {               \
      public:                                                              \
        Name(CXGridsDEInitializer* grids, CXPolynomeDE* polynome);         \
        /* Loads the library's patch; the loader's exception passes on. */ \
        bool LoadPatch() override;                                         \
    }

VESKAR_PATCHLIB_CLASS(CTrVeskar_DDOR, CTrVeskar_NOWE);
VESKAR_PATCHLIB_CLASS(CTrVeskar_D001, CTrVeskar_NOWE);
VESKAR_PATCHLIB_CLASS(CTrVeskar_D002, CTrVeskar_NOWE);
VESKAR_PATCHLIB_CLASS(CTrVeskar_D003, CTrVeskar_NOWE);
VESKAR_PATCHLIB_CLASS(CTrVeskar_HAN1, CTrVeskar_NISA);
VESKAR_PATCHLIB_CLASS(CTrVeskar_HAN2, CTrVeskar_NISA);
VESKAR_PATCHLIB_CLASS(CTrVeskar_NI01, CTrVeskar_NISA);
VESKAR_PATCHLIB_CLASS(CTrVeskar_NI02, CTrVeskar_NISA);
VESKAR_PATCHLIB_CLASS(CTrVeskar_NI03, CTrVeskar_NISA);
