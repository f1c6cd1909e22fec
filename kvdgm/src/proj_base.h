// Projections from latitude and longitude to the coordinates of a grid.
#pragma once

#include "koord.h"

namespace kvdgm {

template <class In, class Out>
class ProjBase {
  public:
    virtual ~ProjBase() = default;
    virtual Out Forward(const In& geographic) const = 0;
    virtual In Inverse(const Out& grid) const = 0;
};

using GridProj = ProjBase<koord<double>, koord<double>>;

// The input unchanged: x latitude, y longitude.
class IdProj : public GridProj {
  public:
    koord<double> Forward(const koord<double>& p) const override { return p; }
    koord<double> Inverse(const koord<double>& p) const override { return p; }
};

// Longitude as x, latitude as y (degrees).
class LLHProj : public GridProj {
  public:
    koord<double> Forward(const koord<double>& p) const override { return {p.y, p.x, p.h}; }
    koord<double> Inverse(const koord<double>& p) const override { return {p.y, p.x, p.h}; }
};

}  // namespace kvdgm
