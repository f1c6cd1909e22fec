// The terrain-model handle: one height source, queried under a lock.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "dgm_tile_interface.h"
#include "kvdgm/trvdgm.h"

namespace kvdgm {

class KvDgmBase : public TRVDGM {
  public:
    // The source of model number model (see MakeDgmSource); an empty path
    // means the default tile directory. Unknown numbers throw std::range_error.
    KvDgmBase(int model, const std::string& path);

    void Release() override { delete this; }
    // Status bits of its own: 0x01 an exception ended the query, 0x10 it was a
    // kvdgm_ex, 0x04 no height source.
    double Height(double lat, double lon, int* status, double* grad1, double* grad2) override;

  private:
    std::mutex mutex_;
    std::unique_ptr<DgmTileInterface> source_;
};

}  // namespace kvdgm
