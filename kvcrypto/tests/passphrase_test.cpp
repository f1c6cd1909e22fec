/*
 * Checks passphrase encryption of strings and files by round trips, by the sizes of the results
 * and by the message of each expected failure. The text form is the hex encoding of the file form,
 * so sizes and offsets found for one carry over to the other by a factor of two. The helper
 * failure() runs a call and returns its message, which lets wrong passphrases, a failed MAC and
 * broken padding be told apart.
 */
#include "passphrase.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fixtures.h"

namespace {

using kvtest::failure;
using kvtest::read_file;
using kvtest::write_file;

const std::string kKeyCheck = "DefaultDecryptor: cannot decrypt message with this passphrase";
const std::string kMacCheck = "DefaultDecryptorWithMAC: MAC check failed";
const std::string kPadding = "StreamTransformationFilter: invalid PKCS #7 block padding found";

TEST(PassphraseText, RoundTripsInTheOldFormat) {
    // Salt, key check, then data and a 20-byte MAC padded to whole 8-byte blocks.
    EXPECT_EQ(kvcrypto::encrypt_string("", "pw").size(), 80u);
    // 5 + 20 = 25 bytes are padded to 32; with 8 of salt and 8 of key check that makes 48 bytes or
    // 96 digits. The empty text gives 20, padded to 24, so 40 bytes or 80 digits.
    EXPECT_EQ(kvcrypto::encrypt_string("hello", "pw").size(), 96u);
    // The length 3 keeps the zero byte and the B, which a plain literal would lose.
    const std::string zero_inside("A\0B", 3);
    for (const std::string& text :
         {std::string(), std::string("hello"), zero_inside, kvtest::lcg_bytes(1000)}) {
        for (const char* passphrase : {"", "pw", "a longer passphrase with blanks"}) {
            const std::string hex = kvcrypto::encrypt_string(text, passphrase);
            EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos);
            EXPECT_EQ(kvcrypto::decrypt_string(hex, passphrase), text) << passphrase;
        }
    }
}

TEST(PassphraseText, WrongPassphraseAndChangedDigitsAreRejected) {
    const std::string hex = kvcrypto::encrypt_string("hello", "right");
    EXPECT_EQ(failure([&] { kvcrypto::decrypt_string(hex, "wrong"); }), kKeyCheck);
    EXPECT_EQ(failure([&] { kvcrypto::decrypt_string(hex, ""); }), kKeyCheck);

    // Digits 0 to 15 are the salt, 16 to 31 the key check, the rest data and MAC. A change at 48
    // leaves the padding in the last block intact, so the MAC alone reveals it.
    const struct {
        std::size_t digit;
        std::set<std::string> rejections;
    } cases[] = {
        {0, {kKeyCheck}},             // salt
        {20, {kKeyCheck}},            // key check
        {48, {kMacCheck}},            // data and MAC
        {95, {kPadding, kMacCheck}},  // last block, its padding nearly always
    };
    for (const auto& c : cases) {
        std::string changed = hex;
        // Stays a hex digit yet always differs from the old one, so the decoder still accepts the
        // text.
        changed[c.digit] = changed[c.digit] == '0' ? '1' : '0';
        EXPECT_EQ(c.rejections.count(failure([&] { kvcrypto::decrypt_string(changed, "right"); })),
                  1u)
            << c.digit;
    }
    // 40 digits are 20 bytes: the 16 of salt and key check, then half a block. Any message will do
    // here.
    EXPECT_NE(failure([&] { kvcrypto::decrypt_string(hex.substr(0, 40), "right"); }), "");
    EXPECT_NE(failure([&] { kvcrypto::decrypt_string("", "right"); }), "");
}

class PassphraseFiles : public kvtest::FileFixture {};

TEST_F(PassphraseFiles, RoundTripEveryByte) {
    const std::string sealed = path("sealed.bin");
    const std::string opened = path("opened.bin");
    for (const std::string& input : {binary, empty}) {
        kvcrypto::encrypt_file(input.c_str(), sealed.c_str(), "secret");
        // The file form is the text form before its hex encoding.
        EXPECT_EQ(read_file(sealed).size() * 2,
                  kvcrypto::encrypt_string(read_file(input), "secret").size());
        kvcrypto::decrypt_file(sealed.c_str(), opened.c_str(), "secret");
        EXPECT_EQ(read_file(opened), read_file(input));
    }
    // sealed now holds the empty input of the last round; the key check needs no data to reject a
    // passphrase.
    EXPECT_EQ(failure([&] { kvcrypto::decrypt_file(sealed.c_str(), opened.c_str(), "wrong"); }),
              kKeyCheck);
}

TEST_F(PassphraseFiles, FailedMacCheckLeavesTheOutputAsFarAsWritten) {
    const std::string sealed = path("sealed.bin");
    const std::string opened = path("opened.bin");
    kvcrypto::encrypt_file(binary.c_str(), sealed.c_str(), "secret");
    std::string data = read_file(sealed);
    data[100] ^= 0x01;  // inside the data, far from the padding at the end
    write_file(sealed, data);
    EXPECT_EQ(failure([&] { kvcrypto::decrypt_file(sealed.c_str(), opened.c_str(), "secret"); }),
              kMacCheck);
    // Plaintext is written while it is decrypted and the MAC is judged at the end. A caller must
    // therefore discard the output file when decrypt_file throws.
    EXPECT_EQ(read_file(opened).size(), read_file(binary).size());
}

}  // namespace
