// File operations never destroy an existing file on a failure they can see
// before they start writing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "fixtures.h"
#include "kvcrypto.h"

namespace {

using kvtest::read_file;
using kvtest::write_file;

// One (input, output) shape for the file exports, so each test below runs over all of them.
// cryptoGzipFile has a third parameter, fixed here at 9.
const struct FileExport {
    const char* name;
    std::function<int(const char*, const char*)> call;
} kFileExports[] = {
    {"cryptoHexEncodeFile", cryptoHexEncodeFile},
    {"cryptoHexDecodeFile", cryptoHexDecodeFile},
    {"cryptoBase64EncodeFile", cryptoBase64EncodeFile},
    {"cryptoBase64DecodeFile", cryptoBase64DecodeFile},
    {"cryptoGzipFile", [](const char* in, const char* out) { return cryptoGzipFile(in, out, 9); }},
    {"cryptoGunzipFile", cryptoGunzipFile},
};

class FileSafety : public kvtest::FileFixture {
  protected:
    // Runs `call` verbosely; its result and what it printed.
    std::pair<int, std::string> verbose(const std::function<int()>& call) {
        // A result of -1 does not tell which failure occurred, so the message is needed as well.
        // The call must run between starting and ending the capture, and the flag goes back to 0
        // so that calls made outside this helper print nothing.
        cryptoSetVerbose(1);
        testing::internal::CaptureStdout();
        int result = call();
        std::string printed = testing::internal::GetCapturedStdout();
        cryptoSetVerbose(0);
        return {result, printed};
    }
};

TEST_F(FileSafety, MissingInputLeavesAnExistingOutputAlone) {
    const std::string out = path("out.txt");
    for (const FileExport& e : kFileExports) {
        // Restored for each export, so that a file damaged by one does not count against the next.
        write_file(out, "kept");
        auto [result, printed] = verbose([&] { return e.call(missing.c_str(), out.c_str()); });
        EXPECT_EQ(result, -1) << e.name;
        EXPECT_EQ(printed, "FileStore: error opening file for reading: " + missing + "\n")
            << e.name;
        EXPECT_EQ(read_file(out), "kept") << e.name;
    }
}

TEST_F(FileSafety, SameFileAsInputAndOutputIsRefusedUnderAnyName) {
    const std::string file = path("data.txt");
    const std::string hard_link = path("hard.txt");
    const std::string sym_link = path("sym.txt");
    // The content is valid hex, so cryptoHexDecodeFile has no reason to fail other than the shared
    // file.
    write_file(file, "41004142");
    ASSERT_EQ(link(file.c_str(), hard_link.c_str()), 0);
    // The hard link is another name of the same file, while the symbolic link is a file of its own
    // that leads to it. Refusing both takes a comparison of the files reached, not of their names.
    ASSERT_EQ(symlink(file.c_str(), sym_link.c_str()), 0);
    const std::string dotted = path("./data.txt");
    for (const FileExport& e : kFileExports) {
        for (const std::string& out : {file, dotted, hard_link, sym_link}) {
            auto [result, printed] = verbose([&] { return e.call(file.c_str(), out.c_str()); });
            EXPECT_EQ(result, -1) << e.name << " " << out;
            // The message repeats the output name as it was passed, so "./data.txt" comes back
            // unresolved.
            EXPECT_EQ(printed, "input and output are the same file: " + out + "\n") << e.name;
            EXPECT_EQ(read_file(file), "41004142") << e.name << " " << out;
        }
    }
}

TEST_F(FileSafety, OutputThatCannotBeCreatedFails) {
    for (const FileExport& e : kFileExports) {
        // `binary` does not start with a gzip header, yet cryptoGunzipFile must report the output
        // too. That fixes the order: the output is opened before bad input data is noticed.
        auto [result, printed] =
            verbose([&] { return e.call(binary.c_str(), in_missing_dir.c_str()); });
        EXPECT_EQ(result, -1) << e.name;
        EXPECT_EQ(printed, "FileSink: error opening file for writing: " + in_missing_dir + "\n")
            << e.name;
    }
}

TEST_F(FileSafety, NullFileNamesGiveMinusOneAndCreateNothing) {
    const std::string out = path("out.txt");
    for (const FileExport& e : kFileExports) {
        // The output name is valid here and the file does not exist yet, so the check below would
        // notice an export that creates its output before looking at the input name.
        EXPECT_EQ(e.call(nullptr, out.c_str()), -1) << e.name;
        EXPECT_FALSE(std::filesystem::exists(out)) << e.name;
        EXPECT_EQ(e.call(binary.c_str(), nullptr), -1) << e.name;
        EXPECT_EQ(e.call(nullptr, nullptr), -1) << e.name;
    }
}

}  // namespace
