// RSA key files, OAEP and signatures, checked against openssl as an
// independent writer and reader of the same forms.
#include "rsa.h"

#include <crypto++/filters.h>
#include <crypto++/hex.h>
#include <crypto++/rsa.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "fixtures.h"
#include "rsa_keys.h"

namespace {

using kvtest::failure;
using kvtest::quoted;
using kvtest::read_file;
using kvtest::run;
using kvtest::write_file;

// With SHA-1, OAEP takes 2 * 20 + 2 = 42 bytes of the modulus. A 1024-bit key has 128 bytes, which
// leaves 86 for the message.
const std::string kTooLong = "RSA/OAEP-MGF1(SHA-1): message too long for this public key";
// Sets both the OAEP digest and the mask digest to SHA-1, the pair that the library's own message
// above names. If either differed, neither side could open the other's cipher text.
const std::string kOaepOptions =
    " -pkeyopt rsa_padding_mode:oaep -pkeyopt rsa_oaep_md:sha1 -pkeyopt rsa_mgf1_md:sha1";

unsigned mode_of(const std::string& file) {
    // Zeroed, so that a failed stat yields mode 0 instead of an indeterminate value.
    struct stat st {};
    EXPECT_EQ(stat(file.c_str(), &st), 0) << file;
    // The mask drops the file-type bits: a regular file with 0100600 gives 0600.
    return st.st_mode & 07777;
}

// Two key pairs of 1024 bits with exponent 17: one written by openssl (PEM
// and the hex key files), one by the library.
class RsaKeys : public kvtest::FileFixture {
  protected:
    // The initialisers just choose names in the fixture directory; the files appear in the body,
    // where each command needs the output of the one before.
    RsaKeys()
        : pem(path("openssl.pem")),
          ossl_priv(path("openssl.priv")),
          ossl_pub(path("openssl.pub")),
          priv(path("ours.priv")),
          pub(path("ours.pub")) {
        shell(
            "openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:1024"
            " -pkeyopt rsa_keygen_pubexp:17 -out " +
            quoted(pem) + " 2>/dev/null");
        // An unencrypted PKCS #8 key in DER, as upper-case hex. -w0 keeps it on one line, the same
        // form as the library's own key files.
        shell("openssl pkcs8 -topk8 -nocrypt -in " + quoted(pem) +
              " -outform DER | basenc --base16 -w0 > " + quoted(ossl_priv));
        shell("openssl pkey -in " + quoted(pem) + " -pubout -outform DER | basenc --base16 -w0 > " +
              quoted(ossl_pub));
        // Takes the same size as the openssl pair, so expected lengths hold for both.
        kvcrypto::generate_rsa_key(1024, priv.c_str(), pub.c_str(), "seed");
    }

    // Throws instead of asserting, because it returns a value and is also called from the
    // constructor.
    static std::string shell(const std::string& command) {
        kvtest::Run r = run(command);
        if (r.status != 0) throw std::runtime_error("failed: " + command);
        return r.out;
    }

    // The bytes of a hex file, written to `name`.
    std::string unhex(const std::string& hex_file, const std::string& name) const {
        // openssl reads raw bytes where the library writes hex. Reusing a name overwrites the
        // earlier file, which is fine as long as the command that reads it has finished.
        shell("basenc --base16 -d < " + quoted(hex_file) + " > " + quoted(path(name)));
        // Returning the path lets a call stand inside a command string: the file is complete
        // before shell() starts that command.
        return path(name);
    }

    const std::string pem, ossl_priv, ossl_pub, priv, pub;
};

TEST_F(RsaKeys, GeneratedKeyFilesAreHexDerThatOpensslReads) {
    for (const std::string& file : {priv, pub}) {
        const std::string hex = read_file(file);
        EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos) << file;
    }
    // openssl exits with an error if it cannot parse the DER, and shell() then throws, so the
    // searches below just confirm size and exponent.
    const std::string public_text =
        shell("openssl pkey -pubin -inform DER -noout -text -in " + quoted(unhex(pub, "pub.der")));
    EXPECT_NE(public_text.find("Public-Key: (1024 bit)"), std::string::npos) << public_text;
    EXPECT_NE(public_text.find("Exponent: 17 (0x11)"), std::string::npos) << public_text;
    // -check makes openssl test that the primes and exponents belong together, beyond merely
    // parsing them.
    const std::string private_text = shell("openssl pkey -inform DER -noout -text -check -in " +
                                           quoted(unhex(priv, "priv.der")));
    EXPECT_NE(private_text.find("Key is valid"), std::string::npos) << private_text;
    EXPECT_NE(private_text.find("Private-Key: (1024 bit, 2 primes)"), std::string::npos);
    EXPECT_NE(private_text.find("publicExponent: 17 (0x11)"), std::string::npos);
    EXPECT_EQ(mode_of(priv), 0600u);
}

