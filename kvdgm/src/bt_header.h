// The 256-byte little-endian header of a Binary Terrain (BT 1.3) file.
#pragma once

#include <cstdint>
#include <string>

namespace kvdgm {

struct BTHeader {
    static constexpr int kSize = 256;

    std::int32_t columns = 0, rows = 0;
    std::int16_t datasize = 2;   // bytes per value, 2 or 4
    std::int16_t floatflag = 0;  // 0 integer, 1 float
    std::int16_t units = 1;      // 0 degrees, 1 metres (UTM)
    std::int16_t zone = 0;       // UTM zone, negative in the south
    std::int16_t datum = 6258;
    double left = 0, right = 0, bottom = 0, top = 0;  // edges, units of the file
    std::int16_t external = 0;                        // external projection flag
    float scale = 1;                                  // metres per unit
    unsigned char kept[16] = {};                      // bytes 228 .. 243
    std::int16_t projection = 1;                      // projection parameter

    // Bytes of the whole file, in 64 bits so that no header can wrap it.
    std::uint64_t FileSize() const {
        return kSize + static_cast<std::uint64_t>(columns) * static_cast<std::uint64_t>(rows) *
                           static_cast<std::uint64_t>(datasize);
    }
};

// Reads and checks the header of the file at path. Throws kvdgm_ex: "Failed
// opening file '<path>'" (-2), "BT file, bad file size !" (-3), "BT file,
// failed to read header !" (-5), the header checks (-20) and "BT file,
// unsupported projection parameter !" (-21). A scale of 0 becomes 1; a set
// external projection flag is reported on standard error and ignored.
BTHeader ReadBTHeader(const std::string& path);

// Checks the header bytes as ReadBTHeader does.
BTHeader ParseBTHeader(const unsigned char bytes[BTHeader::kSize]);

// The header bytes with marker "binterr1.3", zeros where no field lies.
void WriteBTHeader(const BTHeader& header, unsigned char bytes[BTHeader::kSize]);

}  // namespace kvdgm
