// Bytes of a BKG binary quasigeoid grid, written directly from header angles
// and node values; used by the build's sample generator and by the tests.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace gcg_image {

// (degrees, minutes, seconds · 10⁶)
using Angle = std::array<std::int32_t, 3>;

// Angles in file order φmin, φmax, λmin, λmax, Δφ, Δλ; value(r, c) for every
// node of rows × columns, row 0 in the north.
inline std::vector<unsigned char> Image(const std::array<Angle, 6>& angles, int rows, int columns,
                                        const std::function<std::int32_t(int, int)>& value) {
    std::vector<unsigned char> bytes;
    auto put = [&bytes](std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back((u >> shift) & 0xff);
    };
    for (const Angle& angle : angles) {
        for (std::int32_t part : angle) put(part);
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) put(value(r, c));
    }
    return bytes;
}

// The sample grid: 50° to 51° N, 8° to 9° E, 1' by 1.5', 61 rows × 41
// columns, g(r, c) = base + 2c² + 6r (0.1 mm), no value in the south-east
// corner block (rows 55-60, columns 35-40).
inline constexpr int kSampleRows = 61;
inline constexpr int kSampleColumns = 41;

inline std::int32_t SampleValue(std::int32_t base, int r, int c) {
    if (r >= 55 && c >= 35) return 99999999;
    return base + 2 * c * c + 6 * r;
}

inline std::vector<unsigned char> Sample(std::int32_t base) {
    const std::array<Angle, 6> angles = {Angle{50, 0, 0}, Angle{51, 0, 0}, Angle{8, 0, 0},
                                         Angle{9, 0, 0},  Angle{0, 1, 0},  Angle{0, 1, 30000000}};
    return Image(angles, kSampleRows, kSampleColumns,
                 [base](int r, int c) { return SampleValue(base, r, c); });
}

}  // namespace gcg_image
