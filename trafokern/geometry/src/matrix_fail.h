// Faults of the matrix that leave no sensible result.
#pragma once

#include <string>

namespace trafokern {

// Prints message to the standard output and throws CXKvException with the
// same message and code; a library must not end its host process.
[[noreturn]] void MatrixFail(const std::string& message, int code);

}  // namespace trafokern
