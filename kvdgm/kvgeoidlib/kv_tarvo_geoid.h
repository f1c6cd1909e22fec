// A geoid handle on the GCG2016 or GCG2011 quasigeoid grid; its own lock
// serialises the calls, so one handle may serve several threads.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "gcg20xx.h"
#include "kv_geoid.h"

namespace kvdgm {

class KvTarvoGeoid : public KvGeoid {
  public:
    // model 3: "GCG2016", 4: "GCG2011", in directory path (empty: the default
    // grid directory). Throws std::runtime_error "invalid geoid requested"
    // for another model, and the grid's load failures.
    KvTarvoGeoid(int model, const std::string& path);
    ~KvTarvoGeoid() override;

    // A grid code gives height 0 and kGeoidNoValue; an exception
    // kGeoidFailed | kGeoidNoValue.
    double Height(double lat, double lon, int* status, double* gradNorth,
                  double* gradEast) override;
    // The grid's rotation; -2 when it throws.
    int Gradient2Rot(double lat, double lon, double h, double gradNorth, double gradEast, int flags,
                     double R[9]) override;

  private:
    std::mutex mutex_;
    std::unique_ptr<kvgeoidlib::Gcg20xx> grid_;
};

}  // namespace kvdgm
