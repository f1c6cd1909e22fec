// printf-style formatting that always writes "." as the decimal separator,
// whatever locale the program has set.
#pragma once

#include <string>

namespace trafokern {

std::string CFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace trafokern
