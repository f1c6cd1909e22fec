// Sampling several rasters at one position with the cell found once for all
// that share their grid geometry: the rasters of one correction pass are
// read at the same position, and most of them lie on one of two or three
// grids. Every value and every failure is the one the raster's own
// InterpolBilinear gives.
#pragma once

#include "trafokern/export.h"
#include "trafokern/raster.h"
#include "trafokern/raster_double.h"
#include "trafokern/raster_int_ro.h"
#include "trafokern/raster_tag.h"

// A raster with the kind of cell it interpolates in. Only the two kinds whose
// interpolation is their own class's (a double raster, a read-only view) get
// a shared cell; any other raster interpolates by itself.
struct TRAFOKERN_API CXRasterRef {
    CXRasterRef() = default;
    // A double raster whose class keeps CXRasterDouble's lookups and
    // interpolation (the built-in German grids); null stands for no raster.
    CXRasterRef(CXRasterDouble* raster) : raster(raster), grid(raster) {}
    // Any raster, its kind found from its exact class; for set-up, not per
    // point. Null stands for no raster.
    static CXRasterRef Of(CXRaster* raster);

    CXRaster* raster = nullptr;
    const CXRasterDouble* grid = nullptr;
    const CXRasterIntRo<SRaster_tag>* view = nullptr;
};

// The cells found at one position, kept for the next raster sampled there.
// One per point and thread; the rasters must not change while it is used.
class TRAFOKERN_API CXRasterSharedCells {
  public:
    // The raster's value at (x, y) as its InterpolBilinear gives it: false
    // and value 0 where that fails. A null raster fails.
    bool Interpol(const CXRasterRef& ref, double x, double y, double& value);

  private:
    // The cells found by rasters of one kind, the latest last.
    template <class Raster>
    struct Kept {
        // A pass holds at most a few grids of each kind.
        static constexpr int kCells = 3;
        const Raster* owners[kCells] = {};
        typename Raster::Cell cells[kCells];
        int count = 0;
        int next = 0;  // the slot the next cell takes once all are used
    };

    template <class Raster>
    static bool InterpolKept(const Raster& raster, Kept<Raster>& kept, double x, double y,
                             double& value);

    double m_x = 0;
    double m_y = 0;
    bool m_placed = false;
    Kept<CXRasterDouble> m_grids;
    Kept<CXRasterIntRo<SRaster_tag>> m_views;
};
