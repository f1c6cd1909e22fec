// The symmetric type codes: the lengths that go with them and the ECB mode
// objects of their ciphers.
#pragma once

#include <crypto++/cryptlib.h>

#include <array>
#include <memory>

namespace kvcrypto {

// The key of every cipher: 16 bytes.
using SymKey = std::array<CryptoPP::byte, 16>;

// Block length in bytes of the cipher of `code`; throws the text
// kUnknownAlgorithm for a code that names no cipher.
int sym_block_length(int code);

// Key length in bytes, the same for every cipher; throws like
// sym_block_length.
int sym_key_length(int code);

enum class Direction { encrypt, decrypt };

// The cipher of `code` in ECB mode, keyed with `key` and nothing else: rounds
// and RC2's effective key length stay the library defaults. Throws like
// sym_block_length.
std::unique_ptr<CryptoPP::StreamTransformation> new_ecb_mode(int code, Direction direction,
                                                             const SymKey& key);

}  // namespace kvcrypto
