// Hex and Base64 decoding of any text; what decodes is encoded and decoded
// again to the same bytes.
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "kvcrypto.h"

namespace {

using Code = int (*)(const char*, char**);

// Copies the library's buffer before freeing it. The result is taken as a C string, so decoded
// bytes end at their first NUL.
std::string coded(Code code, const std::string& text, bool& ok) {
    char* out = nullptr;
    ok = code(text.c_str(), &out) == 1 && out;
    std::string result = ok ? std::string(out) : "";
    if (out) cryptoDeleteChars(out);
    return result;
}

// Compares decoded bytes rather than texts, since different texts may decode to the same bytes.
// Text that does not decode is skipped.
void round_trip(Code decode, Code encode, const std::string& text) {
    bool ok = false;
    const std::string bytes = coded(decode, text, ok);
    if (!ok) return;
    const std::string again = coded(encode, bytes, ok);
    fuzzing::require(ok);
    // The call sets ok before && reads it.
    fuzzing::require(coded(decode, again, ok) == bytes && ok);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The input has no terminating NUL, so strnlen bounds the search by size.
    const std::string text(reinterpret_cast<const char*>(data),
                           strnlen(reinterpret_cast<const char*>(data), size));
    round_trip(cryptoHexDecode, cryptoHexEncode, text);
    round_trip(cryptoBase64Decode, cryptoBase64Encode, text);
    return 0;
}
