/*
 * Computes message digests with Crypto++ and returns them as hex. All type codes are resolved in
 * new_hash, so the length query and the hashing accept the same codes and throw the same texts for
 * the others. A file is loaded into memory as a whole before it is hashed.
 */
#include "digests.h"

// Has to precede the Crypto++ includes: the MD2, MD4 and MD5 headers test it.
#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <crypto++/filters.h>
#include <crypto++/hex.h>
#include <crypto++/md2.h>
#include <crypto++/md4.h>
#include <crypto++/md5.h>
#include <crypto++/sha.h>
#include <crypto++/tiger.h>

#include <memory>

#include "file_chain.h"
#include "guard.h"

namespace kvcrypto {

namespace {

std::unique_ptr<CryptoPP::HashTransformation> new_hash(int code) {
    switch (code) {
        case 2001:
            return std::make_unique<CryptoPP::Weak1::MD5>();
        case 2002:
            return std::make_unique<CryptoPP::Weak1::MD4>();
        case 2003:
            return std::make_unique<CryptoPP::Weak1::MD2>();
        case 2011:
            throw kPanamaRefused;
        case 2021:
            return std::make_unique<CryptoPP::SHA1>();
        case 2022:
            return std::make_unique<CryptoPP::SHA256>();
        case 2023:
            return std::make_unique<CryptoPP::SHA384>();
        case 2024:
            return std::make_unique<CryptoPP::SHA512>();
        case 2031:
            return std::make_unique<CryptoPP::Tiger>();
        default:
            throw kUnknownAlgorithm;
    }
}

}  // namespace

int digest_length(int code) {
    return static_cast<int>(new_hash(code)->DigestSize());
}

std::string digest_hex(std::string_view bytes, int code) {
    std::unique_ptr<CryptoPP::HashTransformation> hash = new_hash(code);
    // ArraySink writes into a fixed range, so the string needs its final size beforehand: SHA-256
    // has 32 bytes, hence 64 characters.
    std::string hex(2 * hash->DigestSize(), '\0');
    CryptoPP::StringSource(
        reinterpret_cast<const CryptoPP::byte*>(bytes.data()), bytes.size(), true,
        new CryptoPP::HashFilter(
            *hash,
            new CryptoPP::HexEncoder(
                new CryptoPP::ArraySink(reinterpret_cast<CryptoPP::byte*>(hex.data()), hex.size()),
                true, 0, ":", "")));
    return hex;
}

std::string file_digest_hex(const char* file, int code) {
    return digest_hex(read_file(file), code);
}

}  // namespace kvcrypto
