// Calls into the core library, whose readers throw CXKvException by pointer
// on bad input: that is a clean refusal, not a finding.
#pragma once

#include "trafokern/kv_exception.h"

namespace fuzzing {

// Whether `call` ran without the library's exception (which is deleted).
template <class Call>
bool succeeds(Call&& call) {
    try {
        call();
        return true;
    } catch (CXKvException* e) {
        delete e;
        return false;
    }
}

}  // namespace fuzzing
