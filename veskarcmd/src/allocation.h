// The objects the program cannot run without: a lack of memory for one of
// them ends the run with that object's own exit code.
#pragma once

#include <new>

#include "trafokern/kv_exception.h"

namespace veskarcmd {

// Exit codes of the objects whose allocation failed.
enum AllocationCode {
    kModeObjectMemory = 2,
    kObjectMemory = 3,
    kInputFileMemory = 4,
    kOutputFileMemory = 5,
    kOutputStreamMemory = 6,
    kTextOutputMemory = 7,
    kInputStreamMemory = 8,
    kBufferedInputMemory = 9,
};

// make(), with std::bad_alloc turned into the program's error of `code`.
template <class Make>
auto Allocated(AllocationCode code, Make make) {
    try {
        return make();
    } catch (const std::bad_alloc&) {
        throw new CXKvException("Nicht genug Speicher vorhanden", code);
    }
}

}  // namespace veskarcmd
