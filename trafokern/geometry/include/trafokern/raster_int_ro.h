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

  private:
    struct Cell {
        std::int64_t row;
        std::int64_t col;
        double fx;
        double fy;
    };
    bool Locate(double x, double y, Cell& cell) const;

    const Record* m_record;
    // start[i] = nX[0] + ... + nX[i - 1]: each lookup is constant-time.
    std::vector<std::int64_t> m_rowStart;
    std::uint64_t m_nodes = 0;
};

extern template class CXRasterIntRo<SRaster_tag>;
