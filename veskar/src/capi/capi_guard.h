// The error pattern of the C entry points: the work runs inside one handler,
// a CXKvException is logged with its text and gives its code, anything else
// is logged with a fixed line and gives -99. No exception leaves the library.
#pragma once

#include <utility>

#include "capi_log.h"
#include "trafokern/kv_exception.h"

namespace veskar_capi {

inline constexpr int kUnforeseen = -99;

// The code of the exception a null handle stands for.
inline constexpr int kNoHandle = 4;

// Throws the exception of a null handle.
[[noreturn]] void ThrowNoHandle();

// Runs work (returning the code) under the pattern; exceptionLine has one %s
// for the exception's text.
template <class Work>
int Guarded(const char* exceptionLine, const char* otherLine, Work&& work) {
    try {
        return std::forward<Work>(work)();
    } catch (CXKvException* e) {
        const int code = e->GetCode();
        LogError(wxString::Format(exceptionLine, e->GetErrorText()));
        delete e;
        return code;
    } catch (...) {
        LogError(otherLine);
        return kUnforeseen;
    }
}

}  // namespace veskar_capi
