// Reading and writing the 16-bit big-endian values of SRTM files.
#pragma once

#include <cstdint>

namespace kvdgm {

inline std::int16_t ReadBigEndian16(const unsigned char* p) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] << 8 | p[1]));
}

inline void WriteBigEndian16(unsigned char* p, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    p[0] = static_cast<unsigned char>(u >> 8);
    p[1] = static_cast<unsigned char>(u & 0xFF);
}

// The void marker of SRTM files.
constexpr std::int16_t kSrtmVoid = -32768;

}  // namespace kvdgm
