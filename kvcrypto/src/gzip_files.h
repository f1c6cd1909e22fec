// gzip compression of files and decompression of files and memory.
#pragma once

#include <string>

namespace kvcrypto {

// Compresses `input` into `output` at deflate `level` (0 to 9) and, in the
// same pass, decompresses the written stream again and compares it with the
// input; a difference throws. A level outside 0 to 9 throws before the output
// is created.
void gzip_file_checked(const char* input, const char* output, int level);

// Every member of a multi-member file, in order (see MemberGunzip).
void gunzip_file(const char* input, const char* output);

// All decompressed bytes, zero bytes included.
std::string gunzip_file_to_memory(const char* input);

// Decompresses `count` bytes at `data`; throws std::invalid_argument for a
// negative count and for null data with a positive count.
std::string gunzip_memory(const char* data, int count);

}  // namespace kvcrypto
