// A quasigeoid grid in the BKG binary format, held as its own copy of the
// file's bytes: a 72-byte header of six angles, then rows · columns
// little-endian int32 values in units of 0.1 mm, row 0 in the north, each row
// from west to east.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "const_grid_access.h"

namespace kvgeoidlib {

// A header the grid cannot be built from: steps that are not positive and
// finite, a node count that does not fit, or fewer bytes than the nodes need.
class InvalidGcgGrid : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One header angle as stored (degrees, minutes, seconds · 10⁶) and its value in degrees.
struct GcgAngle {
    std::int32_t degrees_part = 0;
    std::int32_t minutes = 0;
    std::int32_t micro_seconds = 0;
    double degrees = 0.0;
};

// The value of a node without data.
inline constexpr int kGcgNoValue = 99999999;
inline constexpr std::size_t kGcgHeaderSize = 72;

class BkgGcgGrid : public ConstGridAccess<BkgGcgGrid, int, GridRowMajor> {
  public:
    // Throws std::runtime_error "BkgGcgGrid: file too small" below 72 bytes and
    // InvalidGcgGrid for a header the bytes cannot hold.
    explicit BkgGcgGrid(std::vector<unsigned char> bytes);
    virtual ~BkgGcgGrid() = default;

    // The cell of latitude lat and longitude lon (degrees): its north-west node
    // (row, column) and the fractions fr southwards and fc eastwards in [0, 1).
    // 0, or -20 north of the grid, -21 south of its last row, -22 west of it,
    // -23 east of its last column; the outputs are then left as they were.
    int LocateCell(double lat, double lon, int* row, int* column, double* fr, double* fc) const;

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    // Header angle i in file order: φmin, φmax, λmin, λmax, Δφ, Δλ.
    const GcgAngle& Angle(int i) const { return angles_[i]; }
    double LatStep() const { return angles_[4].degrees; }
    double LonStep() const { return angles_[5].degrees; }

    // Value i of the node block (0 .. rows · columns - 1), in units of 0.1 mm.
    int ValueAtIndex(std::size_t i) const {
        const unsigned char* p = bytes_.data() + kGcgHeaderSize + 4 * i;
        return static_cast<std::int32_t>(std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 |
                                         std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24);
    }

  private:
    std::vector<unsigned char> bytes_;
    GcgAngle angles_[6];
    int rows_ = 0;
    int columns_ = 0;
};

}  // namespace kvgeoidlib
