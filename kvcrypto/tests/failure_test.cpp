/*
 * Calls the C exports with input they must refuse and checks the result, the caller's output
 * variable and the printed message. In these cases an unknown or unsupported code gives -2, while
 * unreadable files, invalid gzip data and null pointers give -1. Tables of lambdas bring exports
 * with different parameters to one shape, so a new case is one more row. The verbose flag persists
 * between calls, so the test that changes it must set it back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "c_result.h"
#include "fixtures.h"
#include "kvcrypto.h"

namespace {

using kvtest::Out;

class Failures : public kvtest::FileFixture {};

TEST_F(Failures, ReturnTheirCodeAndLeaveTheOutputVariable) {
    // Exactly 20 characters, the count passed to cryptoGunzipString below; a change to the text
    // needs a change to that number.
    const std::string not_gzip = "plain text, not gzip";
    // The lambdas copy these pointers. They stay valid because the fixture's strings are const and
    // outlive the loop.
    const char* m = missing.c_str();
    const char* a = abc.c_str();
    // Each row takes the address of an output variable and names the expected result. Rows that
    // differ in one argument show which check decides: code 2000 gives -1 with a missing file and
    // -2 with an existing one.
    const struct {
        const char* what;
        std::function<int(char**)> call;
        int result;
    } cases[] = {
        {"digest code 2000", [](char** o) { return cryptoGetDigest4String("abc", 2000, o); }, -2},
        {"digest code 2011", [](char** o) { return cryptoGetDigest4String("abc", 2011, o); }, -2},
        {"digest of a missing file", [m](char** o) { return cryptoGetDigest4File(m, 2024, o); },
         -1},
        // The file is read before the code is looked up.
        {"missing file, unknown code", [m](char** o) { return cryptoGetDigest4File(m, 2000, o); },
         -1},
        {"existing file, unknown code", [a](char** o) { return cryptoGetDigest4File(a, 2000, o); },
         -2},
        {"existing file, code 2011", [a](char** o) { return cryptoGetDigest4File(a, 2011, o); },
         -2},
        {"digest of a directory",
         [&](char** o) { return cryptoGetDigest4File(path("").c_str(), 2024, o); }, -1},
        {"digest of a null file name",
         [](char** o) { return cryptoGetDigest4File(nullptr, 2024, o); }, -1},
        {"gunzip of a missing file", [m](char** o) { return cryptoGunzipFile2String(m, o); }, -1},
        {"gunzip of a null file name", [](char** o) { return cryptoGunzipFile2String(nullptr, o); },
         -1},
        {"gunzip of a text file", [a](char** o) { return cryptoGunzipFile2String(a, o); }, -1},
        {"gunzip of bytes that are no gzip",
         [&](char** o) { return cryptoGunzipString(not_gzip.data(), 20, o); }, -1},
        {"gunzip of no bytes", [](char** o) { return cryptoGunzipString("", 0, o); }, -1},
        {"gunzip of a negative count", [](char** o) { return cryptoGunzipString("x", -1, o); }, -1},
        {"gunzip of null bytes", [](char** o) { return cryptoGunzipString(nullptr, 5, o); }, -1},
        {"gunzip of null and no bytes", [](char** o) { return cryptoGunzipString(nullptr, 0, o); },
         -1},
    };
    for (const auto& c : cases) {
        // A new Out for each row, so that `untouched` speaks for this call alone.
        Out out;
        EXPECT_EQ(c.call(out.address()), c.result) << c.what;
        EXPECT_TRUE(out.untouched()) << c.what;
    }
}

TEST_F(Failures, NullAddressOfTheOutputPointerGivesMinusOne) {
    const std::string gz = path("abc.gz");
    // The gunzip rows need valid gzip data, so that the null output address is the only thing
    // wrong with the call.
    ASSERT_EQ(cryptoGzipFile(abc.c_str(), gz.c_str(), 9), 1);
    const std::string compressed = kvtest::read_file(gz);
    const struct {
        const char* what;
        std::function<int()> call;
    } cases[] = {
        {"cryptoGetDigest4String", [] { return cryptoGetDigest4String("abc", 2024, nullptr); }},
        {"cryptoGetDigest4File", [&] { return cryptoGetDigest4File(abc.c_str(), 2024, nullptr); }},
        {"cryptoHexEncode", [] { return cryptoHexEncode("abc", nullptr); }},
        {"cryptoHexDecode", [] { return cryptoHexDecode("01AB", nullptr); }},
        {"cryptoBase64Encode", [] { return cryptoBase64Encode("abc", nullptr); }},
        {"cryptoBase64Decode", [] { return cryptoBase64Decode("YWJj", nullptr); }},
        {"cryptoGunzipFile2String", [&] { return cryptoGunzipFile2String(gz.c_str(), nullptr); }},
        {"cryptoGunzipString",
         [&] {
             // Compressed data can contain zero bytes, so its size is passed along and not left to
             // a terminator.
             return cryptoGunzipString(compressed.data(), static_cast<int>(compressed.size()),
                                       nullptr);
         }},
    };
    for (const auto& c : cases) EXPECT_EQ(c.call(), -1) << c.what;
}

TEST_F(Failures, PrintTheirMessageOnlyWhenVerboseIsExactlyOne) {
    // Built at run time because the message contains the path in this test's temporary directory.
    const std::string file_message = "FileStore: error opening file for reading: " + missing + "\n";
    // 2 and -1 are there to show that a non-zero flag is not enough to turn printing on.
    for (int flag : {0, 1, 2, -1}) {
        cryptoSetVerbose(flag);
        Out out;
        // The four calls print in the order they are made, and the expected text joins their
        // messages in that order: unknown digest code, unsupported digest, missing file, unknown
        // cipher code. The result codes must be the same with and without printing.
        testing::internal::CaptureStdout();
        EXPECT_EQ(cryptoGetDigestLength(2000), -2);
        EXPECT_EQ(cryptoGetDigest4String("abc", 2011, out.address()), -2);
        EXPECT_EQ(cryptoGetDigest4File(missing.c_str(), 2024, out.address()), -1);
        EXPECT_EQ(cryptoGetDefSymBlockLength(3081), -2);
        std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(printed, flag != 1 ? ""
                                     : "Unknown algorithm type!\n"
                                       "Hash-Panama algorithm not supported in the moment!\n" +
                                           file_message + "Unknown algorithm type!\n")
            << flag;
    }
    // The loop ends with the flag at -1; later tests in the same process start from 0.
    cryptoSetVerbose(0);
}

}  // namespace
