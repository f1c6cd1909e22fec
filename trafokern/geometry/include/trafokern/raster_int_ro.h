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

extern template class CXRasterIntRo<SRaster_tag>;
