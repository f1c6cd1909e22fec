// Numbers in the little-endian byte order of the binary files, whatever the
// byte order of the machine.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

namespace trafokern {

// Writes value's bytes at p; returns the position after them.
template <class T>
unsigned char* PutLittleEndian(unsigned char* p, T value) {
    static_assert(std::is_arithmetic_v<T>);
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (std::size_t i = 0; i < sizeof(T); ++i)
        p[i] = std::endian::native == std::endian::little ? bytes[i] : bytes[sizeof(T) - 1 - i];
    return p + sizeof(T);
}

template <class T>
const unsigned char* GetLittleEndian(const unsigned char* p, T& value) {
    static_assert(std::is_arithmetic_v<T>);
    unsigned char bytes[sizeof(T)];
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = std::endian::native == std::endian::little ? p[i] : p[sizeof(T) - 1 - i];
    std::memcpy(&value, bytes, sizeof(T));
    return p + sizeof(T);
}

// Appends value's little-endian bytes to a byte buffer.
template <class T>
void AppendLittleEndian(std::string& buffer, T value) {
    unsigned char bytes[sizeof(T)];
    PutLittleEndian(bytes, value);
    buffer.append(reinterpret_cast<const char*>(bytes), sizeof(T));
}

}  // namespace trafokern
