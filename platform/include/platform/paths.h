// Path conventions of the operating system.
#pragma once

#include <string_view>

namespace platform {

// The characters that separate the parts of a path, in the system's own order
// (the preferred one first).
std::string_view path_separators();

}  // namespace platform
