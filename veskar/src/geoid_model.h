// Geoid models: quasigeoid heights for ETRS89 points, built through a
// process-wide factory that shares each model by its key.
#pragma once

#include "kvdgm/trvgeoid.h"
#include "model_params.h"
#include "model_registry.h"
#include "trafokern/kv_koord.h"

namespace veskar {

class GeoidModel {
  public:
    explicit GeoidModel(const GeoidParams& params);
    GeoidModel(const GeoidModel&) = delete;
    GeoidModel& operator=(const GeoidModel&) = delete;
    virtual ~GeoidModel();

    // Geoid height (metres) at a geographic ETRS89 point (radians).
    virtual double GetNH_ET(const CXKvKoord* point) = 0;

    const GeoidParams& GetParams() const { return m_params; }

  protected:
    GeoidParams m_params;
};

// Type 1: the GCG2016 quasigeoid of the height library (geoid id 3) in its
// default directory.
class GeoidModelGCG2016 : public GeoidModel {
  public:
    // Status -2, with a line on the standard error stream, when the grid
    // cannot be opened. param is only part of the key.
    explicit GeoidModelGCG2016(const char* param);
    ~GeoidModelGCG2016() override;

    // Throws 2112 for a null point, 2113 when the height cannot be had
    // (outside the grid, no grid).
    double GetNH_ET(const CXKvKoord* point) override;

  private:
    kvdgm::TRVGeoid* m_geoid = nullptr;
};

using GeoidRegistry = ModelRegistry<GeoidModel, GeoidParams>;

// The geoid factory: the registered model of the key (type, 0, 0, param;
// "-1" for a null param), or a new one of the type (1 GCG2016); *status (when
// not null) receives its registered status, and is written only when a
// model is returned. Null, with a line on the standard error stream, for
// any other type.
GeoidModel* CreateGeoidModel(int type, const char* param, int* status);
// The process-wide registry of geoid models, built on first use.
GeoidRegistry& GetGeoidRegistry();

}  // namespace veskar
