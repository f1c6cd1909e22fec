// A height source of a terrain-model handle.
#pragma once

namespace kvdgm {

class DgmTileInterface {
  public:
    virtual ~DgmTileInterface() = default;
    // Height (metres) at lat, lon (degrees); status bits are OR-ed into
    // *status, which is never null.
    virtual double Height(double lat, double lon, int* status) = 0;
};

}  // namespace kvdgm
