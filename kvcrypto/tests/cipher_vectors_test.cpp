// Each code runs the cipher it names, with its default rounds: one known
// answer per cipher from the data files of Crypto++'s own validation suite.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "codecs.h"
#include "symmetric_codes.h"

namespace {

using kvcrypto::code_text;
using kvcrypto::Codec;

const std::string kData = "/usr/share/crypto++/";

struct Vector {
    std::string key, plain, cipher;  // bytes
};

std::string read(const std::string& name) {
    std::ifstream in(kData + name);
    if (!in) throw std::runtime_error("cannot read " + kData + name);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool usable_key(const std::string& key) {
    return key.size() == 16 && key != std::string(16, '\0');
}

// The first vector with a 16-byte key that is not all zero, from a file of
// "key plain cipher" triples in hex.
Vector from_triples(const std::string& name) {
    std::istringstream tokens(read(name));
    for (std::string key, plain, cipher; tokens >> key >> plain >> cipher;) {
        Vector v{code_text(key, Codec::hex_decode), code_text(plain, Codec::hex_decode),
                 code_text(cipher, Codec::hex_decode)};
        if (usable_key(v.key)) return v;
    }
    throw std::runtime_error("no vector with a 16-byte key in " + name);
}

// The same from the "Name: TEA/ECB" section of a test-vector file of
// "Field: value" lines (with DOS line ends).
Vector from_tea_section(const std::string& name) {
    std::istringstream lines(read(name));
    bool in_section = false;
    Vector v;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::string field = line.substr(0, colon);
        const std::string value = code_text(line.substr(colon + 1), Codec::hex_decode);
        if (field == "Name") in_section = line == "Name: TEA/ECB";
        if (!in_section) continue;
        if (field == "Plaintext") v.plain = value;
        if (field == "Key") v.key = value;
        if (field == "Ciphertext") v.cipher = value;
        if (field == "Test" && usable_key(v.key)) return v;
    }
    throw std::runtime_error("no TEA vector with a 16-byte key in " + name);
}

std::string run(int code, kvcrypto::Direction direction, const std::string& key,
                const std::string& input) {
    kvcrypto::SymKey sym_key;
    std::copy(key.begin(), key.end(), sym_key.begin());
    auto mode = kvcrypto::new_ecb_mode(code, direction, sym_key);
    std::string output(input.size(), '\0');
    mode->ProcessData(reinterpret_cast<CryptoPP::byte*>(output.data()),
                      reinterpret_cast<const CryptoPP::byte*>(input.data()), input.size());
    return output;
}

TEST(CipherVectors, EveryCodeGivesTheKnownAnswerOfItsCipher) {
    const struct {
        int code;
        Vector vector;
    } cases[] = {
        {3011, from_triples("TestData/twofishv.dat")},
        {3111, from_triples("TestData/twofishv.dat")},
        {3023, from_triples("TestData/rc6val.dat")},
        {3031, from_triples("TestData/marsval.dat")},
        {3041, from_triples("TestData/serpentv.dat")},
        {3061, from_tea_section("TestVectors/tea.txt")},
        {3091, from_triples("TestData/squareva.dat")},
    };
    for (const auto& c : cases) {
        const Vector& v = c.vector;
        ASSERT_EQ(v.plain.size(), static_cast<std::size_t>(kvcrypto::sym_block_length(c.code)));
        EXPECT_EQ(run(c.code, kvcrypto::Direction::encrypt, v.key, v.plain), v.cipher) << c.code;
        EXPECT_EQ(run(c.code, kvcrypto::Direction::decrypt, v.key, v.cipher), v.plain) << c.code;
    }
}

}  // namespace
