/*
 * Encrypts by running the cipher and then encoding its bytes as hex or Base64; decrypts by
 * decoding first and then running the cipher. Both directions meet in one ECB transform, and the
 * public functions differ mainly in where the key comes from. No state is kept between calls.
 */
#include "block_ciphers.h"

#include <crypto++/filters.h>
#include <crypto++/osrng.h>

#include <algorithm>

#include "codecs.h"

namespace kvcrypto {

namespace {

Codec encoder(CipherForm form) {
    return form == CipherForm::hex ? Codec::hex_encode : Codec::base64_encode;
}

Codec decoder(CipherForm form) {
    return form == CipherForm::hex ? Codec::hex_decode : Codec::base64_decode;
}

std::string transform(int code, Direction direction, const SymKey& key, std::string_view input) {
    std::unique_ptr<CryptoPP::StreamTransformation> mode = new_ecb_mode(code, direction, key);
    std::string output;
    // `true` pumps the whole input inside the constructor, so `output` is complete on the next
    // line. The source owns the filter and the filter its sink, but `mode` is only referenced and
    // must outlive them. With 16-byte blocks, padding turns 16 plain bytes into 32.
    CryptoPP::StringSource(
        reinterpret_cast<const CryptoPP::byte*>(input.data()), input.size(), true,
        new CryptoPP::StreamTransformationFilter(*mode, new CryptoPP::StringSink(output)));
    return output;
}

std::string encrypt(int code, const SymKey& key, std::string_view plain, CipherForm form) {
    return code_text(transform(code, Direction::encrypt, key, plain), encoder(form));
}

std::string decrypt(int code, const SymKey& key, std::string_view cipher, CipherForm form) {
    return transform(code, Direction::decrypt, key, code_text(cipher, decoder(form)));
}

}  // namespace

SymKey key_from_text(std::string_view text) {
    SymKey key{};
    // The smaller size bounds the copy: "abc" fills 3 bytes and leaves 13 zeros, while a 20-byte
    // text loses its last 4.
    std::copy_n(text.begin(), std::min(text.size(), key.size()), key.begin());
    return key;
}

SymKey key_from_hex(std::string_view hex) {
    return key_from_text(code_text(hex, Codec::hex_decode));
}

std::string encrypt_sym(std::string_view key_text, std::string_view plain, int code,
                        CipherForm form) {
    sym_key_length(code);
    return encrypt(code, key_from_text(key_text), plain, form);
}

std::string decrypt_sym(std::string_view key_text, std::string_view cipher, int code,
                        CipherForm form) {
    sym_key_length(code);
    return decrypt(code, key_from_text(key_text), cipher, form);
}

RandomKeyCipher encrypt_sym_random_key(std::string_view plain, int code) {
    sym_key_length(code);
    SymKey key;
    CryptoPP::AutoSeededRandomPool().GenerateBlock(key.data(), key.size());
    std::string cipher = encrypt(code, key, plain, CipherForm::hex);
    // The explicit length keeps zero bytes inside the random key, which a zero-terminated text
    // would cut off.
    return {code_text({reinterpret_cast<const char*>(key.data()), key.size()}, Codec::hex_encode),
            cipher};
}

std::string decrypt_sym_hex_key(std::string_view key_hex, std::string_view cipher_hex, int code) {
    sym_key_length(code);
    return decrypt(code, key_from_hex(key_hex), cipher_hex, CipherForm::hex);
}

}  // namespace kvcrypto
