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
bool CXRasterIntRo<Record>::Readable() const {
    return m_record && !m_record->values.empty() && m_record->nX.size() == m_rowStart.size() &&
           m_record->values.size() == m_nodes;
}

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
bool CXRasterIntRo<Record>::SharesCell(const CXRasterIntRo& owner, const Cell& cell) const {
    if (&owner == this) return true;
    if (!m_record) return false;
    // The lookups read only these numbers: equal numbers give the same cell.
    // The owner's record was readable when it located the cell.
    const Record& a = *m_record;
    const Record& b = *owner.m_record;
    const std::size_t r = static_cast<std::size_t>(cell.row);
    return a.nX.size() == m_rowStart.size() && r < a.offsetX.size() &&
           m_rowStart.size() == owner.m_rowStart.size() && a.x0 == b.x0 && a.y0 == b.y0 &&
           a.dx == b.dx && a.dy == b.dy && a.nX[r] == b.nX[r] && a.nX[r + 1] == b.nX[r + 1] &&
           a.offsetX[r] == b.offsetX[r] && m_rowStart[r] == owner.m_rowStart[r] &&
           m_rowStart[r + 1] == owner.m_rowStart[r + 1];
}

template <class Record>
bool CXRasterIntRo<Record>::InterpolCell(const Cell& c, double& value) const {
    value = 0;
    if (!Readable() || static_cast<std::uint64_t>(c.upper + 1) >= m_nodes) return false;
    const std::uint16_t* v = m_record->values.data();
    const std::int64_t i0 = c.lower;
    const std::int64_t i1 = c.upper;
    const double raw = (v[i0 + 1] * c.fx + v[i0] * (1 - c.fx)) * (1 - c.fy) +
                       (v[i1 + 1] * c.fx + v[i1] * (1 - c.fx)) * c.fy;
    const double scale = m_record->scale == 0 ? 1.0 : m_record->scale;
    value = raw / scale + m_record->offset;
    return true;
}

template <class Record>
bool CXRasterIntRo<Record>::InterpolBilinear(const double& x, const double& y, double& value) {
    Cell cell;
    value = 0;
    return LocateCell(x, y, cell) && InterpolCell(cell, value);
}

template class CXRasterIntRo<SRaster_tag>;
