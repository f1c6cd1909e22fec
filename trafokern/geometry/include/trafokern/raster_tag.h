// The quantised raster record: 16-bit node values with a scale and an offset
// (value = raw / scale + offset), rows with their own node counts and x
// offsets. It is how a raster travels into and out of binary patch files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "trafokern/export.h"

struct TRAFOKERN_API SRaster_tag {
    std::uint16_t reserved = 0;  // carried unchanged between file and record
    double x0 = 0;
    double y0 = 0;
    double dx = 0;
    double dy = 0;
    double scale = 0;
    double offset = 0;
    std::uint32_t nY = 0;
    // A consistent record holds nY counts, nY x offsets and as many values as
    // the counts add up to, row by row. Empty arrays stand for none.
    std::vector<std::uint32_t> nX;
    std::vector<double> offsetX;
    std::vector<std::uint16_t> values;

    bool IsConsistent() const;
    // Frees the three arrays.
    void Clear();
};

// The record's first eight fields as the 54-byte little-endian head of a
// raster component in a binary patch file.
inline constexpr std::size_t kRasterTagHeadSize = 54;
TRAFOKERN_API void WriteRasterTagHead(const SRaster_tag& record,
                                      unsigned char (&head)[kRasterTagHeadSize]);
TRAFOKERN_API void ReadRasterTagHead(const unsigned char (&head)[kRasterTagHeadSize],
                                     SRaster_tag& record);
