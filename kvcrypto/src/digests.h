// Message digests by digest type code.
#pragma once

#include <string>
#include <string_view>

namespace kvcrypto {

// Digest length in bytes of `code`; throws the texts kPanamaRefused for 2011
// and kUnknownAlgorithm for codes that name no digest.
int digest_length(int code);

// Digest of `bytes` as upper-case hex, two characters per digest byte. The
// code is checked before anything is hashed.
std::string digest_hex(std::string_view bytes, int code);

// Digest of the whole content of a file, zero bytes included. The file is
// read before the code is looked up.
std::string file_digest_hex(const char* file, int code);

}  // namespace kvcrypto
