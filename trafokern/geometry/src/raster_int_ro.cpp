#include "trafokern/raster_int_ro.h"

#include <cmath>

namespace {

// Splits a position in cell units along an axis of n node lines into the
// cell index and the fraction. A position less than 1e-4 of a cell beyond
// the last line still belongs to the last cell.
bool Split(double a, std::uint32_t n, std::int64_t& index, double& fraction) {
    if (!(a >= 0) || !(a < static_cast<double>(n))) return false;
    index = static_cast<std::int64_t>(std::floor(a));
    fraction = a - static_cast<double>(index);
    if (index + 1 < static_cast<std::int64_t>(n)) return true;
    if (!(fraction < 1e-4) || index == 0) return false;
    --index;
    fraction += 1;
    return true;
}

}  // namespace

template <class Record>
CXRasterIntRo<Record>::CXRasterIntRo(const Record* record) : m_record(record) {
    if (!record || !record->IsConsistent()) return;
    m_rowStart.resize(record->nY);
    for (std::uint32_t i = 0; i < record->nY; ++i) {
        m_rowStart[i] = static_cast<std::int64_t>(m_nodes);
        m_nodes += record->nX[i];
    }
}

template <class Record>
CXRasterIntRo<Record>::~CXRasterIntRo() = default;

template <class Record>
bool CXRasterIntRo<Record>::LocateCell(double x, double y, Cell& cell) const {
    if (!Readable()) return false;
    const Record& r = *m_record;
    if (!Split((y - r.y0) / r.dy, static_cast<std::uint32_t>(m_rowStart.size()), cell.row, cell.fy))
        return false;
    if (!Split((x - r.x0 - r.offsetX[cell.row]) / r.dx, r.nX[cell.row], cell.col, cell.fx))
        return false;
    // The upper row is read at the same column: it needs that column's
    // right-hand node too.
    if (!(cell.col + 1 < static_cast<std::int64_t>(r.nX[cell.row + 1]))) return false;
    cell.lower = m_rowStart[cell.row] + cell.col;
    cell.upper = m_rowStart[cell.row + 1] + cell.col;
    return static_cast<std::uint64_t>(cell.upper + 1) < m_nodes;
}

template <class Record>
bool CXRasterIntRo<Record>::InterpolBilinear(const double& x, const double& y, double& value) {
    Cell cell;
    value = 0;
    return LocateCell(x, y, cell) && InterpolCell(cell, value);
}

template class CXRasterIntRo<SRaster_tag>;
