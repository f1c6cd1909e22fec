// A read-only raster that interpolates a quantised record in place, without
// expanding its 16-bit values into doubles. The record must outlive the view
// and keep its geometry while the view exists; a record whose values have
// been cleared makes every interpolation fail.
#pragma once

#include <cstdint>
#include <vector>

#include "trafokern/export.h"
#include "trafokern/raster.h"
#include "trafokern/raster_tag.h"

template <class Record>
class TRAFOKERN_API CXRasterIntRo : public CXRaster {
  public:
    // Builds the row-start table from the record's counts. A record that is
    // not consistent gives a view in which every interpolation fails.
    explicit CXRasterIntRo(const Record* record);
    ~CXRasterIntRo() override;
    CXRasterIntRo(const CXRasterIntRo&) = delete;
    CXRasterIntRo& operator=(const CXRasterIntRo&) = delete;

    using CXRaster::InterpolBilinear;
    bool InterpolBilinear(const double& x, const double& y, double& value) override;

    // Where a position falls: the cell, its fractions along x and y, and the
    // linear indices of its lower and upper left nodes.
    struct Cell {
        std::int64_t row = 0;
        std::int64_t col = 0;
        double fx = 0;
        double fy = 0;
        std::int64_t lower = 0;
        std::int64_t upper = 0;
    };
    // The cell of (x, y) in this view's record; false wherever
    // InterpolBilinear fails before it reads a value.
    bool LocateCell(double x, double y, Cell& cell) const;
    // Whether this view would locate the very cell that `owner` located: the
    // records have the same origin, widths and rows, and the counts, x offsets
    // and starts of the cell's two rows agree.
    bool SharesCell(const CXRasterIntRo& owner, const Cell& cell) const;
    // The value of a located cell; false and value 0 when this view's record
    // cannot be read there.
    bool InterpolCell(const Cell& cell, double& value) const;

  private:
    // The record still holds values and the geometry the table was built from.
    bool Readable() const;

    const Record* m_record;
    // start[i] = nX[0] + ... + nX[i - 1]: each lookup is constant-time.
    std::vector<std::int64_t> m_rowStart;
    std::uint64_t m_nodes = 0;
};

// Inline: a pass calls them once per raster and point.
template <class Record>
inline bool CXRasterIntRo<Record>::Readable() const {
    return m_record && !m_record->values.empty() && m_record->nX.size() == m_rowStart.size() &&
           m_record->values.size() == m_nodes;
}

template <class Record>
inline bool CXRasterIntRo<Record>::SharesCell(const CXRasterIntRo& owner, const Cell& cell) const {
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
inline bool CXRasterIntRo<Record>::InterpolCell(const Cell& c, double& value) const {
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

extern template class CXRasterIntRo<SRaster_tag>;
