/*
 * Parses a grid's bytes into six header angles and the node counts they imply, and maps a position
 * to a cell. The constructor depends on its order: the angles come first because both steps are
 * taken from them, then the counts, then the length test that keeps later node reads inside the
 * buffer. LocateCell works from the angles and counts alone and reads no node.
 */
#include "bkg_gcg_grid.h"

#include <cmath>
#include <limits>
#include <utility>

namespace kvgeoidlib {
namespace {

// Assembled byte by byte, so neither the alignment of offset nor the host's byte order matters.
// The caller makes sure that four bytes exist there.
std::int32_t ReadInt32(const std::vector<unsigned char>& bytes, std::size_t offset) {
    const unsigned char* p = bytes.data() + offset;
    return static_cast<std::int32_t>(std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 |
                                     std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24);
}

// Nodes along one axis: floor(extent / step + 0.5) + 1, refused where the
// result is no count an int can hold (a zero, negative or NaN step, or a
// range that runs backwards).
int NodeCount(double low, double high, double step, const char* axis) {
    if (!(step > 0.0) || !std::isfinite(step) || !std::isfinite(low) || !std::isfinite(high)) {
        throw InvalidGcgGrid(std::string("BkgGcgGrid: ") + axis + " step not positive");
    }
    // Adding 0.5 rounds to the nearest whole step, so a quotient of 479.9999 still gives 480 steps
    // and 481 nodes.
    const double count = std::floor((high - low) / step + 0.5) + 1.0;
    if (!(count >= 1.0) || count > std::numeric_limits<int>::max()) {
        throw InvalidGcgGrid(std::string("BkgGcgGrid: no ") + axis + " nodes");
    }
    return static_cast<int>(count);
}

}  // namespace

BkgGcgGrid::BkgGcgGrid(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {
    if (bytes_.size() < kGcgHeaderSize) throw std::runtime_error("BkgGcgGrid: file too small");
    for (int i = 0; i < 6; ++i) {
        GcgAngle& a = angles_[i];
        a.degrees_part = ReadInt32(bytes_, 12 * i);
        a.minutes = ReadInt32(bytes_, 12 * i + 4);
        a.micro_seconds = ReadInt32(bytes_, 12 * i + 8);
        // Degrees 1, minutes 30 and 36000000 micro-seconds give 1 + (30 + 0.6) / 60 = 1.51.
        a.degrees = a.degrees_part + (a.minutes + a.micro_seconds * 1e-6 / 60.0) / 60.0;
    }
    rows_ = NodeCount(angles_[0].degrees, angles_[1].degrees, LatStep(), "latitude");
    columns_ = NodeCount(angles_[2].degrees, angles_[3].degrees, LonStep(), "longitude");
    // 64-bit sizes: rows and columns below 2^31 each cannot wrap here.
    const std::uint64_t needed = kGcgHeaderSize + std::uint64_t{4} *
                                                      static_cast<std::uint64_t>(rows_) *
                                                      static_cast<std::uint64_t>(columns_);
    if (bytes_.size() < needed) {
        throw InvalidGcgGrid("BkgGcgGrid: file shorter than its rows and columns need");
    }
}

int BkgGcgGrid::LocateCell(double lat, double lon, int* row, int* column, double* fr,
                           double* fc) const {
    // Negated comparisons so that NaN falls outside as well.
    const double r = (angles_[1].degrees - lat) / LatStep();
    if (!(r >= 0.0)) return -20;
    const double row_floor = std::floor(r);
    // A position on the last row passes with row = rows_ - 1. It has no row to the south, so
    // BCSInt answers -10 for it, and likewise -20 on the last column.
    if (row_floor >= rows_) return -21;
    const double c = (lon - angles_[2].degrees) / LonStep();
    if (!(c >= 0.0)) return -22;
    const double column_floor = std::floor(c);
    if (column_floor >= columns_) return -23;
    *row = static_cast<int>(row_floor);
    *fr = r - row_floor;
    *column = static_cast<int>(column_floor);
    *fc = c - column_floor;
    return 0;
}

}  // namespace kvgeoidlib
