/*
 * Checks the digest exports by their numeric codes: text against published values, lengths per
 * code, and files against command-line tools. The text tests go through `digest`, which expects
 * result 1 and returns upper-case hex. The two input forms differ in where they end: text stops at
 * its first zero byte, a file is hashed to its end.
 */
#include <gtest/gtest.h>

#include <string>

#include "c_result.h"
#include "fixtures.h"
#include "kvcrypto.h"

namespace {

using kvtest::Out;

// `text` is passed on as a C string, so a vector cannot contain a zero byte. `digest` must be
// upper-case hex, because the comparison is exact.
struct Vector {
    int code;
    const char* text;
    const char* digest;
};

// RFC 1319, 1320, 1321 (MD2, MD4, MD5), FIPS 180 examples and coreutils
// (SHA), the Tiger authors' and NESSIE values (Tiger).
const Vector kVectors[] = {
    {2001, "", "D41D8CD98F00B204E9800998ECF8427E"},
    {2001, "abc", "900150983CD24FB0D6963F7D28E17F72"},
    {2001, "message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
    {2002, "", "31D6CFE0D16AE931B73C59D7E0C089C0"},
    {2002, "abc", "A448017AAF21D8525FC10AE87AA6729D"},
    {2002, "message digest", "D9130A8164549FE818874806E1C7014B"},
    {2003, "", "8350E5A3E24C153DF2275C9F80692773"},
    {2003, "abc", "DA853B0D3F88D99B30283A69E6DED6BB"},
    {2003, "message digest", "AB4F496BFB2A530B219FF33031FE06B0"},
    {2021, "", "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"},
    {2021, "abc", "A9993E364706816ABA3E25717850C26C9CD0D89D"},
    {2021, "message digest", "C12252CEDA8BE8994D5FA0290A47231C1D16AAE3"},
    {2022, "", "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
    {2022, "abc", "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
    {2022, "message digest", "F7846F55CF23E14EEBEAB5B4E1550CAD5B509E3348FBC4EFA3A1413D393CB650"},
    {2023, "",
     "38B060A751AC96384CD9327EB1B1E36A21FDB71114BE07434C0CC7BF63F6E1DA274EDEBFE76F65FBD51AD2F14898B"
     "95B"},
    {2023, "abc",
     "CB00753F45A35E8BB5A03D699AC65007272C32AB0EDED1631A8B605A43FF5BED8086072BA1E7CC2358BAECA134C82"
     "5A7"},
    {2023, "message digest",
     "473ED35167EC1F5D8E550368A3DB39BE54639F828868E9454C239FC8B52E3C61DBD0D8B4DE1390C256DCBB5D5FD99"
     "CD5"},
    {2024, "",
     "CF83E1357EEFB8BDF1542850D66D8007D620E4050B5715DC83F4A921D36CE9CE"
     "47D0D13C5D85F2B0FF8318D2877EEC2F63B931BD47417A81A538327AF927DA3E"},
    {2024, "abc",
     "DDAF35A193617ABACC417349AE20413112E6FA4E89A97EA20A9EEEE64B55D39A"
     "2192992A274FC1A836BA3C23A3FEEBBD454D4423643CE80E2A9AC94FA54CA49F"},
    {2024, "message digest",
     "107DBF389D9E9F71A3A95F6C055B9251BC5268C2BE16D6C13492EA45B0199F33"
     "09E16455AB1E96118E8A905D5597B72038DDB372A89826046DE66687BB420E7C"},
    {2031, "", "3293AC630C13F0245F92BBB1766E16167A4E58492DDE73F3"},
    {2031, "abc", "2AAB1484E8C158F2BFB8C5FF41B57A525129131C957B5F93"},
    {2031, "message digest", "D981F8CB78201A950DCF3048751E441C517FCA1AA55A29F6"},
};

// The codes that yield a digest, the same ones that occur in kVectors. A new code belongs in both
// places and in the length table below.
const int kCodes[] = {2001, 2002, 2003, 2021, 2022, 2023, 2024, 2031};

// EXPECT is used because ASSERT returns without a value and does not compile in a function that
// returns a string. After a failed check the caller's loop goes on with the next code, and `code`
// in the message tells which one failed.
std::string digest(const char* text, int code) {
    Out out;
    EXPECT_EQ(cryptoGetDigest4String(text, code, out.address()), 1) << code;
    return out.text();
}

TEST(Digest4String, GivesThePublishedDigestForEveryCode) {
    for (const Vector& v : kVectors)
        EXPECT_EQ(digest(v.text, v.code), v.digest) << v.code << " \"" << v.text << "\"";
}

TEST(Digest4String, TextEndsAtItsFirstZeroByteAndNullIsEmpty) {
    // The array holds "abc", a zero, "def" and the closing zero, but it is passed as a plain
    // pointer. The library cannot learn its size and must stop after "abc".
    const char with_zero[] = "abc\0def";
    for (int code : kCodes) {
        EXPECT_EQ(digest(nullptr, code), digest("", code)) << code;
        EXPECT_EQ(digest(with_zero, code), digest("abc", code)) << code;
    }
}

TEST(DigestLength, GivesBytesPerCodeAndRefusesOthers) {
    // A positive length is in bytes; -2 marks a refused code. 2011 is refused like the unknown
    // codes although it has a message of its own.
    const struct {
        int code;
        int length;
    } cases[] = {{2001, 16}, {2002, 16}, {2003, 16}, {2021, 20}, {2022, 32}, {2023, 48},
                 {2024, 64}, {2031, 24}, {2011, -2}, {2000, -2}, {0, -2},    {3001, -2}};
    for (const auto& c : cases) {
        EXPECT_EQ(cryptoGetDigestLength(c.code), c.length) << c.code;
        // Refused codes have no digest to measure. For the others the hex text must have two
        // characters per byte: 20 bytes for 2021 give 40 characters.
        if (c.length > 0) {
            EXPECT_EQ(digest("abc", c.code).size(), 2u * c.length) << c.code;
        }
    }
}

// The whole file counts, zero bytes included; checked against tools that do
// not share the library's code.
class Digest4File : public kvtest::FileFixture {};

TEST_F(Digest4File, EqualsIndependentToolsOnTextBinaryAndEmptyFiles) {
    // Guards the test itself: without a zero byte in the input, hashing that stops at the first
    // zero would pass unnoticed.
    ASSERT_NE(kvtest::read_file(binary).find('\0'), std::string::npos);
    // Each command ends in "<", so the file arrives on standard input and its name cannot appear
    // in the output. For OpenSSL, -r puts the digest first, and the default provider is named
    // because loading the legacy one explicitly turns off its automatic loading. 2031 has no tool
    // here and rests on the fixed vectors.
    const struct {
        int code;
        const char* tool;  // prints the lower-case hex digest first
    } tools[] = {
        {2001, "md5sum <"},
        {2002, "openssl dgst -md4 -provider legacy -provider default -r <"},
        {2003,
         "/usr/bin/python3 -c 'import sys;from Cryptodome.Hash import MD2;"
         "print(MD2.new(sys.stdin.buffer.read()).hexdigest())' <"},
        {2021, "sha1sum <"},
        {2022, "sha256sum <"},
        {2023, "sha384sum <"},
        {2024, "sha512sum <"},
    };
    for (const std::string& file : {binary, abc, empty}) {
        for (const auto& t : tools) {
            // For "abc", md5sum prints 900150983cd2... followed by "  -". `cut` keeps the part
            // before the first space and `tr` raises a-f, which gives the form the library
            // returns.
            kvtest::Run ref = kvtest::run(std::string(t.tool) + " " + kvtest::quoted(file) +
                                          " | cut -d' ' -f1 | tr a-f A-F");
            ASSERT_EQ(ref.status, 0) << t.tool;
            Out out;
            ASSERT_EQ(cryptoGetDigest4File(file.c_str(), t.code, out.address()), 1);
            // The line feed is added because the captured tool output still has its line end.
            EXPECT_EQ(out.text() + "\n", ref.out) << t.code << " " << file;
        }
    }
}

}  // namespace
