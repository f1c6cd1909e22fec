/*
 * Encrypts and decrypts strings and files under a passphrase with the Crypto++ legacy MAC filters.
 * The string functions work in memory and put hex coding around the filter, while the file
 * functions let file_to_file supply the sink and handle raw bytes. Both decryptions run inside
 * with_peer_messages, which replaces the texts of two library exceptions.
 */
#include "passphrase.h"

#include <crypto++/default.h>
#include <crypto++/filters.h>

#include "codecs.h"
#include "file_chain.h"

namespace kvcrypto {

namespace {

const CryptoPP::byte* bytes(std::string_view text) {
    return reinterpret_cast<const CryptoPP::byte*>(text.data());
}

// Java peers match the failure texts of the releases that named this form
// "Default"; the library's own texts differ.
template <class Operation>
auto with_peer_messages(Operation&& operation) {
    // Anything else, such as a padding failure, passes through unchanged. The two replacements are
    // plain CryptoPP::Exception objects, so code further up can no longer catch them as KeyBadErr
    // or MACBadErr.
    try {
        return operation();
    } catch (const CryptoPP::KeyBadErr&) {
        throw CryptoPP::Exception(CryptoPP::Exception::DATA_INTEGRITY_CHECK_FAILED,
                                  "DefaultDecryptor: cannot decrypt message with this passphrase");
    } catch (const CryptoPP::MACBadErr&) {
        throw CryptoPP::Exception(CryptoPP::Exception::DATA_INTEGRITY_CHECK_FAILED,
                                  "DefaultDecryptorWithMAC: MAC check failed");
    }
}

}  // namespace

std::string encrypt_string(std::string_view plain, std::string_view passphrase) {
    std::string encrypted;
    // With true, the source pumps all input and the end signal within its constructor, so the
    // result is complete after this statement. Each filter owns the one attached to it, hence no
    // delete.
    CryptoPP::StringSource(
        bytes(plain), plain.size(), true,
        new CryptoPP::LegacyEncryptorWithMAC(bytes(passphrase), passphrase.size(),
                                             new CryptoPP::StringSink(encrypted)));
    return code_text(encrypted, Codec::hex_encode);
}

std::string decrypt_string(std::string_view hex, std::string_view passphrase) {
    const std::string encrypted = code_text(hex, Codec::hex_decode);
    return with_peer_messages([&] {
        // Local to the lambda: when a check throws, the part already decrypted is dropped and no
        // caller receives it.
        std::string plain;
        CryptoPP::StringSource(
            bytes(encrypted), encrypted.size(), true,
            new CryptoPP::LegacyDecryptorWithMAC(bytes(passphrase), passphrase.size(),
                                                 new CryptoPP::StringSink(plain)));
        return plain;
    });
}

void encrypt_file(const char* input, const char* output, std::string_view passphrase) {
    file_to_file(input, output, [passphrase](auto* sink) {
        return new CryptoPP::LegacyEncryptorWithMAC(bytes(passphrase), passphrase.size(), sink);
    });
}

void decrypt_file(const char* input, const char* output, std::string_view passphrase) {
    with_peer_messages([&] {
        file_to_file(input, output, [passphrase](auto* sink) {
            return new CryptoPP::LegacyDecryptorWithMAC(bytes(passphrase), passphrase.size(), sink);
        });
    });
}

}  // namespace kvcrypto