TEST_F(RsaKeys, ExistingPrivateKeyFileBecomesOwnerOnlyBeforeTheKeyIsWritten) {
    write_file(priv, "an older, longer content that must not stay behind the new key");
    // Starts from a file that others may read, so the 0600 below cannot come from the mode given
    // to a newly created file.
    ASSERT_EQ(chmod(priv.c_str(), 0644), 0);
    kvcrypto::generate_rsa_key(1024, priv.c_str(), pub.c_str(), "");
    EXPECT_EQ(mode_of(priv), 0600u);
    // The old text contains blanks and lower-case letters, so any remainder of it would be found
    // here.
    EXPECT_EQ(read_file(priv).find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_NO_THROW(kvcrypto::load_private_key(priv.c_str()));
}

TEST_F(RsaKeys, TheSameSeedGivesDifferentKeys) {
    const std::string priv2 = path("second.priv");
    const std::string pub2 = path("second.pub");
    // Same size and same seed text as in the constructor: the seed cannot be the sole source of
    // randomness, and a key cannot be recreated from it.
    kvcrypto::generate_rsa_key(1024, priv2.c_str(), pub2.c_str(), "seed");
    EXPECT_NE(read_file(priv2), read_file(priv));
    EXPECT_NE(read_file(pub2), read_file(pub));
}

TEST_F(RsaKeys, SignaturesInteroperateWithOpenssl) {
    const std::string signature = path("message.sig");
    // Ours, checked by openssl, under both key pairs.
    for (const auto& [key_priv, key_pub] : {std::pair{ossl_priv, ossl_pub}, std::pair{priv, pub}}) {
        kvcrypto::rsa_sign_file(key_priv.c_str(), binary.c_str(), signature.c_str());
        // A signature is as long as the modulus: 1024 bits are 128 bytes or 256 hex digits.
        EXPECT_EQ(read_file(signature).size(), 256u);
        // No padding option is passed, so openssl expects PKCS #1 v1.5, here over SHA-1. Both
        // unhex calls run while the string is being built, before openssl starts.
        EXPECT_EQ(
            shell("openssl dgst -sha1 -keyform DER -verify " + quoted(unhex(key_pub, "pub.der")) +
                  " -signature " + quoted(unhex(signature, "sig.bin")) + " " + quoted(binary)),
            "Verified OK\n");
        EXPECT_TRUE(kvcrypto::rsa_verify_file(key_pub.c_str(), binary.c_str(), signature.c_str()));
    }
    // openssl's, checked by us.
    const std::string ossl_sig = path("openssl.sig.bin");
    shell("openssl dgst -sha1 -sign " + quoted(pem) + " -out " + quoted(ossl_sig) + " " +
          quoted(binary));
    // rsa_verify_file reads hex, so the raw signature from openssl is converted first.
    shell("basenc --base16 -w0 < " + quoted(ossl_sig) + " > " + quoted(signature));
    EXPECT_TRUE(kvcrypto::rsa_verify_file(ossl_pub.c_str(), binary.c_str(), signature.c_str()));
    // A valid signature over a different file gives false, not an exception.
    EXPECT_FALSE(kvcrypto::rsa_verify_file(ossl_pub.c_str(), abc.c_str(), signature.c_str()));
}

TEST_F(RsaKeys, OaepInteroperatesWithOpenssl) {
    const std::string message = "a message of some length, up to 86 bytes";
    const std::string cipher = path("cipher.hex");
    // unhex works on files, so the returned hex text is stored first.
    write_file(cipher, kvcrypto::rsa_encrypt_string(ossl_pub.c_str(), "seed", message));
    EXPECT_EQ(shell("openssl pkeyutl -decrypt -inkey " + quoted(pem) + kOaepOptions + " -in " +
                    quoted(unhex(cipher, "cipher.bin"))),
              message);

    write_file(path("message.txt"), message);
    const std::string ossl_cipher = path("openssl.cipher");
    shell("openssl pkeyutl -encrypt -pubin -inkey " + quoted(unhex(ossl_pub, "pub.der")) +
          " -keyform DER" + kOaepOptions + " -in " + quoted(path("message.txt")) +
          " | basenc --base16 -w0 > " + quoted(ossl_cipher));
    EXPECT_EQ(kvcrypto::rsa_decrypt_string(ossl_priv.c_str(), read_file(ossl_cipher)), message);
}

TEST_F(RsaKeys, MessagesUpToTheModulusLessFortyTwoBytesRoundTrip) {
    const std::string sealed = path("sealed.hex");
    const std::string opened = path("opened.bin");
    const std::string input = path("input.bin");
    // The empty message, the shortest real one and the longest that fits, 128 - 42 = 86 bytes.
    for (std::size_t length : {0, 1, 86}) {
        const std::string message = kvtest::lcg_bytes(length);  // zero bytes among them
        const std::string hex = kvcrypto::rsa_encrypt_string(pub.c_str(), "", message);
        // The cipher text has the length of the modulus whatever the message length, even for an
        // empty one.
        EXPECT_EQ(hex.size(), 256u);
        EXPECT_EQ(kvcrypto::rsa_decrypt_string(priv.c_str(), hex), message);
        write_file(input, message);
        kvcrypto::rsa_encrypt_file(pub.c_str(), "seed", input.c_str(), sealed.c_str());
        kvcrypto::rsa_decrypt_file(priv.c_str(), sealed.c_str(), opened.c_str());
        EXPECT_EQ(read_file(opened), message) << length;
    }
    // OAEP mixes in fresh random bytes, so equal key, seed and text still give different results.
    // Cipher texts can therefore not be compared to find equal messages.
    EXPECT_NE(kvcrypto::rsa_encrypt_string(pub.c_str(), "seed", "same"),
              kvcrypto::rsa_encrypt_string(pub.c_str(), "seed", "same"));

    // One byte over the limit of 86.
    const std::string too_long(87, 'x');
    EXPECT_EQ(failure([&] { kvcrypto::rsa_encrypt_string(pub.c_str(), "", too_long); }), kTooLong);
    write_file(input, too_long);
    // A name not used before, so its absence afterwards shows that the length is refused before
    // the output file is created.
    const std::string untouched = path("untouched.hex");
    EXPECT_EQ(failure([&] {
                  kvcrypto::rsa_encrypt_file(pub.c_str(), "", input.c_str(), untouched.c_str());
              }),
              kTooLong);
    EXPECT_FALSE(std::filesystem::exists(untouched));
}

TEST_F(RsaKeys, VerificationIsFalseForSignaturesThatDoNotFit) {
    const std::string signature = path("message.sig");
    kvcrypto::rsa_sign_file(priv.c_str(), binary.c_str(), signature.c_str());
    const std::string valid = read_file(signature);
    const std::string other = path("other.sig");
    std::string flipped = valid;
    // Keeps the length and the hex form, so the signature is rejected by its value and not by its
    // size.
    flipped[10] = flipped[10] == '0' ? '1' : '0';
    // The first three signatures have 254, 258 and 0 digits instead of 256. Their message file
    // does not exist, and the result is still false, so the length is judged before the message is
    // opened.
    const struct {
        const char* what;
        std::string signature;
        std::string message;
    } cases[] = {
        {"one byte short, message missing", valid.substr(2), missing},
        {"one byte more, message missing", valid + "00", missing},
        {"nothing, message missing", "", missing},
        {"another message", valid, abc},
        {"one digit changed", flipped, binary},
    };
    for (const auto& c : cases) {
        write_file(other, c.signature);
        EXPECT_FALSE(kvcrypto::rsa_verify_file(pub.c_str(), c.message.c_str(), other.c_str()))
            << c.what;
    }
    // Separators and lower case are skipped by the hex decoder.
    write_file(other, "\n" + valid + "\n");
    EXPECT_TRUE(kvcrypto::rsa_verify_file(pub.c_str(), binary.c_str(), other.c_str()));
    // With a signature of the right length the message does get opened, and a missing file is then
    // an exception. Callers have to tell this apart from a false result.
    EXPECT_EQ(failure([&] {
                  kvcrypto::rsa_verify_file(pub.c_str(), missing.c_str(), signature.c_str());
              }),
              "FileStore: error opening file for reading: " + missing);
}

TEST_F(RsaKeys, BadKeyFilesCipherTextsAndSizesFailWithTheirMessages) {
    const std::string cipher = kvcrypto::rsa_encrypt_string(pub.c_str(), "", "message");
    std::string changed = cipher;
    // Still a hex digit but a different one, so decoding succeeds and the padding check has to
    // refuse it.
    changed[100] = changed[100] == 'A' ? 'B' : 'A';
    const std::string small = "InvertibleRSAFunction: specified modulus size is too small";
    const std::string out_priv = path("new.priv");
    const std::string out_pub = path("new.pub");
    // The lambdas capture by reference and do not run until the loop below, so the strings
    // declared above must stay unchanged until then.
    const struct {
        const char* what;
        std::function<void()> call;
        std::string message;
    } cases[] = {
        {"private key as public key", [&] { kvcrypto::rsa_encrypt_string(priv.c_str(), "", "x"); },
         "BER decode error"},
        {"public key as private key", [&] { kvcrypto::rsa_decrypt_string(pub.c_str(), cipher); },
         "BER decode error"},
        {"text file as key", [&] { kvcrypto::load_public_key(abc.c_str()); }, "BER decode error"},
        {"missing key file", [&] { kvcrypto::load_private_key(missing.c_str()); },
         "FileStore: error opening file for reading: " + missing},
        {"changed cipher text", [&] { kvcrypto::rsa_decrypt_string(priv.c_str(), changed); },
         "RSA/OAEP-MGF1(SHA-1): invalid ciphertext"},
        {"8 bits", [&] { kvcrypto::generate_rsa_key(8, out_priv.c_str(), out_pub.c_str(), ""); },
         small},
        {"0 bits", [&] { kvcrypto::generate_rsa_key(0, out_priv.c_str(), out_pub.c_str(), ""); },
         small},
        {"-1024 bits",
         [&] { kvcrypto::generate_rsa_key(-1024, out_priv.c_str(), out_pub.c_str(), ""); }, small},
        {"too many bits",
         [&] { kvcrypto::generate_rsa_key(16385, out_priv.c_str(), out_pub.c_str(), ""); },
         "RSA modulus size of 16385 bits exceeds the maximum of 16384"},
        {"one file for both keys",
         [&] { kvcrypto::generate_rsa_key(1024, out_priv.c_str(), out_priv.c_str(), ""); },
         "the public-key file is the private-key file: " + out_priv},
        {"private key in a missing directory",
         [&] { kvcrypto::generate_rsa_key(1024, in_missing_dir.c_str(), out_pub.c_str(), ""); },
         "FileSink: error opening file for writing: " + in_missing_dir},
    };
    for (const auto& c : cases) EXPECT_EQ(failure(c.call), c.message) << c.what;
    // Also covers the missing directory: the private file is opened first, and when that fails the
    // public one is never created.
    EXPECT_FALSE(std::filesystem::exists(out_pub));
    // The key found here comes from the case with one file for both keys, since the bad sizes stop
    // before a key exists. The private key is thus written before the public path is refused, and
    // stays whole.
    EXPECT_NO_THROW(kvcrypto::load_private_key(out_priv.c_str()));  // kept, not overwritten
}

// A key too short for the padding schemes must fail cleanly, not pad out of
// bounds.
TEST_F(RsaKeys, KeyTooShortForThePaddingFailsCleanly) {
    const std::string small_priv = path("small.priv");
    const std::string small_pub = path("small.pub");
    // 256 bits are 32 bytes, less than the 42 that OAEP needs, so even an empty message is too
    // long.
    kvcrypto::generate_rsa_key(256, small_priv.c_str(), small_pub.c_str(), "");
    EXPECT_EQ(failure([&] { kvcrypto::rsa_encrypt_string(small_pub.c_str(), "", ""); }), kTooLong);
    EXPECT_NE(failure([&] { kvcrypto::rsa_decrypt_string(small_priv.c_str(), "0123"); }), "");
    const std::string signature = path("small.sig");
    // A PKCS #1 v1.5 signature with SHA-1 needs 35 bytes for the digest and its prefix plus 11 of
    // padding, 46 in all, against the 32 available.
    EXPECT_NE(failure([&] {
                  kvcrypto::rsa_sign_file(small_priv.c_str(), abc.c_str(), signature.c_str());
              }),
              "");
}

TEST_F(RsaKeys, KeyWhoseNumbersDoNotFitTogetherIsRefused) {
    CryptoPP::RSA::PrivateKey key = kvcrypto::load_private_key(priv.c_str());
    // With the public exponent 17, the product of both exponents is now 34 too large. The number
    // stays odd and encodes as valid DER, so just a check of the numbers against each other can
    // notice.
    key.SetPrivateExponent(key.GetPrivateExponent() + 2);
    std::string hex;
    // The encoder owns the sink and deletes it, while the sink appends to hex by reference; hex is
    // declared first and so outlives both.
    CryptoPP::HexEncoder encoder(new CryptoPP::StringSink(hex));
    key.DEREncode(encoder);
    // Flushes what the encoder may still hold, so hex is complete before it is written.
    encoder.MessageEnd();
    const std::string bad = path("bad.priv");
    write_file(bad, hex);
    EXPECT_EQ(failure([&] { kvcrypto::load_private_key(bad.c_str()); }),
              "inconsistent RSA key in " + bad);
}

}  // namespace
