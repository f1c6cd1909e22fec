// Java natives of the block ciphers, passphrase encryption and RSA.
#include <jni.h>

#include "block_ciphers.h"
#include "jni_support.h"
#include "passphrase.h"
#include "rsa.h"
#include "rsa_keys.h"

using namespace kvcrypto;
using jni::JavaText;

namespace {

// Shared by the hex and Base64 natives. Each JavaText deletes the local reference of the argument
// it wraps, so wrap an argument once and do not use its jstring afterwards.
jstring encrypt_native(JNIEnv* env, jstring key, jstring plain, jint type, CipherForm form) {
    // The null `jstring{}` serves as failure value and also fixes the guard's result type.
    return jni::guard(env, jstring{}, [&] {
        // The JavaText temporaries live until the end of the full expression, so the views into
        // them stay valid while encrypt_sym runs.
        return jni::new_string(env,
                               encrypt_sym(JavaText(env, key), JavaText(env, plain), type, form));
    });
}

// The decrypted bytes pass through new_string, which reads modified UTF-8 and stops at the first
// zero byte: "ab\0\0" reaches Java as "ab". That is why no separate cut is made here, as the C
// exports do.
jstring decrypt_native(JNIEnv* env, jstring key, jstring cipher, jint type, CipherForm form) {
    return jni::guard(env, jstring{}, [&] {
        return jni::new_string(env,
                               decrypt_sym(JavaText(env, key), JavaText(env, cipher), type, form));
    });
}

// {key, cipher text}; null with an exception pending when the virtual machine
// cannot make the array.
jobjectArray new_key_and_cipher(JNIEnv* env, const RandomKeyCipher& result) {
    jclass string_class = env->FindClass("java/lang/String");
    if (!string_class) return nullptr;
    jobjectArray array = env->NewObjectArray(2, string_class, nullptr);
    env->DeleteLocalRef(string_class);
    if (!array) return nullptr;
    // Java callers rely on this order: element 0 is the key in hex, element 1 the cipher text in
    // hex.
    const std::string* parts[] = {&result.key_hex, &result.cipher_hex};
    for (jsize i = 0; i < 2; ++i) {
        jstring part = jni::new_string(env, *parts[i]);
        // An exception is pending, so no further object is made. The half-filled array is dropped;
        // its local reference ends when the native returns to Java.
        if (!part) return nullptr;
        env->SetObjectArrayElement(array, i, part);
        env->DeleteLocalRef(part);
    }
    return array;
}

}  // namespace

