#include "platform/descriptors.h"

#include <unistd.h>

#include <climits>
#include <string>

namespace platform {

bool stdin_is_terminal() {
    return isatty(STDIN_FILENO) == 1;
}

std::string descriptor_path(int fd) {
    if (fd < 0) return {};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    char target[PATH_MAX];
    const ssize_t length = readlink(link.c_str(), target, sizeof target);
    // A full buffer may hold a cut path.
    if (length <= 0 || static_cast<size_t>(length) >= sizeof target) return {};
    return std::string(target, static_cast<size_t>(length));
}

}  // namespace platform
