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
bool CXRasterIntRo<Record>::Locate(double x, double y, Cell& cell) const {
    const Record& r = *m_record;
    if (!Split((y - r.y0) / r.dy, static_cast<std::uint32_t>(m_rowStart.size()), cell.row, cell.fy))
        return false;
    if (!Split((x - r.x0 - r.offsetX[cell.row]) / r.dx, r.nX[cell.row], cell.col, cell.fx))
        return false;
    // The upper row is read at the same column: it needs that column's
    // right-hand node too.
    return cell.col + 1 < static_cast<std::int64_t>(r.nX[cell.row + 1]);
}

template <class Record>
bool CXRasterIntRo<Record>::InterpolBilinear(const double& x, const double& y, double& value) {
    value = 0;
    if (!m_record || m_record->values.empty()) return false;
    // The record must still have the geometry the table was built from.
    if (m_record->nX.size() != m_rowStart.size() || m_record->values.size() != m_nodes)
        return false;
    Cell c;
    if (!Locate(x, y, c)) return false;
    const std::uint16_t* v = m_record->values.data();
    const std::int64_t i0 = m_rowStart[c.row] + c.col;
    const std::int64_t i1 = m_rowStart[c.row + 1] + c.col;
    if (static_cast<std::uint64_t>(i1 + 1) >= m_nodes) return false;
    const double raw = (v[i0 + 1] * c.fx + v[i0] * (1 - c.fx)) * (1 - c.fy) +
                       (v[i1 + 1] * c.fx + v[i1] * (1 - c.fx)) * c.fy;
    const double scale = m_record->scale == 0 ? 1.0 : m_record->scale;
    value = raw / scale + m_record->offset;
    return true;
}

template class CXRasterIntRo<SRaster_tag>;
