#include "gcg_models.h"

namespace kvgeoidlib {

// The expected hashes are settings of the build (KVDGM_GCG2011_XXH32,
// KVDGM_GCG2016_XXH32), so an installation with the published grids
// configures their values.
const GcgModel kGcg2011Model = {"GCG2011", "Gcg2011BKGGridFile", "Gcg2011", KVDGM_GCG2011_XXH32};
const GcgModel kGcg2016Model = {"GCG2016", "Gcg2016BKGGridFile", "Gcg2016", KVDGM_GCG2016_XXH32};

}  // namespace kvgeoidlib
