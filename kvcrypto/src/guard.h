// The guards that turn failures of an operation into the C interface's
// result codes.
#pragma once

#include <exception>

namespace kvcrypto {

// Thrown as texts (result -2) by the type-code lookups.
inline constexpr const char* kUnknownAlgorithm = "Unknown algorithm type!";
inline constexpr const char* kPanamaRefused = "Hash-Panama algorithm not supported in the moment!";

void set_verbose(int flag);

// Prints `message` and a line break to the standard output when the verbose
// flag is exactly 1.
void report(const char* message);

// Library exceptions give -1, thrown texts -2. Nothing may leave a C export,
// so anything else gives -1 as well.
template <class Operation>
int guard_all(Operation&& operation) noexcept {
    try {
        return operation();
    } catch (const std::exception& e) {
        report(e.what());
        return -1;
    } catch (const char* text) {
        report(text);
        return -2;
    } catch (...) {
        return -1;
    }
}

// For the operations that throw no texts: only library exceptions are
// reported.
template <class Operation>
int guard_library(Operation&& operation) noexcept {
    try {
        return operation();
    } catch (const std::exception& e) {
        report(e.what());
        return -1;
    } catch (...) {
        return -1;
    }
}

}  // namespace kvcrypto
