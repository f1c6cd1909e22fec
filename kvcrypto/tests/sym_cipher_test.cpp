/*
 * Checks the symmetric cipher exports for the listed algorithm codes against fixed cipher texts,
 * openssl and a Python library, then against each other by round trips. The helper call() runs an
 * export that must succeed and returns its text, so most tests are plain comparisons of strings.
 * Keys and texts go in as C strings, and results come back through an Out, which also shows
 * whether a failed call left the caller's pointer alone. The table of failures switches the
 * verbose flag on to compare printed messages and switches it off again afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "c_result.h"
#include "fixtures.h"
#include "kvcrypto.h"

namespace {

using kvtest::Out;

// The codes that the loops run through. A new algorithm has to be added here and to the expected
// groups in OnlyTheAliasPairsShareACipher.
const int kCodes[] = {3001, 3011, 3021, 3022, 3023, 3031, 3041, 3051, 3061, 3071, 3091, 3101, 3111};
const char kKey[] = "kkkkkkkkkkkkkkkk";
const char kShortKey[] = "fifteen chars!!";  // zero-padded to 16 bytes

using CipherExport = int (*)(const char*, const char*, char**, int);

// The result of a call that must succeed.
std::string call(CipherExport fn, const std::string& key, const std::string& text, int code) {
    Out out;
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
    // return a string.
    EXPECT_EQ(fn(key.c_str(), text.c_str(), out.address(), code), 1) << code << " " << text;
    return out.text();
}

std::string hex(const std::string& text) {
    Out out;
    EXPECT_EQ(cryptoHexEncode(text.c_str(), out.address()), 1);
    return out.text();
}

std::string lower(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char above 127 may have.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string without_line_feeds(std::string text) {
    // remove() just moves the kept characters forward; erase() then cuts off the leftover tail.
    text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
    return text;
}

TEST(SymKnownAnswers, HelloWorldUnderSixteenK) {
    // openssl enc -aes-128-ecb and -bf-ecb, pycryptodome ARC2 with an
    // effective key length of 1024 bits.
    const struct {
        // The 11 bytes of the text are padded to 16, one AES block or two blocks of 8, hence 32
        // digits in each row. 3051 and 3101 share a cipher text because they select the same
        // cipher.
        int code;
        const char* cipher;
    } cases[] = {
        {3001, "9B3D2E589CDE7A98FCF42D3C6C6599DB"},
        {3051, "AAA30E74BDF50008A74BEFBDC2F84CBA"},
        {3101, "AAA30E74BDF50008A74BEFBDC2F84CBA"},
        {3021, "AA6269C4FD47EEB9FB1A43660C4938E9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(call(cryptoEncryptSym, kKey, "hello world", c.code), c.cipher) << c.code;
        EXPECT_EQ(call(cryptoDecryptSym, kKey, c.cipher, c.code), "hello world") << c.code;
    }
}

class SymReference : public kvtest::FileFixture {};

TEST_F(SymReference, EqualsIndependentToolsForAShortKeyAndLongerTexts) {
    // 15 characters give 30 digits, and the added 00 makes the full 16 bytes. The tools get the
    // padding spelled out, while the library is given the short text and has to pad it itself.
    const std::string key_hex = hex(kShortKey) + "00";
    // The script takes the key as its argument and the text from standard input. The blank at the
    // end of the string separates it from the key appended below.
    const std::string rc2 =
        "/usr/bin/python3 -c 'import sys;from Cryptodome.Cipher import ARC2;"
        "from Cryptodome.Util.Padding import pad;"
        "c=ARC2.new(bytes.fromhex(sys.argv[1]),ARC2.MODE_ECB,effective_keylen=1024);"
        "sys.stdout.buffer.write(c.encrypt(pad(sys.stdin.buffer.read(),8)))' ";
    // Blowfish belongs to openssl's legacy provider. Once a provider is named explicitly, the
    // default one is no longer loaded by itself, so both are listed.
    const struct {
        int code;
        std::string tool;  // encrypts the standard input to raw bytes
    } tools[] = {
        {3001, "openssl enc -aes-128-ecb -nosalt -K " + key_hex},
        {3051, "openssl enc -bf-ecb -provider legacy -provider default -nosalt -K " + key_hex},
        {3021, rc2 + key_hex},
    };
    std::string every_byte;  // but zero, which would end the text
    // The counter is an int because it has to reach 256 to end the loop, which a char could not.
    for (int b = 1; b < 256; ++b) every_byte += static_cast<char>(b);
    const std::string plain = path("plain.txt");
    // Lengths 0, 16 and 255: padding alone, whole blocks followed by a block of padding, and a
    // single padding byte that fills up to 256.
    for (const std::string& text : {std::string(), std::string("0123456789abcdef"), every_byte}) {
        kvtest::write_file(plain, text);
        for (const auto& t : tools) {
            kvtest::Run ref =
                kvtest::run(t.tool + " < " + kvtest::quoted(plain) + " | basenc --base16 -w0");
            ASSERT_EQ(ref.status, 0) << t.tool;
            EXPECT_EQ(call(cryptoEncryptSym, kShortKey, text, t.code), ref.out)
                << t.code << " " << text.size();
        }
    }
}

TEST_F(SymReference, DecryptedTextEndsAtItsFirstZeroByte) {
    const std::string plain = path("plain.bin");
    kvtest::write_file(plain, std::string("A\0B", 3));
    // openssl does the encrypting because cryptoEncryptSym takes a C string and could not be given
    // the zero byte.
    kvtest::Run ref = kvtest::run("openssl enc -aes-128-ecb -nosalt -K " + hex(kKey) + " < " +
                                  kvtest::quoted(plain) + " | basenc --base16 -w0");
    ASSERT_EQ(ref.status, 0);
    Out out;
    ASSERT_EQ(cryptoDecryptSym(kKey, ref.out.c_str(), out.address(), 3001), 1);
    // The export returns no length, so a caller cannot tell that bytes followed the zero. Binary
    // data does not survive this interface.
    EXPECT_STREQ(out.get(), "A");
}

TEST(SymAllCodes, PaddingKeysFormsAndRoundTrips) {
    const std::string long_text(100, 'L');
    for (int code : kCodes) {
        SCOPED_TRACE(code);
        const std::size_t block = cryptoGetDefSymBlockLength(code);
        const std::string one_block(block, 'b');

        // Padding is always added, so an empty text becomes one block, with two digits for each
        // byte.
        EXPECT_EQ(call(cryptoEncryptSym, kKey, "", code).size(), 2 * block);
        // A text that fills a block gets a second one of padding: 16 bytes become 32, or 64
        // digits, which is 4 * 16.
        const std::string two_blocks = call(cryptoEncryptSym, kKey, one_block, code);
        EXPECT_EQ(two_blocks.size(), 4 * block);
        EXPECT_EQ(call(cryptoDecryptSym, kKey, two_blocks, code), one_block);
        EXPECT_EQ(call(cryptoDecryptSym, kKey, lower(two_blocks), code), one_block);
        // Characters of the key text after the sixteenth are ignored.
        EXPECT_EQ(call(cryptoEncryptSym, std::string(kKey) + "XXXX", one_block, code), two_blocks);

        // A short key text is followed by zero bytes; hex keys likewise, and
        // bytes after the sixteenth do not count.
        const std::string short_key_cipher = call(cryptoEncryptSym, kShortKey, long_text, code);
        // Keys of 15, 16 and 17 bytes. The first is padded with a zero byte, the last loses its
        // FF, so all three are the same key.
        for (const std::string& key_hex :
             {hex(kShortKey), hex(kShortKey) + "00", lower(hex(kShortKey)) + "00FFFF"})
            EXPECT_EQ(call(cryptoDecryptSymBlockChiper, key_hex, short_key_cipher, code), long_text)
                << key_hex;

        // With 16-byte blocks, 100 bytes are padded to 112 and give 152 Base64 characters. The
        // text is thus long enough to show the break after 72 characters as well as the final line
        // feed.
        const std::string base64 = call(cryptoEncryptSym64, kKey, long_text, code);
        EXPECT_EQ(base64.back(), '\n');
        EXPECT_EQ(base64.find('\n'), 72u);
        EXPECT_EQ(call(cryptoDecryptSym64, kKey, base64, code), long_text);
        EXPECT_EQ(call(cryptoDecryptSym64, kKey, without_line_feeds(base64), code), long_text);

        Out key, cipher;
        // This export hands out the key it used as 32 hex digits. That text goes unchanged into
        // the decrypting export, so a caller has to keep both outputs.
        ASSERT_EQ(cryptoEncryptSymBlockChiper(kKey, key.address(), long_text.c_str(),
                                              cipher.address(), code),
                  1);
        EXPECT_EQ(key.text().size(), 32u);
        EXPECT_EQ(key.text().find_first_not_of("0123456789ABCDEF"), std::string::npos);
        EXPECT_EQ(call(cryptoDecryptSymBlockChiper, key.text(), cipher.text(), code), long_text);
    }
}

TEST(SymAllCodes, OnlyTheAliasPairsShareACipher) {
    // Codes that produce the same cipher text end up in one set. Comparing just the sets needs no
    // expected bytes, and it fails both when two ciphers merge and when an alias pair splits: 13
    // codes must give 11 groups.
    std::map<std::string, std::set<int>> codes_by_cipher;
    for (int code : kCodes)
        codes_by_cipher[call(cryptoEncryptSym, kKey, "hello world", code)].insert(code);
    std::set<std::set<int>> groups;
    for (const auto& [cipher, codes] : codes_by_cipher) groups.insert(codes);
    EXPECT_EQ(groups, (std::set<std::set<int>>{{3001},
                                               {3011, 3111},
                                               {3021},
                                               {3022},
                                               {3023},
                                               {3031},
                                               {3041},
                                               {3051, 3101},
                                               {3061},
                                               {3071},
                                               {3091}}));
}

TEST(SymRandomKey, DrawsAFreshKeyForEveryCall) {
    // A repeated key would collapse in the set and leave fewer than four entries.
    std::set<std::string> keys;
    for (int i = 0; i < 4; ++i) {
        Out key, cipher;
        ASSERT_EQ(cryptoEncryptSymBlockChiper(nullptr, key.address(), "x", cipher.address(), 3001),
                  1);
        keys.insert(key.text());
    }
    EXPECT_EQ(keys.size(), 4u);
}

TEST(SymFailures, ReturnTheirCodeAndLeaveTheOutputVariables) {
    const std::string aes = "9B3D2E589CDE7A98FCF42D3C6C6599DB";
    // Shared by the whole table and checked after each case: the call with an unknown code must
    // not store a key before it fails.
    Out key_out;
    // The code is judged before the text: an empty cipher text gives -2 with 3112 but -1 with
    // 3001. Cut to 30 digits, the cipher text is 15 bytes. Read as Base64, its 32 characters are
    // 24 bytes, again no multiple of 16. A wrong key is noticed by the padding alone, which could
    // fit by chance for other inputs, so key and text are fixed.
    const struct {
        const char* what;
        std::function<int(char**)> call;
        int result;
        const char* printed;  // with the verbose flag 1
    } cases[] = {
        {"encrypt, unknown code", [](char** o) { return cryptoEncryptSym(kKey, "x", o, 3081); }, -2,
         "Unknown algorithm type!"},
        {"encrypt64, unknown code", [](char** o) { return cryptoEncryptSym64(kKey, "x", o, 3081); },
         -2, "Unknown algorithm type!"},
        {"decrypt, unknown code",
         [&](char** o) { return cryptoDecryptSym(kKey, aes.c_str(), o, 0); }, -2,
         "Unknown algorithm type!"},
        {"decrypt64, unknown code", [](char** o) { return cryptoDecryptSym64(kKey, "", o, 3112); },
         -2, "Unknown algorithm type!"},
        {"random key, unknown code",
         [&](char** o) {
             return cryptoEncryptSymBlockChiper(kKey, key_out.address(), "x", o, 3081);
         },
         -2, "Unknown algorithm type!"},
        {"hex key, unknown code",
         [&](char** o) { return cryptoDecryptSymBlockChiper("00", aes.c_str(), o, 2001); }, -2,
         "Unknown algorithm type!"},
        {"wrong key",
         [&](char** o) { return cryptoDecryptSym("another key", aes.c_str(), o, 3001); }, -1,
         "StreamTransformationFilter: invalid PKCS #7 block padding found"},
        {"other cipher", [&](char** o) { return cryptoDecryptSym(kKey, aes.c_str(), o, 3011); }, -1,
         "StreamTransformationFilter: invalid PKCS #7 block padding found"},
        {"cipher text cut short",
         [&](char** o) { return cryptoDecryptSym(kKey, aes.substr(0, 30).c_str(), o, 3001); }, -1,
         "StreamTransformationFilter: ciphertext length is not a multiple of block size"},
        {"Base64 of a hex cipher text",
         [&](char** o) { return cryptoDecryptSym64(kKey, aes.c_str(), o, 3001); }, -1,
         "StreamTransformationFilter: ciphertext length is not a multiple of block size"},
        {"no cipher text", [](char** o) { return cryptoDecryptSym(kKey, "", o, 3001); }, -1,
         "StreamTransformationFilter: ciphertext length is not a multiple of block size"},
        {"random key without a key address",
         [](char** o) { return cryptoEncryptSymBlockChiper(kKey, nullptr, "x", o, 3001); }, -1,
         "null address of the output pointer"},
    };
    cryptoSetVerbose(1);
    for (const auto& c : cases) {
        // A new Out for each case, so one call cannot hide what another wrote.
        Out out;
        testing::internal::CaptureStdout();
        EXPECT_EQ(c.call(out.address()), c.result) << c.what;
        // Compares the whole output, so a failure has to print its message exactly once.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string(c.printed) + "\n") << c.what;
        EXPECT_TRUE(out.untouched()) << c.what;
        EXPECT_TRUE(key_out.untouched()) << c.what;
    }
    cryptoSetVerbose(0);
}

TEST(SymFailures, NullAddressesGiveMinusOneAndNullTextsCountAsEmpty) {
    Out key;
    EXPECT_EQ(cryptoEncryptSym(kKey, "x", nullptr, 3001), -1);
    EXPECT_EQ(cryptoDecryptSym64(kKey, "x", nullptr, 3001), -1);
    // The key address is valid here and the cipher address is not; the call must fail without
    // storing a key that belongs to no cipher text.
    EXPECT_EQ(cryptoEncryptSymBlockChiper(kKey, key.address(), "x", nullptr, 3001), -1);
    EXPECT_TRUE(key.untouched());
    Out from_null;
    ASSERT_EQ(cryptoEncryptSym(nullptr, nullptr, from_null.address(), 3001), 1);
    // Compared with empty strings passed explicitly, so null and empty have to agree for key and
    // text alike.
    EXPECT_EQ(from_null.text(), call(cryptoEncryptSym, "", "", 3001));
}

}  // namespace
