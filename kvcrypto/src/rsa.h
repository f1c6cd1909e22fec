// RSA encryption with OAEP (SHA-1, MGF1) and signatures with PKCS #1 v1.5
// (SHA-1) under the keys of key files; cipher texts and signatures travel in
// hex form.
#pragma once

#include <string>
#include <string_view>

namespace kvcrypto {

// One message of at most the modulus length less 42 bytes; a longer one
// throws "<scheme>: message too long for this public key". The padding comes
// from an OS-seeded pool with `seed` mixed in.
std::string rsa_encrypt_string(const char* public_key_file, std::string_view seed,
                               std::string_view message);
// The message bytes of a hex cipher text.
std::string rsa_decrypt_string(const char* private_key_file, std::string_view cipher_hex);

// The same from file to file: the whole input file is the message, the
// output of encryption is hex, the output of decryption the message bytes.
void rsa_encrypt_file(const char* public_key_file, std::string_view seed, const char* input,
                      const char* output);
void rsa_decrypt_file(const char* private_key_file, const char* input, const char* output);

// Writes the hex signature of the whole message file.
void rsa_sign_file(const char* private_key_file, const char* message_file,
                   const char* signature_file);

// Whether the signature file holds a valid signature of the message file. A
// signature of the wrong length is false without reading the message file; a
// signature that does not match is false, not a failure.
bool rsa_verify_file(const char* public_key_file, const char* message_file,
                     const char* signature_file);

}  // namespace kvcrypto
