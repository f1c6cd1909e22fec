// The block-cipher exports.
#include "block_ciphers.h"
#include "guard.h"
#include "kvcrypto.h"
#include "results.h"

using namespace kvcrypto;

namespace {

// Both encrypting exports run through here and differ in `form` alone. The cipher text is handed
// over uncut, since neither hex nor Base64 holds a zero byte. If encrypt_sym throws, hand_over is
// not reached and guard_all turns the failure into -1 or -2.
int encrypt_export(const char* key, const char* plain, char** out, int type, CipherForm form) {
    return guard_all([&] {
        hand_over(out, encrypt_sym(text_or_empty(key), text_or_empty(plain), type, form));
        return 1;
    });
}

// Decrypted texts end at their first zero byte.
int decrypt_export(const char* key, const char* cipher, char** out, int type, CipherForm form) {
    return guard_all([&] {
        // The cut comes before the hand-over, so a decrypted "ab\0cd" is delivered as "ab".
        hand_over(out,
                  up_to_zero(decrypt_sym(text_or_empty(key), text_or_empty(cipher), type, form)));
        return 1;
    });
}

}  // namespace

extern "C" {

int cryptoEncryptSym(const char* key, const char* plain, char** out, int type) {
    return encrypt_export(key, plain, out, type, CipherForm::hex);
}

int cryptoEncryptSym64(const char* key, const char* plain, char** out, int type) {
    return encrypt_export(key, plain, out, type, CipherForm::base64);
}

int cryptoDecryptSym(const char* key, const char* cipher, char** out, int type) {
    return decrypt_export(key, cipher, out, type, CipherForm::hex);
}

int cryptoDecryptSym64(const char* key, const char* cipher, char** out, int type) {
    return decrypt_export(key, cipher, out, type, CipherForm::base64);
}

// Success delivers two texts, the cipher text and the drawn key in hex; without that key the
// caller cannot decrypt again.
int cryptoEncryptSymBlockChiper(const char* /*key: a fresh one is drawn*/, char** key_out,
                                const char* plain, char** cipher_out, int type) {
    return guard_all([&] {
        RandomKeyCipher result = encrypt_sym_random_key(text_or_empty(plain), type);
        // Cipher text first, then key: the reverse of this export's own parameter order.
        hand_over_pair(cipher_out, result.cipher_hex, key_out, result.key_hex);
        return 1;
    });
}

// Takes the key as hex digits, the form in which cryptoEncryptSymBlockChiper gives it out, not as
// plain text like cryptoDecryptSym.
int cryptoDecryptSymBlockChiper(const char* key_hex, const char* cipher, char** out, int type) {
    return guard_all([&] {
        hand_over(out, up_to_zero(decrypt_sym_hex_key(text_or_empty(key_hex), text_or_empty(cipher),
                                                      type)));
        return 1;
    });
}

}  // extern "C"
