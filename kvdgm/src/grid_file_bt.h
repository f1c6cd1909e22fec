// A Binary Terrain file as a grid: values column by column from west to east,
// each column from south to north, mapped into memory.
#pragma once

#include <memory>
#include <string>

#include "bt_header.h"
#include "grid2d.h"
#include "mapped_file.h"

namespace kvdgm {

class GridFileBT : public Grid {
  public:
    // projection: UTM with automatic zone for metric files, LLHProj for
    // files in degrees.
    explicit GridFileBT(std::shared_ptr<const GridProj> projection);

    // A metric tile: easting with the zone in the millions, northing, extent
    // and spacing in metres; 16-bit integers, scale 1. Spacing or extent not
    // positive throws kvdgm_ex (-2).
    virtual void SetupTile(int easting, int northing, int extent, int spacing);
    // Node i (column), j (row) in metres; a no-data value ORs 1 into *status
    // and gives 0. Throws kvdgm_ex "BT file, invalid mapping" (-30) or "BT
    // file, internal error" (-31 integers, -32 floats) and std::range_error
    // for a node outside the grid.
    virtual double GetValue(int i, int j, int* status) const;
    // Writes value (metres, divided by the scale and truncated for integer
    // files) or the no-data value. Needs a writable mapping (-30); a value
    // beyond the integer type throws std::range_error.
    virtual void SetValue(int i, int j, double value, bool noData);
    virtual const std::string& GetFileName() const { return path_; }
    // Writes the header into the mapping.
    virtual void WriteHeader();
    // Takes the header's fields and the grid geometry they give.
    virtual void SetFromHeader(const BTHeader& header);
    // Unmaps the file.
    virtual void Detach() { file_.Close(); }
    // Maps the file, creating it at its full size when create is given (and
    // then writing the header). Failures write "Exception: <text>" to
    // standard error and throw message_error.
    virtual void Open(const std::string& path, bool create, bool writable);

    const BTHeader& header() const { return header_; }

  private:
    // Offset of node (i, j) in bytes after the header; checks the node.
    std::size_t Offset(int i, int j) const;

    BTHeader header_;
    std::string path_;
    MappedFile file_;
};

// The BT file at path, read-only or writable: header checks, then the
// mapping. A header failure writes "Exception: <text>" to standard error and
// gives null; a mapping failure throws message_error.
std::unique_ptr<GridFileBT> ReadGridFileBT(const std::string& path, bool writable);

}  // namespace kvdgm
