#include "trafokern/raster_shared_cells.h"

#include <typeinfo>

CXRasterRef CXRasterRef::Of(CXRaster* raster) {
    CXRasterRef ref;
    ref.raster = raster;
    if (!raster) return ref;
    // The exact class: a derived class may interpolate otherwise.
    const std::type_info& kind = typeid(*raster);
    if (kind == typeid(CXRasterDouble))
        ref.grid = static_cast<CXRasterDouble*>(raster);
    else if (kind == typeid(CXRasterIntRo<SRaster_tag>))
        ref.view = static_cast<CXRasterIntRo<SRaster_tag>*>(raster);
    return ref;
}

void CXRasterSharedCells::MoveTo(double x, double y) {
    if (m_placed && x == m_x && y == m_y) return;
    m_x = x;
    m_y = y;
    m_placed = true;
    for (GridCell& f : m_grids) f.owner = nullptr;
    for (ViewCell& f : m_views) f.owner = nullptr;
}

template <class Raster, class Cell>
bool CXRasterSharedCells::InterpolKept(const Raster& raster, Found<Raster, Cell> (&kept)[kKept],
                                       int& next, double x, double y, double& value) {
    for (const Found<Raster, Cell>& f : kept)
        if (f.owner && raster.SharesCell(*f.owner, f.cell))
            return raster.InterpolCell(f.cell, value);
    value = 0;
    Cell cell;
    if (!raster.LocateCell(x, y, cell)) return false;
    kept[next] = {&raster, cell};
    next = (next + 1) % kKept;
    return raster.InterpolCell(cell, value);
}

bool CXRasterSharedCells::Interpol(const CXRasterRef& ref, double x, double y, double& value) {
    value = 0;
    if (!ref.raster) return false;
    if (!ref.grid && !ref.view) return ref.raster->InterpolBilinear(x, y, value);
    MoveTo(x, y);
    if (ref.grid) return InterpolKept(*ref.grid, m_grids, m_nextGrid, x, y, value);
    return InterpolKept(*ref.view, m_views, m_nextView, x, y, value);
}
