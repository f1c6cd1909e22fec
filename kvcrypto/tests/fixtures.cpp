/*
 * Makes the input files of the tests and runs the outside commands they compare with. Each
 * FileFixture creates its own temporary directory, fills it and removes it again, so tests cannot
 * see each other's files. A helper that cannot do its work throws, which stops the test before it
 * compares against incomplete data.
 */
#include "fixtures.h"

#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kvtest {

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void write_file(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string lcg_bytes(std::size_t count) {
    std::string bytes(count, '\0');
    // A fixed seed gives the same bytes on every run and platform, because unsigned arithmetic
    // wraps at 2^32. The first step gives state 613756662, whose top byte is 36. The top byte is
    // taken because the low bits of such a sequence repeat after short periods.
    std::uint32_t state = 20250513;
    for (char& b : bytes) {
        state = state * 1103515245u + 12345u;
        b = static_cast<char>(state >> 24);
    }
    return bytes;
}

Run run(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    // Called after the output has been read to its end, since `pclose` closes the pipe and then
    // waits for the command.
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::string quoted(const std::string& path) {
    // A single quote would end the quoting and let the shell interpret the rest of the path.
    if (path.find('\'') != std::string::npos) throw std::invalid_argument("quote in " + path);
    return "'" + path + "'";
}

namespace {
std::filesystem::path make_temp_dir() {
    // `mkdtemp` replaces the six X in place, so the string must be writable and holds the real
    // name afterwards.
    std::string templ = (std::filesystem::temp_directory_path() / "kvcrypto-XXXXXX").string();
    if (!mkdtemp(templ.data())) throw std::runtime_error("cannot create " + templ);
    return templ;
}
}  // namespace

FileFixture::FileFixture()
    : dir_(make_temp_dir()),
      abc(path("abc.txt")),
      message(path("message.txt")),
      binary(path("binary.bin")),
      empty(path("empty.bin")),
      missing(path("missing.bin")),
      in_missing_dir(path("no-dir/out.bin")) {
    // `missing` and `in_missing_dir` are names only; creating them would defeat the tests that use
    // them.
    write_file(abc, "abc");
    write_file(message, "message digest");
    write_file(binary, lcg_bytes(1000));
    write_file(empty, "");
}

FileFixture::~FileFixture() {
    // The overload with an error code does not throw; an exception leaving a destructor would end
    // the whole test program.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

std::string FileFixture::path(const std::string& name) const {
    return (dir_ / name).string();
}

}  // namespace kvtest
