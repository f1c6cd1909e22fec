// Encryption under a passphrase with an integrity check, in the form Java
// peers and stored files use: 8-byte salt, DES-EDE2 in CBC mode keyed by a
// SHA-1 mash of 200 iterations, a key-check block and an HMAC-SHA1.
#pragma once

#include <string>
#include <string_view>

namespace kvcrypto {

// `plain` encrypted, in hex form.
std::string encrypt_string(std::string_view plain, std::string_view passphrase);

// The plain text of a hex text from encrypt_string. A wrong passphrase throws
// "DefaultDecryptor: cannot decrypt message with this passphrase", changed
// data "DefaultDecryptorWithMAC: MAC check failed" or a padding failure.
std::string decrypt_string(std::string_view hex, std::string_view passphrase);

// The same from file to file, as bytes. A decryption whose MAC check fails
// leaves the output as far as it was written.
void encrypt_file(const char* input, const char* output, std::string_view passphrase);
void decrypt_file(const char* input, const char* output, std::string_view passphrase);

}  // namespace kvcrypto
