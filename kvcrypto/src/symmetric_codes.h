// The symmetric type codes and the lengths that go with them.
#pragma once

namespace kvcrypto {

// Block length in bytes of the cipher of `code`; throws the text
// kUnknownAlgorithm for a code that names no cipher.
int sym_block_length(int code);

// Key length in bytes, the same for every cipher; throws like
// sym_block_length.
int sym_key_length(int code);

}  // namespace kvcrypto
