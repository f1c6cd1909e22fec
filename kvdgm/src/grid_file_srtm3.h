// A square grid of big-endian int16 heights named like an SRTM tile: n x n
// values, rows from north to south, no header, covering one degree.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "grid2d.h"
#include "mapped_file.h"

namespace kvdgm {

// What the file's size and name say.
struct SrtmGridHeader {
    int n = 0;               // nodes along each side
    int lat0 = 0, lon0 = 0;  // south-west corner, whole degrees

    std::uint64_t FileSize() const {
        return 2 * static_cast<std::uint64_t>(n) * static_cast<std::uint64_t>(n);
    }
};

// The header of the file at path from its size and name. Throws kvdgm_ex
// (-2): "Failed opening file '<path>'", "Invalid file size '<path>'" (also
// below 2 x 2 nodes), "Invalid SRTM filename: '<path>'", "Invalid SRTM
// filename (2): '<path>'".
SrtmGridHeader ReadSrtmGridHeader(const std::string& path);

class GridFileSrtm3 : public Grid {
  public:
    // Projection: longitude as x, latitude as y.
    GridFileSrtm3();

    // The tile of corner lat0, lon0 with spacing in arc seconds, which must
    // divide 3600 (else kvdgm_ex "GridFileSrtm3: Invalid grid spacing
    // requested", -2).
    virtual void SetupTile(int lat0, int lon0, int spacing);
    // Node i (east), j (north) in metres; a void ORs 1 into *status and gives
    // 0. Throws kvdgm_ex "SRTM3 file, invalid mapping" (-30) and
    // std::range_error for a node outside the grid.
    virtual double GetValue(int i, int j, int* status) const;
    // Writes value truncated, or the void; needs a writable mapping (-30).
    virtual void SetValue(int i, int j, double value, bool noData);
    virtual const std::string& GetFileName() const { return path_; }
    virtual void SetFromHeader(const SrtmGridHeader& header);
    virtual void Detach() { file_.Close(); }
    // As GridFileBT::Open, without a header.
    virtual void Open(const std::string& path, bool create, bool writable);

    const SrtmGridHeader& header() const { return header_; }

  private:
    std::size_t Offset(int i, int j) const;

    SrtmGridHeader header_;
    std::string path_;
    MappedFile file_;
};

// The file at path: a header failure writes "Exception: <text>" to standard
// error and gives null; a mapping failure throws message_error.
std::unique_ptr<GridFileSrtm3> ReadGridFileSrtm3(const std::string& path, bool writable);

}  // namespace kvdgm
