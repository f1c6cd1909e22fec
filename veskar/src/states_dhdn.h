// The DHDN family: Länder whose datum is the DB_REF datum, in two areas of
// position-difference and residual rasters, and Berlin in Soldner
// coordinates.
#pragma once

#include "land_texts.h"
#include "states_7p.h"

VESKAR_LAND_CLASS(CTrVeskarStateCloneable, CTrVeskar_DHDN, CTrVeskar_DHDN7P);
VESKAR_LAND_CLASS(CTrVeskarDHDNCloneable, CTrVeskar_DHDNArea1, CTrVeskar_DHDN);
VESKAR_LAND_CLASS(CTrVeskarDHDNCloneable, CTrVeskar_DHDNArea2, CTrVeskar_DHDN);

VESKAR_LAND_CLASS(CTrVeskarDHDNCloneable, CTrVeskar_NISA, CTrVeskar_DHDNArea1);
VESKAR_LAND_CLASS(CTrVeskarDHDNCloneable, CTrVeskar_NOWE, CTrVeskar_DHDNArea1);
VESKAR_LAND_CLASS(CTrVeskarDHDNCloneable, CTrVeskar_SACH, CTrVeskar_DHDNArea1);

VESKAR_LAND_CLASS(CTrVeskarDHDNCloneable, CTrVeskar_BAWU, CTrVeskar_DHDNArea2);
VESKAR_LAND_CLASS(CTrVeskarDHDNCloneable, CTrVeskar_BAYE, CTrVeskar_DHDNArea2);
VESKAR_LAND_CLASS(CTrVeskarDHDNCloneable, CTrVeskar_BERL, CTrVeskar_DHDNArea2);
VESKAR_LAND_CLASS(CTrVeskarDHDNCloneable, CTrVeskar_BREM, CTrVeskar_DHDNArea2);
VESKAR_LAND_CLASS(CTrVeskarDHDNCloneable, CTrVeskar_HAMB, CTrVeskar_DHDNArea2);
VESKAR_LAND_CLASS(CTrVeskarDHDNCloneable, CTrVeskar_HESS, CTrVeskar_DHDNArea2);
VESKAR_LAND_CLASS(CTrVeskarDHDNCloneable, CTrVeskar_REPF, CTrVeskar_DHDNArea2);
VESKAR_LAND_CLASS(CTrVeskarDHDNCloneable, CTrVeskar_SAAR, CTrVeskar_DHDNArea2);
VESKAR_LAND_CLASS(CTrVeskarDHDNCloneable, CTrVeskar_SLHO, CTrVeskar_DHDNArea2);
VESKAR_LAND_CLASS(CTrVeskarDHDNCloneable, CTrVeskar_THUE, CTrVeskar_DHDNArea2);

// Berlin in Soldner coordinates (origin 52.41864827777778 N,
// 13.627203666666666 E, easting 40000 m and northing 10000 m there), also in
// its sub-state. Valid from 51.49 to 53.51 N and 12.49 to 14.51 E.
class CTrVeskar_BERS : public CTrVeskarDHDNCloneable<CTrVeskar_BERS, CTrVeskar_BERL> {
  public:
    CTrVeskar_BERS(CXGridsDEInitializer* grids, CXPolynomeDE* polynome);
    bool IsInside(const double* BL) override;
};
