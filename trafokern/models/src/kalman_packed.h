// Addressing of the packed symmetric matrix shared by the kernel routines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace trafokern {

// Position of the 1-based element (i, j), j <= i, in the packed array.
inline std::size_t PackedIndex(std::int64_t i, std::int64_t j) {
    return static_cast<std::size_t>(i * (i - 1) / 2 + j - 1);
}

// Element (i, j) of either triangle, 1-based.
inline std::size_t SymIndex(std::int64_t i, std::int64_t j) {
    return i >= j ? PackedIndex(i, j) : PackedIndex(j, i);
}

// The 32-bit start field at a byte offset of a record; records need not be
// aligned for it.
inline std::int32_t StartAt(const void* record, std::ptrdiff_t offset) {
    std::int32_t start;
    std::memcpy(&start, static_cast<const char*>(record) + offset, sizeof start);
    return start;
}

}  // namespace trafokern