extern "C" {

// JNI finds this function by its name, built from tarvo.crypto.KVCrypto and the method, so the
// spelling must match the Java declaration. Renaming one side alone makes the call fail with
// UnsatisfiedLinkError. The same holds for the other natives below.
JNIEXPORT jstring JNICALL Java_tarvo_crypto_KVCrypto_encrypSymBlockChiper(JNIEnv* env, jclass,
                                                                          jstring key,
                                                                          jstring plain,
                                                                          jint type) {
    return encrypt_native(env, key, plain, type, CipherForm::hex);
}

// The counterpart is decrypSymBlockChiper64, which expects the same Base64 form; key and type have
// to match as well.
JNIEXPORT jstring JNICALL Java_tarvo_crypto_KVCrypto_encrypSymBlockChiper64(JNIEnv* env, jclass,
                                                                            jstring key,
                                                                            jstring plain,
                                                                            jint type) {
    return encrypt_native(env, key, plain, type, CipherForm::base64);
}

// The key argument is not used, so it is not read: a fresh key is drawn.
JNIEXPORT jobjectArray JNICALL Java_tarvo_crypto_KVCrypto_encrypSymBlockChiperOld(JNIEnv* env,
                                                                                  jclass, jstring,
                                                                                  jstring plain,
                                                                                  jint type) {
    // `plain` is converted before encrypt_sym_random_key starts, so a null one raises its
    // NullPointerException before any key is drawn.
    return jni::guard(env, jobjectArray{}, [&] {
        return new_key_and_cipher(env, encrypt_sym_random_key(JavaText(env, plain), type));
    });
}

JNIEXPORT jstring JNICALL Java_tarvo_crypto_KVCrypto_decrypSymBlockChiper(JNIEnv* env, jclass,
                                                                          jstring key,
                                                                          jstring cipher,
                                                                          jint type) {
    return decrypt_native(env, key, cipher, type, CipherForm::hex);
}

JNIEXPORT jstring JNICALL Java_tarvo_crypto_KVCrypto_decrypSymBlockChiper64(JNIEnv* env, jclass,
                                                                            jstring key,
                                                                            jstring cipher,
                                                                            jint type) {
    return decrypt_native(env, key, cipher, type, CipherForm::base64);
}

// `key_hex` and `cipher` are elements 0 and 1 of the array from encrypSymBlockChiperOld. The key
// is given as hex digits here, not as text as in decrypSymBlockChiper.
JNIEXPORT jstring JNICALL Java_tarvo_crypto_KVCrypto_decrypSymBlockChiperOld(JNIEnv* env, jclass,
                                                                             jstring key_hex,
                                                                             jstring cipher,
                                                                             jint type) {
    return jni::guard(env, jstring{}, [&] {
        return jni::new_string(
            env, decrypt_sym_hex_key(JavaText(env, key_hex), JavaText(env, cipher), type));
    });
}

// The text comes first and the passphrase second, the reverse of the block-cipher natives above.
// Both are wrapped in the same type, so a swap would compile unnoticed.
JNIEXPORT jstring JNICALL Java_tarvo_crypto_KVCrypto_encryptString(JNIEnv* env, jclass,
                                                                   jstring plain,
                                                                   jstring passphrase) {
    return jni::guard(env, jstring{}, [&] {
        return jni::new_string(env,
                               encrypt_string(JavaText(env, plain), JavaText(env, passphrase)));
    });
}

JNIEXPORT jstring JNICALL Java_tarvo_crypto_KVCrypto_decryptString(JNIEnv* env, jclass, jstring hex,
                                                                   jstring passphrase) {
    return jni::guard(env, jstring{}, [&] {
        return jni::new_string(env, decrypt_string(JavaText(env, hex), JavaText(env, passphrase)));
    });
}

// With no result to return, a pending exception is the one sign of failure that Java gets.
JNIEXPORT void JNICALL Java_tarvo_crypto_KVCrypto_encryptSym(JNIEnv* env, jclass, jstring in,
                                                             jstring out, jstring passphrase) {
    jni::guard_void(env, [&] {
        // The c_str() pointers belong to temporaries that live until encrypt_file returns. All
        // three arguments are converted before it starts, so a null one stops the work before any
        // file is opened.
        encrypt_file(JavaText(env, in).c_str(), JavaText(env, out).c_str(),
                     JavaText(env, passphrase));
    });
}

JNIEXPORT void JNICALL Java_tarvo_crypto_KVCrypto_decryptSym(JNIEnv* env, jclass, jstring in,
                                                             jstring out, jstring passphrase) {
    jni::guard_void(env, [&] {
        decrypt_file(JavaText(env, in).c_str(), JavaText(env, out).c_str(),
                     JavaText(env, passphrase));
    });
}

JNIEXPORT void JNICALL Java_tarvo_crypto_KVCrypto_generateRSAKey(JNIEnv* env, jclass, jint bits,
                                                                 jstring private_file,
                                                                 jstring public_file,
                                                                 jstring seed) {
    jni::guard_void(env, [&] {
        // Names and seed are converted before the call, so a null argument raises its exception
        // with no key file written.
        generate_rsa_key(bits, JavaText(env, private_file).c_str(),
                         JavaText(env, public_file).c_str(), JavaText(env, seed));
    });
}

// The message is encrypted as its modified UTF-8 bytes. A U+0000 inside it arrives as the two
// bytes C0 80 and therefore does not end the text early.
JNIEXPORT jstring JNICALL Java_tarvo_crypto_KVCrypto_rsaEncryptString(JNIEnv* env, jclass,
                                                                      jstring public_file,
                                                                      jstring seed,
                                                                      jstring message) {
    return jni::guard(env, jstring{}, [&] {
        return jni::new_string(
            env, rsa_encrypt_string(JavaText(env, public_file).c_str(), JavaText(env, seed),
                                    JavaText(env, message)));
    });
}

// new_string reads the decrypted bytes as modified UTF-8 again, which turns C0 80 back into
// U+0000.
JNIEXPORT jstring JNICALL Java_tarvo_crypto_KVCrypto_rsaDecryptString(JNIEnv* env, jclass,
                                                                      jstring private_file,
                                                                      jstring cipher) {
    return jni::guard(env, jstring{}, [&] {
        return jni::new_string(
            env, rsa_decrypt_string(JavaText(env, private_file).c_str(), JavaText(env, cipher)));
    });
}

// The seed stands second, ahead of the input and output names. All four arguments are Java
// strings, so no compiler notices a wrong order.
JNIEXPORT void JNICALL Java_tarvo_crypto_KVCrypto_rsaEncryptFile(JNIEnv* env, jclass,
                                                                 jstring public_file, jstring seed,
                                                                 jstring in, jstring out) {
    jni::guard_void(env, [&] {
        rsa_encrypt_file(JavaText(env, public_file).c_str(), JavaText(env, seed),
                         JavaText(env, in).c_str(), JavaText(env, out).c_str());
    });
}

JNIEXPORT void JNICALL Java_tarvo_crypto_KVCrypto_rsaDecryptFile(JNIEnv* env, jclass,
                                                                 jstring private_file, jstring in,
                                                                 jstring out) {
    jni::guard_void(env, [&] {
        rsa_decrypt_file(JavaText(env, private_file).c_str(), JavaText(env, in).c_str(),
                         JavaText(env, out).c_str());
    });
}

JNIEXPORT void JNICALL Java_tarvo_crypto_KVCrypto_rsaSignFile(JNIEnv* env, jclass,
                                                              jstring private_file,
                                                              jstring message_file,
                                                              jstring signature_file) {
    jni::guard_void(env, [&] {
        rsa_sign_file(JavaText(env, private_file).c_str(), JavaText(env, message_file).c_str(),
                      JavaText(env, signature_file).c_str());
    });
}

// False without an exception means that rsa_verify_file returned false. False with a pending
// exception means that the check could not be carried out, for example because of a null name;
// Java then sees the exception, not the value.
JNIEXPORT jboolean JNICALL Java_tarvo_crypto_KVCrypto_rsaVerifyFile(JNIEnv* env, jclass,
                                                                    jstring public_file,
                                                                    jstring message_file,
                                                                    jstring signature_file) {
    // JNI_FALSE is a plain integer macro; the braces make the guard's result type jboolean, in
    // line with what the lambda returns.
    return jni::guard(env, jboolean{JNI_FALSE}, [&] {
        return rsa_verify_file(JavaText(env, public_file).c_str(),
                               JavaText(env, message_file).c_str(),
                               JavaText(env, signature_file).c_str())
                   ? jboolean{JNI_TRUE}
                   : jboolean{JNI_FALSE};
    });
}

}  // extern "C"
