// RSA key pairs and their key files: upper-case hex, without a line break, of
// the DER forms, PKCS #8 for the private key and X.509 for the public key.
#pragma once

#include <crypto++/rsa.h>

#include <string_view>

namespace kvcrypto {

// Modulus lengths beyond this would keep a caller waiting for many minutes.
inline constexpr int kMaxModulusBits = 16384;

// Writes a new key pair with public exponent 17 and a modulus of `bits` bits,
// drawn from an OS-seeded pool with `seed` mixed in. The private-key file is
// made owner-only (0600, also when it existed) before the key is written; it
// is written first, and the public-key file must be another file.
void generate_rsa_key(int bits, const char* private_file, const char* public_file,
                      std::string_view seed);

// Keys read back from key files: hex digits in either case, everything else
// skipped. Throws "BER decode error" for a file that holds no key of the
// kind, and refuses a key whose numbers do not fit together.
CryptoPP::RSA::PrivateKey load_private_key(const char* file);
CryptoPP::RSA::PublicKey load_public_key(const char* file);

}  // namespace kvcrypto
