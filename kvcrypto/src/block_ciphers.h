// Texts encrypted with the symmetric ciphers: ECB without an initialisation
// vector, PKCS #7 padding, 16-byte keys, cipher texts in hex or Base64. These
// are the forms stored files and Java peers rely on; nothing protects the
// integrity of a cipher text.
#pragma once

#include <string>
#include <string_view>

#include "symmetric_codes.h"

namespace kvcrypto {

enum class CipherForm { hex, base64 };

// The first 16 bytes of `text`, followed by zero bytes when it is shorter.
SymKey key_from_text(std::string_view text);

// The first 16 bytes that `hex` decodes to, followed by zero bytes when fewer.
SymKey key_from_hex(std::string_view hex);

// Every operation looks its type code up before it does anything else.

// `plain` encrypted under the key of `key_text`.
std::string encrypt_sym(std::string_view key_text, std::string_view plain, int code,
                        CipherForm form);

// All decrypted bytes of `cipher`. A wrong key or a damaged cipher text fails
// the padding check nearly always; rarely it passes and gives wrong bytes.
std::string decrypt_sym(std::string_view key_text, std::string_view cipher, int code,
                        CipherForm form);

struct RandomKeyCipher {
    std::string key_hex;     // 32 hex digits
    std::string cipher_hex;  // hex form
};

// `plain` encrypted under 16 fresh bytes of an OS-seeded generator.
RandomKeyCipher encrypt_sym_random_key(std::string_view plain, int code);

// Decryption with the key of `key_hex` and a hex cipher text.
std::string decrypt_sym_hex_key(std::string_view key_hex, std::string_view cipher_hex, int code);

}  // namespace kvcrypto
