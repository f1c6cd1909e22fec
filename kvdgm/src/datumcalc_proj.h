// Grid projections through the datum library: a projected target system
// (DatumcalcProj, UtmProj) or the target datum's geographic coordinates
// (DatumcalcProjBLh). The source system is WGS84 without datum shift.
#pragma once

#include "datum_change.h"
#include "proj_base.h"

namespace kvdgm {

// Forward: (lat, lon, h) in degrees to (easting, northing, h) in metres of the
// target system; an easting of UTM carries the zone in the millions.
class DatumcalcProj : public GridProj {
  public:
    // Target system of seven-parameter set, ellipsoid and projection kind
    // (DgmDatumcalcParams).
    DatumcalcProj(int set, int ellipsoid, int kind);

    // Zone 1 .. 60 forces that UTM zone, 0 lets the point choose. Throws
    // std::range_error on a target other than UTM or a zone outside 0 .. 60.
    void SetParamsUTM(int zone);

    koord<double> Forward(const koord<double>& geographic) const override;
    koord<double> Inverse(const koord<double>& grid) const override;

  private:
    DatumChange change_;
};

// UTM on GRS80 after seven-parameter set `set`.
class UtmProj : public DatumcalcProj {
  public:
    UtmProj(int set, int zone);
};

// Forward: (lat, lon, h) in degrees to x = longitude, y = latitude (degrees)
// on the target datum.
class DatumcalcProjBLh : public GridProj {
  public:
    DatumcalcProjBLh(int set, int ellipsoid);

    koord<double> Forward(const koord<double>& geographic) const override;
    koord<double> Inverse(const koord<double>& grid) const override;

  private:
    DatumChange change_;
};

}  // namespace kvdgm
