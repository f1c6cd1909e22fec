// The caller's output pointer variable in tests of the C interface.
#pragma once

#include <string>

#include "kvcrypto.h"

namespace kvtest {

// Starts at a sentinel that a failed call must leave in place and hands a
// returned array back to the library.
class Out {
  public:
    Out() = default;
    Out(const Out&) = delete;
    Out& operator=(const Out&) = delete;
    ~Out() {
        if (!untouched()) cryptoDeleteChars(p_);
    }

    char** address() { return &p_; }
    bool untouched() const { return p_ == sentinel(); }
    const char* get() const { return p_; }
    std::string text() const { return untouched() ? "<untouched>" : p_; }

  private:
    static char* sentinel() {
        static char mark;
        return &mark;
    }
    char* p_ = sentinel();
};

}  // namespace kvtest
