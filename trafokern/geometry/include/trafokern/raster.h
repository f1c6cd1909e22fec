// The abstract raster that every correction grid of the system shares: a grid
// of values interpolated bilinearly at a position (x northing or latitude,
// y easting or longitude).
#pragma once

#include "datumcalc.h"
#include "trafokern/export.h"

class TRAFOKERN_API CXRaster {
  public:
    virtual ~CXRaster();

    // The value at (x, y); false and value 0 when the position has no cell.
    virtual bool InterpolBilinear(const double& x, const double& y, double& value) = 0;
    // Interpolates at the record's x and y into its z (0 when it fails).
    // 0 success, 1 failure (also for a null record).
    virtual int InterpolBilinear(DB_koord* koord);

    // Interpolates x, y and z of the corners p1 (low x, low y), p2 (high x,
    // low y), p3 (low x, high y) and p4 (high x, high y) at the position held
    // in t's x and y, measured between the midpoints of the corners' edges.
    // Only t's x, y and z change; the two doubles are not used.
    static void InterpolBilinear(const DB_koord* p1, const DB_koord* p2, const DB_koord* p3,
                                 const DB_koord* p4, DB_koord* t, double unused1, double unused2);
};
