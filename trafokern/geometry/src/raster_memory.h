// Allocation of raster arrays: a size that does not fit or memory that
// cannot be had is the raster's "not enough memory" error with the caller's
// code, never a crash.
#pragma once

#include <cstddef>
#include <new>
#include <stdexcept>
#include <vector>

#include "trafokern/kv_exception.h"

namespace trafokern {

[[noreturn]] inline void ThrowNotEnoughMemory(int code) {
    throw new CXKvException("not enough memory", code);
}

template <class T>
std::vector<T> AllocateArray(std::size_t size, T value, int code) {
    try {
        return std::vector<T>(size, value);
    } catch (const std::bad_alloc&) {
        ThrowNotEnoughMemory(code);
    } catch (const std::length_error&) {
        ThrowNotEnoughMemory(code);
    }
}

}  // namespace trafokern
