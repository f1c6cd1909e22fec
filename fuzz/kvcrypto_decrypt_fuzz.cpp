// Decryption of any text with every symmetric type code, as hex, as Base64
// and through the block-cipher form: it may fail, never crash.
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "kvcrypto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    // The first two bytes choose the type code, the rest is the cipher text.
    const int type = 3001 + (data[0] | data[1] << 8) % 111;
    const std::string cipher(reinterpret_cast<const char*>(data + 2),
                             strnlen(reinterpret_cast<const char*>(data + 2), size - 2));
    const char* key = "00112233445566778899aabbccddeeff";
    using Decrypt = int (*)(const char*, const char*, char**, int);
    for (Decrypt decrypt : {Decrypt(cryptoDecryptSym), Decrypt(cryptoDecryptSym64),
                            Decrypt(cryptoDecryptSymBlockChiper)}) {
        char* out = nullptr;
        decrypt(key, cipher.c_str(), &out, type);
        if (out) cryptoDeleteChars(out);
    }
    return 0;
}
