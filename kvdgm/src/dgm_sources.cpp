#include "dgm_sources.h"

#include <stdexcept>

namespace kvdgm {

std::unique_ptr<DgmTileInterface> MakeDgmSource(int model, const std::string& path) {
    (void)path;
    switch (model) {
        default:
            throw std::range_error("KvDgmBase(), kvgdm_DGM_ID out of range !");
    }
}

}  // namespace kvdgm
