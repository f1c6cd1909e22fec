/*
 * Compares files by what stat reports after following links; if either stat fails, the answer is
 * false.
 */
#include "same_file.h"

#include <sys/stat.h>

namespace kvcrypto {

bool same_existing_file(const char* a, const char* b) {
    struct stat sa {};
    struct stat sb {};
    if (stat(a, &sa) != 0 || stat(b, &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace kvcrypto
