/*
 * Runs the gzip and gunzip exports on files in a fixture directory and checks them against the
 * gzip command and Python's gzip module, so that an error shared by the library's two directions
 * still shows. Results in memory come back through an Out, whose address goes to the export and
 * which can later tell whether it was touched. The failure tests switch the verbose flag on,
 * capture standard output around the calls and compare the printed lines. That flag outlives a
 * call, so those tests switch it off at their end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "c_result.h"
#include "fixtures.h"
#include "kvcrypto.h"

namespace {

using kvtest::Out;
using kvtest::quoted;
using kvtest::read_file;
using kvtest::run;

// Adds a gzip file of the binary fixture written by an independent writer.
class GzipFiles : public kvtest::FileFixture {
  protected:
    // The base class is built first, so path() and binary are ready when gz gets its name here.
    GzipFiles() : gz(path("binary.gz")) {
        // -n leaves name and time out of the header, which is then 10 bytes long. ASSERT macros
        // cannot be used in a constructor; the throw makes the test fail before its body runs.
        if (run("gzip -9 -n -c " + quoted(binary) + " > " + quoted(gz)).status != 0)
            throw std::runtime_error("gzip failed");
    }
    const std::string gz;
};

TEST_F(GzipFiles, WrittenFilesPassGzipAndDecompressToTheInput) {
    const std::string out = path("out.gz");
    for (const std::string& input : {binary, empty}) {
        // Both ends of the accepted range and a middle level. All six rounds write to the same
        // out, so a call must also replace the longer or shorter result of the round before.
        for (int level : {0, 6, 9}) {
            ASSERT_EQ(cryptoGzipFile(input.c_str(), out.c_str(), level), 1) << level;
            EXPECT_EQ(run("gzip -t " + quoted(out)).status, 0) << level;
            kvtest::Run restored = run("gzip -dc " + quoted(out));
            EXPECT_EQ(restored.status, 0);
            EXPECT_EQ(restored.out, read_file(input)) << level;
        }
    }
}

TEST_F(GzipFiles, LevelOutsideZeroToNineFailsAndKeepsTheOutput) {
    const std::string out = path("out.gz");
    // Existing content shows that a refused level is noticed before the output file is truncated.
    kvtest::write_file(out, "kept");
    cryptoSetVerbose(1);
    // The nearest values on either side of the range 0 to 9.
    for (int level : {-1, 10}) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(cryptoGzipFile(binary.c_str(), out.c_str(), level), -1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "Deflator: " + std::to_string(level) + " is an invalid deflate level\n");
    }
    cryptoSetVerbose(0);
    EXPECT_EQ(read_file(out), "kept");
}

TEST_F(GzipFiles, GunzipReadsWhatGzipWrote) {
    const std::string out = path("out.bin");
    ASSERT_EQ(cryptoGunzipFile(gz.c_str(), out.c_str()), 1);
    EXPECT_EQ(read_file(out), read_file(binary));
}

TEST_F(GzipFiles, GunzipIntoMemoryKeepsZeroBytesAndAppendsOne) {
    // A result in memory is the data plus one zero byte, so n bytes of input are compared as n +
    // 1.
    const std::string expected = read_file(binary) + '\0';
    const std::string compressed = read_file(gz);
    Out from_file;
    ASSERT_EQ(cryptoGunzipFile2String(gz.c_str(), from_file.address()), 1);
    // The explicit length matters: a string built from the pointer alone would end at the first
    // zero byte of the data.
    EXPECT_EQ(std::string(from_file.get(), expected.size()), expected);
    Out from_memory;
    // Compressed bytes may include zeros, so this export takes a length instead of looking for a
    // terminator.
    ASSERT_EQ(cryptoGunzipString(compressed.data(), static_cast<int>(compressed.size()),
                                 from_memory.address()),
              1);
    EXPECT_EQ(std::string(from_memory.get(), expected.size()), expected);
}

// A gzip file is a series of members; what follows the last one must be
// another member or zero padding. gzip and Python's gzip module are the
// references for every case.
TEST_F(GzipFiles, EveryMemberIsDecompressedAndTrailingDataIsRefused) {
    const std::string payload = path("payload.gz");
    ASSERT_EQ(run("printf payload | gzip -n > " + quoted(payload)).status, 0);
    const std::string first = read_file(payload);
    const std::string second = read_file(gz);
    // The table below keeps c_str() pointers into this string, so it has to outlive the loop over
    // the cases.
    const std::string trailer_message = "Gunzip: data after the last member is not a gzip member";
    // Forty bytes of the second member end past its 10-byte header, inside the deflate data, hence
    // the message of the inflator. The two magic bytes alone already count as the start of a
    // member, so they give a header error and not the trailing-data message.
    const struct {
        const char* what;
        std::string bytes;
        const char* message;  // nullptr: decompresses
    } cases[] = {
        {"two members", first + second, nullptr},
        {"three members", first + second + first, nullptr},
        {"zero padding", first + std::string(16, '\0'), nullptr},
        {"text after the member", first + "XYZ", trailer_message.c_str()},
        {"one stray byte", first + second + "X", trailer_message.c_str()},
        {"zeros, then text", first + std::string(3, '\0') + "X", trailer_message.c_str()},
        {"second member cut short", first + second.substr(0, 40),
         "Inflator: unexpected end of compressed block"},
        {"second member's magic alone", first + "\x1f\x8b", "Gunzip: header decoding error"},
    };
    const std::string file = path("members.gz");
    const std::string out = path("out.bin");
    cryptoSetVerbose(1);
    for (const auto& c : cases) {
        kvtest::write_file(file, c.bytes);
        const kvtest::Run gzip = run("gzip -dc " + quoted(file) + " 2>/dev/null");
        const kvtest::Run python =
            run("python3 -c 'import gzip,sys; "
                "sys.stdout.buffer.write(gzip.decompress(open(sys.argv[1],\"rb\").read()))' " +
                quoted(file) + " 2>/dev/null");
        Out from_file, from_memory;
        // One capture spans the three calls, so a refused case has to print its line three times
        // and an accepted one nothing.
        testing::internal::CaptureStdout();
        const int to_file = cryptoGunzipFile(file.c_str(), out.c_str());
        const int to_memory = cryptoGunzipFile2String(file.c_str(), from_file.address());
        const int in_memory = cryptoGunzipString(c.bytes.data(), static_cast<int>(c.bytes.size()),
                                                 from_memory.address());
        const std::string printed = testing::internal::GetCapturedStdout();
        if (!c.message) {
            ASSERT_EQ(gzip.status, 0) << c.what;
            ASSERT_EQ(python.status, 0) << c.what;
            // The two references must agree with each other before either is used to judge the
            // library.
            ASSERT_EQ(python.out, gzip.out) << c.what;
            EXPECT_EQ(to_file, 1) << c.what;
            EXPECT_EQ(read_file(out), gzip.out) << c.what;
            // Reading through get() below needs a result, so a failure has to end the test here.
            ASSERT_EQ(to_memory, 1) << c.what;
            ASSERT_EQ(in_memory, 1) << c.what;
            EXPECT_EQ(std::string(from_file.get(), gzip.out.size() + 1), gzip.out + '\0');
            EXPECT_EQ(std::string(from_memory.get(), gzip.out.size() + 1), gzip.out + '\0');
            EXPECT_EQ(printed, "") << c.what;
        } else {
            // gzip itself writes out the good members and merely warns about trailing garbage, so
            // Python's refusal is the one compared.
            EXPECT_NE(python.status, 0) << c.what;
            EXPECT_EQ(to_file, -1) << c.what;
            EXPECT_EQ(to_memory, -1) << c.what;
            EXPECT_EQ(in_memory, -1) << c.what;
            const std::string line = std::string(c.message) + "\n";
            EXPECT_EQ(printed, line + line + line) << c.what;
            EXPECT_TRUE(from_file.untouched() && from_memory.untouched()) << c.what;
        }
    }
    cryptoSetVerbose(0);
}

TEST_F(GzipFiles, CorruptDataFailsInEveryGunzip) {
    // A gzip file ends in 8 bytes: the CRC in four, then the length in four. Index size - 8 is
    // therefore the first CRC byte, and dropping 4 bytes keeps the CRC but loses the length.
    const struct {
        const char* what;
        std::function<void(std::string&)> damage;
        const char* message;
    } cases[] = {
        {"flipped CRC byte", [](std::string& g) { g[g.size() - 8] ^= 0x01; },
         "Gunzip: CRC check error"},
        {"length cut off", [](std::string& g) { g.resize(g.size() - 4); },
         "Gunzip: tail too short"},
        {"not gzip", [](std::string& g) { g[0] = 'X'; }, "Gunzip: header decoding error"},
    };
    const std::string bad = path("bad.gz");
    const std::string out = path("out.bin");
    cryptoSetVerbose(1);
    for (const auto& c : cases) {
        // Read afresh for each case, so that one damage does not add to the next.
        std::string data = read_file(gz);
        c.damage(data);
        kvtest::write_file(bad, data);
        const std::string expected = std::string(c.message) + "\n";
        Out from_file, from_memory;
        testing::internal::CaptureStdout();
        EXPECT_EQ(cryptoGunzipFile(bad.c_str(), out.c_str()), -1) << c.what;
        EXPECT_EQ(cryptoGunzipFile2String(bad.c_str(), from_file.address()), -1) << c.what;
        EXPECT_EQ(
            cryptoGunzipString(data.data(), static_cast<int>(data.size()), from_memory.address()),
            -1)
            << c.what;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), expected + expected + expected) << c.what;
        EXPECT_TRUE(from_file.untouched() && from_memory.untouched()) << c.what;
    }
    cryptoSetVerbose(0);
}

}  // namespace
