// Whether two path names denote one file.
#pragma once

namespace kvcrypto {

// True when both names lead to the same existing file (same device and
// inode), whatever way they spell it: links, "." and "..", relative paths.
bool same_existing_file(const char* a, const char* b);

}  // namespace kvcrypto
