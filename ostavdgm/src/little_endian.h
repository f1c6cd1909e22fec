// The files are little-endian whatever the machine.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

inline int32_t Int32At(const unsigned char* bytes) {
    uint32_t v = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
                 uint32_t(bytes[3]) << 24;
    return static_cast<int32_t>(v);
}

inline int16_t Int16At(const unsigned char* bytes) {
    return static_cast<int16_t>(uint16_t(bytes[0]) | uint16_t(bytes[1]) << 8);
}

// Turns int32 values read as raw bytes into the machine's order.
inline void Int32sFromLittleEndian(int32_t* values, size_t count) {
    if constexpr (std::endian::native == std::endian::big) {
        for (size_t i = 0; i < count; ++i) {
            unsigned char b[4];
            std::memcpy(b, &values[i], 4);
            values[i] = Int32At(b);
        }
    }
}
