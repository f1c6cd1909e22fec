/* Cryptography and encoding library: digests, hex, Base64, gzip and block
 * ciphers of texts and files behind a flat C interface.
 *
 * Results: 1 for success, -1 for a failure inside the library (unreadable
 * file, corrupt data, bad argument), -2 for an unknown or unsupported type
 * code; the length queries return the length instead of 1. A failed call
 * stores nothing through its output pointer. Every returned text is a new
 * zero-terminated array that belongs to the caller until it is handed back
 * to cryptoDeleteChars. Input texts end at their first zero byte; a null
 * input text counts as the empty text. Files are read and written as bytes. */
#ifndef KVCRYPTO_H
#define KVCRYPTO_H

#ifdef __cplusplus
extern "C" {
#endif

#define KVCRYPTO_API __attribute__((visibility("default")))

/* Digest type codes: 2001 MD5, 2002 MD4, 2003 MD2, 2021 SHA-1, 2022 SHA-256,
 * 2023 SHA-384, 2024 SHA-512, 2031 Tiger (2011, Panama, is refused). Digests
 * come back as upper-case hex, two characters per digest byte. */
KVCRYPTO_API int cryptoGetDigest4String(const char* text, int type, char** out);
/* Digest of the whole content of a file, zero bytes included. */
KVCRYPTO_API int cryptoGetDigest4File(const char* file, int type, char** out);
/* Digest length in bytes. */
KVCRYPTO_API int cryptoGetDigestLength(int type);

/* Symmetric type codes 3001 to 3111: block and key length in bytes. */
KVCRYPTO_API int cryptoGetDefSymBlockLength(int type);
KVCRYPTO_API int cryptoGetDefSymKeyLength(int type);

/* Block ciphers by symmetric type code: 3001 Rijndael (AES), 3011 and 3111
 * Twofish, 3021 RC2, 3022 RC5, 3023 RC6, 3031 MARS, 3041 Serpent, 3051 and
 * 3101 Blowfish, 3061 TEA, 3071 SAFER-K, 3091 Square. ECB mode without an
 * initialisation vector, PKCS #7 padding, 16-byte keys: the first 16 bytes of
 * the key text, zero-padded. Cipher texts carry no integrity check: a wrong
 * key can, rarely, give wrong plain text with result 1. Decrypted texts end at
 * their first zero byte. */
KVCRYPTO_API int cryptoEncryptSym(const char* key, const char* plain, char** out, int type);
KVCRYPTO_API int cryptoDecryptSym(const char* key, const char* cipher, char** out, int type);
/* The same with Base64 cipher texts (lines of 72 characters, each ended by a
 * line feed). */
KVCRYPTO_API int cryptoEncryptSym64(const char* key, const char* plain, char** out, int type);
KVCRYPTO_API int cryptoDecryptSym64(const char* key, const char* cipher, char** out, int type);
/* Encrypts under 16 fresh random bytes (`key` is not used) and returns them as
 * 32 hex digits through key_out, the hex cipher text through cipher_out. */
KVCRYPTO_API int cryptoEncryptSymBlockChiper(const char* key, char** key_out, const char* plain,
                                             char** cipher_out, int type);
/* Decrypts with the first 16 bytes of a hex key, zero-padded. */
KVCRYPTO_API int cryptoDecryptSymBlockChiper(const char* key_hex, const char* cipher, char** out,
                                             int type);

/* Hex: upper-case digits, no separators. Decoding skips every character that
 * is no hex digit and drops a lone digit at the end; decoded texts end at
 * their first zero byte, decoded files keep every byte. */
KVCRYPTO_API int cryptoHexEncode(const char* text, char** out);
KVCRYPTO_API int cryptoHexDecode(const char* text, char** out);
KVCRYPTO_API int cryptoHexEncodeFile(const char* in, const char* out);
KVCRYPTO_API int cryptoHexDecodeFile(const char* in, const char* out);

/* Base64: lines of at most 72 characters, each ended by a line feed. Decoding
 * skips characters outside the alphabet; decoded texts end at their first
 * zero byte. */
KVCRYPTO_API int cryptoBase64Encode(const char* text, char** out);
KVCRYPTO_API int cryptoBase64Decode(const char* text, char** out);
KVCRYPTO_API int cryptoBase64EncodeFile(const char* in, const char* out);
KVCRYPTO_API int cryptoBase64DecodeFile(const char* in, const char* out);

/* File operations open their input before they create the output, and refuse
 * an output that is the input file itself. */

/* gzip with deflate level 0 to 9; the written stream is decompressed again
 * and compared with the input before the call succeeds. */
KVCRYPTO_API int cryptoGzipFile(const char* in, const char* out, int level);
KVCRYPTO_API int cryptoGunzipFile(const char* in, const char* out);
/* Decompressed data, zero bytes included, followed by one more zero byte. */
KVCRYPTO_API int cryptoGunzipFile2String(const char* in, char** out);
KVCRYPTO_API int cryptoGunzipString(const char* data, int count, char** out);

/* Releases an array returned by this library; null is ignored. */
KVCRYPTO_API void cryptoDeleteChars(char* text);
/* Failure messages go to the standard output only while the flag is 1. */
KVCRYPTO_API void cryptoSetVerbose(int flag);
/* Static version text, "Revision: #2 " then build date and time; not freed. */
KVCRYPTO_API const char* kvcrypto_get_version_(void);

#ifdef __cplusplus
}
#endif

#endif
