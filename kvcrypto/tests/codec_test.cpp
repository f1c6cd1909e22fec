/*
 * Checks the C exports for hex and Base64, first on text and then on files. The text cases go
 * through `call`, which expects result 1 and returns the output as a string, so null and empty
 * input compare like other input. Text results end at the first zero byte, while the file cases
 * read the output back with its full length and so can check zero bytes too. The file cases take
 * their inputs from FileFixture and use coreutils as the reference for the encoded form.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "c_result.h"
#include "fixtures.h"
#include "kvcrypto.h"

namespace {

using kvtest::Out;

using TextExport = int (*)(const char*, char**);

std::string call(TextExport fn, const char* text) {
    Out out;
    EXPECT_EQ(fn(text, out.address()), 1);
    return out.text();
}

TEST(HexText, EncodesUpperCaseWithoutSeparators) {
    EXPECT_EQ(call(cryptoHexEncode, "\x01\xAB"), "01AB");
    // The zero inside the literal ends the C string, so only the bytes 61 62 63 are encoded and
    // "def" is never seen.
    EXPECT_EQ(call(cryptoHexEncode, "abc\0def"), "616263");
    EXPECT_EQ(call(cryptoHexEncode, ""), "");
    EXPECT_EQ(call(cryptoHexEncode, nullptr), "");
}

TEST(HexText, DecodingSkipsForeignCharactersAndALoneLastDigit) {
    // In "0\n1:a-B" the digits left after skipping are 0, 1, a and B, which pair up as 01 AB. In
    // "01AB5" the last 5 has no partner and yields no byte.
    for (const char* hex : {"01AB", "01ab", "01 AB", "01AB5", "0\n1:a-B"})
        EXPECT_EQ(call(cryptoHexDecode, hex), "\x01\xAB") << hex;
    EXPECT_EQ(call(cryptoHexDecode, nullptr), "");
}

TEST(HexText, DecodedTextEndsAtItsFirstZeroByte) {
    Out out;
    ASSERT_EQ(cryptoHexDecode("41004142", out.address()), 1);
    EXPECT_STREQ(out.get(), "A");
}

TEST(Base64Text, EveryLineHoldsAtMost72CharactersAndEndsInALineFeed) {
    // 72 characters are 18 groups of four, and each group carries 3 bytes, hence 18 * 3 = 54.
    std::string line;  // 54 bytes "x" fill one line exactly
    for (int i = 0; i < 18; ++i) line += "eHh4";
    EXPECT_EQ(call(cryptoBase64Encode, ""), "\n");
    EXPECT_EQ(call(cryptoBase64Encode, nullptr), "\n");
    EXPECT_EQ(call(cryptoBase64Encode, "abc"), "YWJj\n");
    EXPECT_EQ(call(cryptoBase64Encode, std::string(54, 'x').c_str()), line + "\n");
    // The 55th byte does not fit the full line and starts a second one, padded to "eA==".
    EXPECT_EQ(call(cryptoBase64Encode, std::string(55, 'x').c_str()), line + "\neA==\n");
}

TEST(Base64Text, DecodesItsOwnOutputAndSkipsForeignCharacters) {
    std::string every_byte;  // all but zero, so that the whole alphabet occurs
    for (int b = 1; b < 256; ++b) every_byte += static_cast<char>(b);
    std::string encoded = call(cryptoBase64Encode, every_byte.c_str());
    // 255 bytes make 85 groups, or 340 characters: four lines of 72 and one of 52. The line feeds
    // therefore also test that decoding skips them.
    ASSERT_EQ(std::count(encoded.begin(), encoded.end(), '\n'), 5);
    EXPECT_EQ(call(cryptoBase64Decode, encoded.c_str()), every_byte);
    EXPECT_EQ(call(cryptoBase64Decode, "YW\r\n Jj"), "abc");
    EXPECT_EQ(call(cryptoBase64Decode, "QQBBQg=="), "A");  // A, zero, A, B
}

class CodecFiles : public kvtest::FileFixture {};

TEST_F(CodecFiles, EncodedFilesEqualCoreutilsAndDecodeBackToEveryByte) {
    // The tool options fix the layout: -w0 keeps the hex on one line without a line end, and -w 72
    // matches the line length of the library.
    const struct {
        const char* name;
        int (*encode)(const char*, const char*);
        int (*decode)(const char*, const char*);
        const char* tool;
    } codecs[] = {
        {"hex", cryptoHexEncodeFile, cryptoHexDecodeFile, "basenc --base16 -w0"},
        {"base64", cryptoBase64EncodeFile, cryptoBase64DecodeFile, "base64 -w 72"},
    };
    // Both codecs write to the same two paths, so the second round also shows that an existing
    // output is replaced completely.
    const std::string encoded = path("encoded.txt");
    const std::string decoded = path("decoded.bin");
    for (const auto& c : codecs) {
        ASSERT_EQ(c.encode(binary.c_str(), encoded.c_str()), 1) << c.name;
        kvtest::Run ref = kvtest::run(std::string(c.tool) + " " + kvtest::quoted(binary));
        ASSERT_EQ(ref.status, 0);
        EXPECT_EQ(kvtest::read_file(encoded), ref.out) << c.name;
        ASSERT_EQ(c.decode(encoded.c_str(), decoded.c_str()), 1) << c.name;
        EXPECT_EQ(kvtest::read_file(decoded), kvtest::read_file(binary)) << c.name;
    }
}

TEST_F(CodecFiles, EmptyFileGivesNoHexAndOneLineFeedOfBase64) {
    // Coreutils prints nothing for an empty input in Base64, so this case has its own expected
    // value instead of a tool to compare with.
    const std::string out = path("out.txt");
    ASSERT_EQ(cryptoHexEncodeFile(empty.c_str(), out.c_str()), 1);
    EXPECT_EQ(kvtest::read_file(out), "");
    ASSERT_EQ(cryptoBase64EncodeFile(empty.c_str(), out.c_str()), 1);
    EXPECT_EQ(kvtest::read_file(out), "\n");
}

TEST_F(CodecFiles, DecodedFileKeepsZeroBytes) {
    const std::string hex = path("hex.txt");
    const std::string out = path("out.bin");
    kvtest::write_file(hex, "41004142");
    ASSERT_EQ(cryptoHexDecodeFile(hex.c_str(), out.c_str()), 1);
    // The length 4 is needed because a string built from the literal alone would stop at the zero
    // byte and hold just "A".
    EXPECT_EQ(kvtest::read_file(out), std::string("A\0AB", 4));
}

}  // namespace
