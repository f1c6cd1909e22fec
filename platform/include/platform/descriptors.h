// What the system knows about open file descriptors.
#pragma once

#include <string>

namespace platform {

// Whether standard input is a terminal, where a person can answer a prompt;
// false for files, pipes and /dev/null, as in batch and CI runs.
bool stdin_is_terminal();

// The path of the file open on descriptor fd, for messages; empty when the
// system cannot tell.
std::string descriptor_path(int fd);

}  // namespace platform
