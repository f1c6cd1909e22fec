// The seven-parameter states: ellipsoid, projection and the parameters of
// both directions, no rasters and no sub-state. Each family's Land states
// derive from one and carry a fresh one as their sub-state.
#pragma once

#include "state_cloneable.h"

// Seven parameters in the order of CXLuskSysDtm::Set7P: tx, ty, tz (m),
// scale (ppm), rx, ry, rz (arc seconds). The two directions of a datum are
// not exact negatives of each other; each is stored as given.
struct SevenParameterSets {
    double source[7];  // ETRS89 -> state
    double target[7];  // state -> ETRS89
};

namespace veskar {
extern const SevenParameterSets kDhdn7P;
extern const SevenParameterSets kStn7P;
extern const SevenParameterSets kBran7P;
extern const SevenParameterSets kNisa7P;
}  // namespace veskar

class CTrVeskar_DHDN7P : public CTrVeskarStateCloneable<CTrVeskar_DHDN7P, CTrVeskarState> {
  public:
    CTrVeskar_DHDN7P();
};

class CTrVeskar_DB_REF7P : public CTrVeskarStateCloneable<CTrVeskar_DB_REF7P, CTrVeskarState> {
  public:
    CTrVeskar_DB_REF7P();
};

class CTrVeskar_STN7P : public CTrVeskarStateCloneable<CTrVeskar_STN7P, CTrVeskarState> {
  public:
    CTrVeskar_STN7P();
};

class CTrVeskar_BRAN_7P : public CTrVeskarStateCloneable<CTrVeskar_BRAN_7P, CTrVeskarState> {
  public:
    CTrVeskar_BRAN_7P();
};

class CTrVeskar_NISA7P_Base
    : public CTrVeskarStateCloneable<CTrVeskar_NISA7P_Base, CTrVeskarState> {
  public:
    CTrVeskar_NISA7P_Base();
};

class CTrVeskar_ETRF89_7P : public CTrVeskarStateCloneable<CTrVeskar_ETRF89_7P, CTrVeskarState> {
  public:
    CTrVeskar_ETRF89_7P();
};
