// The exports: each runs one operation inside the guard its result codes need.
#include <cstdio>

#include "codecs.h"
#include "digests.h"
#include "guard.h"
#include "gzip_files.h"
#include "kvcrypto.h"
#include "results.h"
#include "symmetric_codes.h"
#include "version.h"

using namespace kvcrypto;

namespace {

// Encoded forms hold no zero byte; decoded texts are cut at their first one.
int code_text_export(const char* text, char** out, Codec codec) {
    // The cut is applied for every codec but matters to the decoders: hex "410042" decodes to the
    // bytes 41 00 42 and is handed over as "A".
    return guard_all([&] {
        hand_over(out, up_to_zero(code_text(text_or_empty(text), codec)));
        return 1;
    });
}

// Unlike the text form, file contents are not cut at a zero byte. A null name throws
// std::invalid_argument further down and so gives -1.
int code_file_export(const char* in, const char* out, Codec codec) {
    return guard_all([&] {
        code_file(in, out, codec);
        return 1;
    });
}

}  // namespace

extern "C" {

// Needs guard_all, because the type lookup throws texts: type 2011 or an unknown one gives -2.
int cryptoGetDigest4String(const char* text, int type, char** out) {
    return guard_all([&] {
        hand_over(out, digest_hex(text_or_empty(text), type));
        return 1;
    });
}

// The file is read first, so an unreadable file combined with an unknown type gives -1, not -2.
int cryptoGetDigest4File(const char* file, int type, char** out) {
    return guard_all([&] {
        hand_over(out, file_digest_hex(file, type));
        return 1;
    });
}

// The length itself is the result, so callers tell failure by the sign: 2001 gives 16, 2011 gives
// -2.
int cryptoGetDigestLength(int type) {
    return guard_all([&] { return digest_length(type); });
}

int cryptoGetDefSymBlockLength(int type) {
    return guard_all([&] { return sym_block_length(type); });
}

int cryptoGetDefSymKeyLength(int type) {
    return guard_all([&] { return sym_key_length(type); });
}

int cryptoHexEncode(const char* text, char** out) {
    return code_text_export(text, out, Codec::hex_encode);
}

int cryptoHexDecode(const char* text, char** out) {
    return code_text_export(text, out, Codec::hex_decode);
}

int cryptoHexEncodeFile(const char* in, const char* out) {
    return code_file_export(in, out, Codec::hex_encode);
}

int cryptoHexDecodeFile(const char* in, const char* out) {
    return code_file_export(in, out, Codec::hex_decode);
}

int cryptoBase64Encode(const char* text, char** out) {
    return code_text_export(text, out, Codec::base64_encode);
}

int cryptoBase64Decode(const char* text, char** out) {
    return code_text_export(text, out, Codec::base64_decode);
}

int cryptoBase64EncodeFile(const char* in, const char* out) {
    return code_file_export(in, out, Codec::base64_encode);
}

int cryptoBase64DecodeFile(const char* in, const char* out) {
    return code_file_export(in, out, Codec::base64_decode);
}

int cryptoGzipFile(const char* in, const char* out, int level) {
    return guard_library([&] {
        gzip_file_checked(in, out, level);
        return 1;
    });
}

int cryptoGunzipFile(const char* in, const char* out) {
    return guard_library([&] {
        gunzip_file(in, out);
        return 1;
    });
}

// Returns 1, not a byte count, and the decompressed bytes are passed to hand_over without a cut at
// zero bytes.
int cryptoGunzipFile2String(const char* in, char** out) {
    return guard_library([&] {
        hand_over(out, gunzip_file_to_memory(in));
        return 1;
    });
}

int cryptoGunzipString(const char* data, int count, char** out) {
    return guard_library([&] {
        hand_over(out, gunzip_memory(data, count));
        return 1;
    });
}

// Expects memory from new[]; null is allowed, as delete[] ignores it. Each text may be released
// once only.
void cryptoDeleteChars(char* text) {
    delete[] text;
}

void cryptoSetVerbose(int flag) {
    set_verbose(flag);
}

// Returns a pointer, so the guards with their int results do not fit. Failure gives null, and the
// message goes to standard error whatever the verbose flag says.
const char* kvcrypto_get_version_(void) {
    try {
        return version_text();
    } catch (...) {
        std::fputs("exception in liblusk_msvc_get_version\n", stderr);
        return nullptr;
    }
}

}  // extern "C"
