/*
 * Interpolates rasters at a position and remembers the cells found there, so that rasters sharing
 * a cell need no new search. CXRasterRef::Of sorts a raster by class once, and Interpol then picks
 * the cell cache for grids or for views, or plain InterpolBilinear for other classes. Kept cells
 * hold for one position only and point to their owners, so a raster must stay alive while its
 * cells are kept.
 */
#include "trafokern/raster_shared_cells.h"

#include <typeinfo>

CXRasterRef CXRasterRef::Of(CXRaster* raster) {
    CXRasterRef ref;
    ref.raster = raster;
    if (!raster) return ref;
    // The exact class: a derived class may interpolate otherwise.
    const std::type_info& kind = typeid(*raster);
    // An object of any other class leaves both pointers null, which sends Interpol to
    // InterpolBilinear.
    if (kind == typeid(CXRasterDouble))
        ref.grid = static_cast<CXRasterDouble*>(raster);
    else if (kind == typeid(CXRasterIntRo<SRaster_tag>))
        ref.view = static_cast<CXRasterIntRo<SRaster_tag>*>(raster);
    return ref;
}

template <class Raster>
bool CXRasterSharedCells::InterpolKept(const Raster& raster, Kept<Raster>& kept, double x, double y,
                                       double& value) {
    // Only the cell is reused; the value comes from the nodes of the raster asked for.
    for (int i = 0; i < kept.count; ++i)
        if (raster.SharesCell(*kept.owners[i], kept.cells[i]))
            return raster.InterpolCell(kept.cells[i], value);
    value = 0;
    typename Raster::Cell cell;
    // A failed search is not kept.
    if (!raster.LocateCell(x, y, cell)) return false;
    int slot = kept.count;
    if (slot < Kept<Raster>::kCells) {
        ++kept.count;
    } else {
        // When all slots are taken, the oldest entry is overwritten in turn.
        slot = kept.next;
        kept.next = (kept.next + 1) % Kept<Raster>::kCells;
    }
    kept.owners[slot] = &raster;
    kept.cells[slot] = cell;
    return raster.InterpolCell(cell, value);
}

bool CXRasterSharedCells::Interpol(const CXRasterRef& ref, double x, double y, double& value) {
    value = 0;
    if (!ref.raster) return false;
    if (!ref.grid && !ref.view) return ref.raster->InterpolBilinear(x, y, value);
    // Cells found at another position are forgotten.
    if (!m_placed || x != m_x || y != m_y) {
        m_x = x;
        m_y = y;
        // Without this flag, a first position equal to the initial m_x and m_y would look already
        // placed.
        m_placed = true;
        m_grids.count = m_views.count = 0;
        m_grids.next = m_views.next = 0;
    }
    if (ref.grid) return InterpolKept(*ref.grid, m_grids, x, y, value);
    return InterpolKept(*ref.view, m_views, x, y, value);
}
