// Unaligned little-endian values of BT files, on the little-endian hosts this
// builds for.
#pragma once

#include <bit>
#include <cstring>

namespace kvdgm {

static_assert(std::endian::native == std::endian::little);

template <class T>
T LoadLE(const unsigned char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <class T>
void StoreLE(unsigned char* p, T v) {
    std::memcpy(p, &v, sizeof v);
}

}  // namespace kvdgm
