// The UTM projection (GRS80, automatic zone) shared by every BT tile and the
// BT tile keys of the process.
#pragma once

#include <memory>

#include "datumcalc_proj.h"

namespace kvdgm {

// Built on first use, thread-safe; a failure throws to that caller and the
// next call tries again.
std::shared_ptr<const UtmProj> ProcessUtm();

}  // namespace kvdgm
