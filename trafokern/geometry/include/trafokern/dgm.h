// Terrain-model interface: the service library derives its height models
// from it and calls them through it. The slot order of the virtual
// operations is part of the interface between the libraries.
#pragma once

#include "trafokern/export.h"

class TRAFOKERN_API CDgm {
  public:
    // Prepares the model; nothing to do here.
    virtual void Create();
    // Terrain height at the point (first, second), in the model's own
    // coordinate system and order; 0 here.
    virtual double GetValue(double& first, double& second);

    void SetVerbose(bool verbose) { m_verbose = verbose; }

  protected:
    CDgm() = default;
    CDgm(const CDgm&) = default;
    CDgm& operator=(const CDgm&) = default;
    virtual ~CDgm();

    // Derived models print diagnostics when set.
    bool m_verbose = false;
};
