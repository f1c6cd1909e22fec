// Files the tests make for themselves and the independent tools they check
// the library against.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace kvtest {

std::string read_file(const std::string& path);
void write_file(const std::string& path, std::string_view bytes);

// `count` bytes of a fixed linear congruential sequence; the first 1000 hold
// zero bytes.
std::string lcg_bytes(std::size_t count);

struct Run {
    int status;       // exit status, -1 when the command did not end normally
    std::string out;  // standard output
};
// Runs a shell command.
Run run(const std::string& command);

// `path` in single quotes for a shell command.
std::string quoted(const std::string& path);

// The message of the exception `call` throws, or "" when it does not throw.
template <class Call>
std::string failure(Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// A fresh directory with the common input files, removed after the test.
class FileFixture : public ::testing::Test {
  private:
    std::filesystem::path dir_;  // first: the paths below are made from it

  protected:
    FileFixture();
    ~FileFixture() override;

    // Path of `name` inside the directory; the file need not exist.
    std::string path(const std::string& name) const;

    const std::string abc;             // "abc"
    const std::string message;         // "message digest"
    const std::string binary;          // the 1000 bytes of lcg_bytes
    const std::string empty;           // zero bytes
    const std::string missing;         // does not exist
    const std::string in_missing_dir;  // inside a directory that does not exist
};

}  // namespace kvtest
