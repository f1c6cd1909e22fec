// Java natives of the file encodings, gzip, digests, lengths and version.
#include <jni.h>

#include "codecs.h"
#include "digests.h"
#include "gzip_files.h"
#include "jni_support.h"
#include "symmetric_codes.h"
#include "version.h"

using namespace kvcrypto;
using jni::JavaText;

namespace {

// Shared body of the four file-coding natives, which differ only in the codec they pass. Both
// names are converted inside the lambda, so a failure in JavaText falls under the guard as well.
// The JavaText temporaries live until the full expression ends, so both c_str() pointers outlast
// the code_file call.
void code_file_native(JNIEnv* env, jstring in, jstring out, Codec codec) {
    jni::guard_void(
        env, [&] { code_file(JavaText(env, in).c_str(), JavaText(env, out).c_str(), codec); });
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_tarvo_crypto_KVCrypto_base64decode(JNIEnv* env, jclass, jstring in,
                                                               jstring out) {
    code_file_native(env, in, out, Codec::base64_decode);
}

JNIEXPORT void JNICALL Java_tarvo_crypto_KVCrypto_base64encode(JNIEnv* env, jclass, jstring in,
                                                               jstring out) {
    code_file_native(env, in, out, Codec::base64_encode);
}

JNIEXPORT void JNICALL Java_tarvo_crypto_KVCrypto_hexdecode(JNIEnv* env, jclass, jstring in,
                                                            jstring out) {
    code_file_native(env, in, out, Codec::hex_decode);
}

JNIEXPORT void JNICALL Java_tarvo_crypto_KVCrypto_hexencode(JNIEnv* env, jclass, jstring in,
                                                            jstring out) {
    code_file_native(env, in, out, Codec::hex_encode);
}

JNIEXPORT void JNICALL Java_tarvo_crypto_KVCrypto_gzip(JNIEnv* env, jclass, jstring in, jstring out,
                                                       jint level) {
    // The level goes on unchanged; no range is tested at this point.
    jni::guard_void(env, [&] {
        gzip_file_checked(JavaText(env, in).c_str(), JavaText(env, out).c_str(), level);
    });
}

JNIEXPORT void JNICALL Java_tarvo_crypto_KVCrypto_gunzip(JNIEnv* env, jclass, jstring in,
                                                         jstring out) {
    jni::guard_void(env,
                    [&] { gunzip_file(JavaText(env, in).c_str(), JavaText(env, out).c_str()); });
}

// The part after the double underscore is the JNI signature suffix, which tells the two overloads
// apart: int then String here, String then int below. This order digests the characters of the
// text itself. Changing the parameters on the Java side requires a matching suffix.
JNIEXPORT jstring JNICALL Java_tarvo_crypto_KVCrypto_getMsgDigest__ILjava_lang_String_2(
    JNIEnv* env, jclass, jint type, jstring text) {
    return jni::guard(env, jstring{},
                      [&] { return jni::new_string(env, digest_hex(JavaText(env, text), type)); });
}

// In this order the string is a path, and the digest covers the contents of that file.
JNIEXPORT jstring JNICALL Java_tarvo_crypto_KVCrypto_getMsgDigest__Ljava_lang_String_2I(
    JNIEnv* env, jclass, jstring file, jint type) {
    return jni::guard(env, jstring{}, [&] {
        return jni::new_string(env, file_digest_hex(JavaText(env, file).c_str(), type));
    });
}

JNIEXPORT jint JNICALL Java_tarvo_crypto_KVCrypto_getDigestSize(JNIEnv* env, jclass, jint type) {
    return jni::guard(env, jint{-1}, [&] { return digest_length(type); });
}

JNIEXPORT jint JNICALL Java_tarvo_crypto_KVCrypto_getDefaultSymKeyLength(JNIEnv* env, jclass,
                                                                         jint type) {
    // -1 is the guard's fallback and cannot be mistaken for a length: sym_key_length either
    // returns 16 or throws for an unknown code.
    return jni::guard(env, jint{-1}, [&] { return sym_key_length(type); });
}

JNIEXPORT jint JNICALL Java_tarvo_crypto_KVCrypto_getVersion(JNIEnv* env, jclass) {
    // The fallback equals the value version_number gives when the marker is absent, so Java sees
    // one number for both cases.
    return jni::guard(env, jint{-1000}, [] { return version_number(version_text()); });
}

}  // extern "C"
