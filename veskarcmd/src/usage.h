// The usage text of the console program.
#pragma once

#include <cstdio>

namespace veskarcmd {

// Writes the usage text to `out`, line by line.
void PrintUsage(std::FILE* out);

}  // namespace veskarcmd
