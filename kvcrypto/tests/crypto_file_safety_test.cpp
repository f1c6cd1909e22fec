// The passphrase and RSA file operations keep an existing file safe as the
// encodings do: a missing input and an output that is the input are refused
// before the output is touched.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "fixtures.h"
#include "passphrase.h"
#include "rsa.h"
#include "rsa_keys.h"

namespace {

using kvtest::failure;
using kvtest::read_file;
using kvtest::write_file;

// Adds an RSA key pair to the common files, so that an operation which needs a key fails on the
// file names under test and not on its key. Googletest builds a new fixture for each test, so each
// one works with newly generated keys.
class CryptoFileSafety : public kvtest::FileFixture {
  protected:
    // The base class is constructed first, so `path` already points into the temporary directory
    // when the key names are made.
    CryptoFileSafety() : priv(path("key.priv")), pub(path("key.pub")) {
        kvcrypto::generate_rsa_key(1024, priv.c_str(), pub.c_str(), "");
    }

    // Brings operations with different parameters to one (input, output) shape; keys and
    // passphrase are fixed inside the lambdas.
    struct FileOperation {
        const char* name;
        std::function<void(const char*, const char*)> call;
    };

    // The RSA lambdas capture `this` and read `pub` or `priv` when called, so the returned list
    // must not outlive the fixture. Encryption takes the public key; decryption and signing take
    // the private one.
    std::vector<FileOperation> operations() const {
        return {
            {"encrypt_file", [](auto in, auto out) { kvcrypto::encrypt_file(in, out, "pw"); }},
            {"decrypt_file", [](auto in, auto out) { kvcrypto::decrypt_file(in, out, "pw"); }},
            {"rsa_encrypt_file",
             [this](auto in, auto out) { kvcrypto::rsa_encrypt_file(pub.c_str(), "", in, out); }},
            {"rsa_decrypt_file",
             [this](auto in, auto out) { kvcrypto::rsa_decrypt_file(priv.c_str(), in, out); }},
            {"rsa_sign_file",
             [this](auto in, auto out) { kvcrypto::rsa_sign_file(priv.c_str(), in, out); }},
        };
    }

    const std::string priv, pub;
};

TEST_F(CryptoFileSafety, MissingInputLeavesAnExistingOutputAlone) {
    const std::string out = path("out.txt");
    for (const FileOperation& op : operations()) {
        // Written again for each operation, so that damage done by one is not reported against the
        // next.
        write_file(out, "kept");
        // `failure` returns "" when nothing is thrown, so comparing the exact message proves both
        // that the call failed and that it failed on opening the input.
        EXPECT_EQ(failure([&] { op.call(missing.c_str(), out.c_str()); }),
                  "FileStore: error opening file for reading: " + missing)
            << op.name;
        EXPECT_EQ(read_file(out), "kept") << op.name;
    }
}

TEST_F(CryptoFileSafety, SameFileAsInputAndOutputIsRefusedUnderAnyName) {
    const std::string file = path("data.txt");
    const std::string hard_link = path("hard.txt");
    write_file(file, "41");
    // A hard link is a second name of the same file with no path in common, so comparing
    // normalized paths would not find it.
    ASSERT_EQ(link(file.c_str(), hard_link.c_str()), 0);
    for (const FileOperation& op : operations()) {
        for (const std::string& out : {file, path("./data.txt"), hard_link}) {
            EXPECT_EQ(failure([&] { op.call(file.c_str(), out.c_str()); }),
                      "input and output are the same file: " + out)
                << op.name;
            // Checked after each spelling, since opening the file for writing would already have
            // emptied it.
            EXPECT_EQ(read_file(file), "41") << op.name;
        }
    }
}

TEST_F(CryptoFileSafety, NullFileNamesFailWithoutACrash) {
    // One name is null at a time and the other is a file that exists, so the null is the only
    // reason to fail and both positions are covered.
    for (const FileOperation& op : operations()) {
        EXPECT_EQ(failure([&] { op.call(nullptr, abc.c_str()); }), "null file name") << op.name;
        EXPECT_EQ(failure([&] { op.call(abc.c_str(), nullptr); }), "null file name") << op.name;
    }
    // These functions do not fit the (input, output) shape of `operations` and are called
    // directly.
    EXPECT_EQ(failure([] { kvcrypto::load_public_key(nullptr); }), "null file name");
    EXPECT_EQ(failure([&] { kvcrypto::generate_rsa_key(1024, nullptr, pub.c_str(), ""); }),
              "null file name");
    EXPECT_EQ(failure([&] { kvcrypto::rsa_verify_file(pub.c_str(), abc.c_str(), nullptr); }),
              "null file name");
}

}  // namespace
