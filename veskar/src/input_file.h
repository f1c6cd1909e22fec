// Opening a file of points to read: a directory opens but is no file to
// read, so it is refused as a file that cannot be opened.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veskar {

// An open descriptor of name (in the local code page), or -1 for no name, a
// file that does not open, or a directory.
inline int OpenInputFile(const char* name) {
    const int fd = name == nullptr ? -1 : ::open(name, O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd >= 0 && (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace veskar
