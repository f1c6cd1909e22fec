// One memory-mapped SRTM3 tile: 1201 x 1201 big-endian int16 heights
// (metres), rows from north to south, spacing 3 arc seconds.
#pragma once

#include <string>

#include "mapped_file.h"

namespace kvdgm {

class Srtm3Read {
  public:
    static constexpr int kNodes = 1201;
    static constexpr std::uint64_t kFileSize = 2ull * kNodes * kNodes;

    // The tile with south-west corner lat0, lon0 (whole degrees).
    Srtm3Read(int lat0, int lon0);
    virtual ~Srtm3Read() = default;

    // Maps the file read-only. Failures write "Exception: <text>" to standard
    // error and throw message_error with the text of the kvdgm_ex: "Failed
    // opening file '<path>'" (-2), "SRTM3 bad file size !" (-3), "SRTM3 invalid
    // mapping size !" (-4).
    virtual void Open(const std::string& path);

    // Bilinear height (metres) at lat, lon (degrees) of this tile. Status:
    // 0x01 a void node took part, 0x02 outside the tile, 0x04 not mapped.
    double Height(double lat, double lon, int* status) const;
    // Node i (east), j (north), both 0 .. 1200, with the same status bits.
    double Node(int i, int j, int* status) const;

    const std::string& name() const { return name_; }

  private:
    int lat0_, lon0_;
    std::string name_;
    MappedFile file_;
};

}  // namespace kvdgm
