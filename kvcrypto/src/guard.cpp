#include "guard.h"

#include <atomic>
#include <cstdio>

namespace kvcrypto {

namespace {
// Set by one caller while others may be failing: atomic, not locked.
std::atomic<int> verbose{0};
}  // namespace

void set_verbose(int flag) {
    verbose.store(flag, std::memory_order_relaxed);
}

void report(const char* message) {
    if (verbose.load(std::memory_order_relaxed) == 1) std::printf("%s\n", message);
}

}  // namespace kvcrypto
