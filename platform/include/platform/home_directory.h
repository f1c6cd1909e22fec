// The user's home directory.
#pragma once

#include <string>

namespace platform {

// The home directory of the user running the process: HOME when it is set and
// not empty, else the directory of the user's account entry; empty when
// neither gives one.
std::string home_directory();

}  // namespace platform
