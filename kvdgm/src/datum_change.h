// Geographic coordinates carried from the ETRS89/WGS84 side to the datum of a
// target system and back, through the datum library.
#pragma once

#include "datumcalc.h"

namespace kvdgm {

class DatumChange {
  public:
    // source: the geographic input's system; target: the grid's system. Both
    // records are derived (DgmDatumcalcParams::Build).
    DatumChange(const LUSK_SYS_DTM& source, const LUSK_SYS_DTM& target)
        : source_(source), target_(target) {}

    // Source geographic (radians, metres) to target geographic.
    DB_koord ToTarget(double lat, double lon, double h) const;
    // Target geographic (radians, metres) to source geographic.
    DB_koord ToSource(const DB_koord& target_geographic) const;

    const LUSK_SYS_DTM& target() const { return target_; }
    LUSK_SYS_DTM& target() { return target_; }
    // The datum library takes records by non-const pointer, yet its
    // conversions only read them.
    LUSK_SYS_DTM* target_record() const { return const_cast<LUSK_SYS_DTM*>(&target_); }

  private:
    LUSK_SYS_DTM* source_record() const { return const_cast<LUSK_SYS_DTM*>(&source_); }

    LUSK_SYS_DTM source_;
    LUSK_SYS_DTM target_;
};

using DatumcalcStep = int (*)(const DB_koord*, LUSK_SYS_DTM*, DB_koord*, double*);

// One conversion of the datum library in place; a non-zero result throws
// std::runtime_error name + ", ret = " + the code.
void RunStep(DatumcalcStep step, const char* name, DB_koord& point, LUSK_SYS_DTM* system);

}  // namespace kvdgm
