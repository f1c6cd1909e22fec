/*
 * Encrypts, decrypts, signs and verifies with RSA keys loaded from key files, by chaining Crypto++
 * filters. Each public function loads its key first, so a bad key file fails before any data is
 * read. Cipher texts and signatures pass through the hex codec on their way in or out. Encryption
 * of strings and files meets in encrypt, which enforces the length limit; the other file
 * operations stream their data.
 */
#include "rsa.h"

#include <crypto++/files.h>
#include <crypto++/filters.h>
#include <crypto++/oaep.h>
#include <crypto++/pkcspad.h>
#include <crypto++/rsa.h>
#include <crypto++/sha.h>

#include <algorithm>
#include <cstddef>

#include "codecs.h"
#include "file_chain.h"
#include "rsa_keys.h"
#include "seeded_pool.h"

namespace kvcrypto {

namespace {

using Encryptor = CryptoPP::RSAES<CryptoPP::OAEP<CryptoPP::SHA1>>::Encryptor;
using Decryptor = CryptoPP::RSAES<CryptoPP::OAEP<CryptoPP::SHA1>>::Decryptor;
using Signer = CryptoPP::RSASS<CryptoPP::PKCS1v15, CryptoPP::SHA1>::Signer;
using Verifier = CryptoPP::RSASS<CryptoPP::PKCS1v15, CryptoPP::SHA1>::Verifier;

// OAEP with SHA-1 needs two digests and two bytes besides the message.
constexpr std::ptrdiff_t kOaepOverhead = 2 * CryptoPP::SHA1::DIGESTSIZE + 2;

const CryptoPP::byte* bytes(std::string_view text) {
    return reinterpret_cast<const CryptoPP::byte*>(text.data());
}

// Counted from the modulus and signed: a key too short for the padding gets a
// negative limit and refuses even the empty message instead of padding out of
// bounds.
std::ptrdiff_t max_message_length(const Encryptor& encryptor) {
    // For a 2048-bit key this is 256 - 42 = 214 bytes; for a 256-bit key it is 32 - 42 = -10.
    return static_cast<std::ptrdiff_t>(encryptor.FixedCiphertextLength()) - kOaepOverhead;
}

// The raw cipher text of `message`.
std::string encrypt(const Encryptor& encryptor, std::string_view seed, std::string_view message) {
    // The size is cast to signed because an unsigned comparison would turn a limit of -10 into a
    // huge one and let the message through.
    if (static_cast<std::ptrdiff_t>(message.size()) > max_message_length(encryptor))
        throw CryptoPP::InvalidArgument(encryptor.AlgorithmName() +
                                        ": message too long for this public key");
    SeededPool rng(seed);
    std::string cipher;
    CryptoPP::StringSource(
        bytes(message), message.size(), true,
        new CryptoPP::PK_EncryptorFilter(rng, encryptor, new CryptoPP::StringSink(cipher)));
    return cipher;
}

// At most `count` bytes from the start of a file.
std::string read_start(const char* name, std::size_t count) {
    std::string start;
    CryptoPP::FileSource source = open_input(name);
    // Detach replaces the attached filter and hands the sink to the source, which deletes it.
    source.Detach(new CryptoPP::StringSink(start));
    // Pump stops after `count` bytes or at the end of the file, so a huge file costs no more
    // memory than a short one.
    source.Pump(count);
    return start;
}

}  // namespace

std::string rsa_encrypt_string(const char* public_key_file, std::string_view seed,
                               std::string_view message) {
    const Encryptor encryptor(load_public_key(public_key_file));
    return code_text(encrypt(encryptor, seed, message), Codec::hex_encode);
}

std::string rsa_decrypt_string(const char* private_key_file, std::string_view cipher_hex) {
    const Decryptor decryptor(load_private_key(private_key_file));
    const std::string cipher = code_text(cipher_hex, Codec::hex_decode);
    SeededPool rng;
    std::string message;
    CryptoPP::StringSource(
        bytes(cipher), cipher.size(), true,
        new CryptoPP::PK_DecryptorFilter(rng, decryptor, new CryptoPP::StringSink(message)));
    return message;
}

void rsa_encrypt_file(const char* public_key_file, std::string_view seed, const char* input,
                      const char* output) {
    // The read below asks for 215 bytes with a 2048-bit key, whose limit is 214. The max with 0
    // keeps a negative limit from becoming an enormous size_t; nothing is read then, and encrypt
    // still refuses the empty message.
    const Encryptor encryptor(load_public_key(public_key_file));
    // One byte beyond the limit is enough to refuse a long file.
    const std::string message = read_start(input, static_cast<std::size_t>(std::max<std::ptrdiff_t>(
                                                      max_message_length(encryptor) + 1, 0)));
    // Encryption comes before the output is opened, so a refused message does not truncate an
    // existing output file.
    const std::string cipher = encrypt(encryptor, seed, message);
    check_output(input, output);
    CryptoPP::StringSource(bytes(cipher), cipher.size(), true,
                           new_coder(Codec::hex_encode, new CryptoPP::FileSink(output, true)));
}

void rsa_decrypt_file(const char* private_key_file, const char* input, const char* output) {
    const Decryptor decryptor(load_private_key(private_key_file));
    SeededPool rng;
    // Data runs from the hex decoder through the decryptor to the sink. The filter keeps
    // references to rng and decryptor, so both must outlive this call.
    file_to_file(input, output, [&](auto* sink) {
        return new_coder(Codec::hex_decode, new CryptoPP::PK_DecryptorFilter(rng, decryptor, sink));
    });
}

void rsa_sign_file(const char* private_key_file, const char* message_file,
                   const char* signature_file) {
    const Signer signer(load_private_key(private_key_file));
    SeededPool rng;
    // The signer filter hashes the message as it passes and emits only the signature when the
    // message ends, which then goes through the hex encoder.
    file_to_file(message_file, signature_file, [&](auto* sink) {
        return new CryptoPP::SignerFilter(rng, signer, new_coder(Codec::hex_encode, sink));
    });
}

bool rsa_verify_file(const char* public_key_file, const char* message_file,
                     const char* signature_file) {
    const Verifier verifier(load_public_key(public_key_file));
    const std::string signature = code_text(read_file(signature_file), Codec::hex_decode);
    // The filter below takes exactly SignatureLength() bytes as the signature. A shorter one would
    // swallow the first message bytes, and the surplus of a longer one would be hashed as message.
    // A 2048-bit key needs 256 bytes, that is 512 hex digits.
    if (signature.size() != verifier.SignatureLength()) return false;

    CryptoPP::byte valid = 0;
    // PUT_RESULT without a throw flag makes a mismatch write 0 into `valid` instead of raising an
    // exception.
    CryptoPP::SignatureVerificationFilter filter(
        verifier, new CryptoPP::ArraySink(&valid, sizeof valid),
        CryptoPP::SignatureVerificationFilter::SIGNATURE_AT_BEGIN |
            CryptoPP::SignatureVerificationFilter::PUT_RESULT);
    // The signature must go in before the message because of SIGNATURE_AT_BEGIN. Put sends no end
    // signal, so the filter goes on waiting for message bytes.
    filter.Put(bytes(signature), signature.size());
    CryptoPP::FileSource source = open_input(message_file);
    // A Redirector forwards to the filter without owning it, which is needed since the filter is
    // on the stack. It also forwards the end signal from PumpAll, and that triggers the check that
    // sets `valid`.
    source.Detach(new CryptoPP::Redirector(filter));
    source.PumpAll();
    return valid != 0;
}

}  // namespace kvcrypto
