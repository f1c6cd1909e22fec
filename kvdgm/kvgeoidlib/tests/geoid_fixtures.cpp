/*
 * Builds geoid files in memory, puts them on disk and sets up the directories, environment
 * variables and commands the tests run with. WritePgmGeoid stores the synthetic PGM bytes, and
 * PgmGeoidHeight gives the same linear field in closed form, so the two must be changed together.
 * Temporary directories and environment settings are undone by destructors, which makes the order
 * of declaration in a test matter.
 */
#include "geoid_fixtures.h"

#include <stdlib.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace geoid_test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kvgeoid-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    // mkdtemp has replaced the X's in pattern itself, so the path is taken only after the call.
    path_ = pattern;
}

TempDir::~TempDir() {
    // With an error_code remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void WriteFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
    // Lets a test write straight into a nested directory that does not exist yet.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::vector<unsigned char> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector, not an exception.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<unsigned char> PgmGeoid(int width, int height, double offset, double scale,
                                    const std::function<unsigned(int ix, int iy)>& raw) {
    // The shortest text that reads back as the same double.
    const auto shortest = [](double value) {
        std::array<char, 32> text;
        // to_chars writes no terminating zero; the string is bounded by the end pointer it
        // returns.
        return std::string(text.data(), std::to_chars(text.begin(), text.end(), value).ptr);
    };
    const std::string text = "P5\n# Offset " + shortest(offset) + "\n# Scale " + shortest(scale) +
                             '\n' + std::to_string(width) + ' ' + std::to_string(height) +
                             "\n65535\n";
    std::vector<unsigned char> bytes(text.begin(), text.end());
    for (int iy = 0; iy < height; ++iy) {
        for (int ix = 0; ix < width; ++ix) {
            const unsigned value = raw(ix, iy);
            // The format stores 16-bit samples with the high byte first: 30220 = 0x760C becomes
            // 0x76, 0x0C. A raw value above 65535 would lose its upper bits.
            bytes.push_back(static_cast<unsigned char>(value >> 8));
            bytes.push_back(static_cast<unsigned char>(value & 0xff));
        }
    }
    return bytes;
}

std::vector<unsigned char> PgmGeoid() {
    return PgmGeoid(72, 37, -108, 0.003,
                    [](int ix, int iy) { return unsigned(30000 + 10 * ix + 20 * iy); });
}

double PgmGeoidHeight(double lat, double lon) {
    // Nodes are 5° apart both ways (360 / 72 and 180 / 36), hence the divisions by 5; rows count
    // southwards from 90°.
    return -108.0 + 0.003 * (30000.0 + 10.0 * lon / 5.0 + 20.0 * (90.0 - lat) / 5.0);
}

void WritePgmGeoid(const std::filesystem::path& directory, const std::string& name) {
    WriteFile(directory / (name + ".pgm"), PgmGeoid());
}

ScopedEnv::ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied before the variable changes, since setenv may invalidate the pointer from getenv.
    // old_ stays empty if the variable was not set, and the destructor then unsets it.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
        setenv(name, value->c_str(), 1);
    } else {
        unsetenv(name);
    }
}

ScopedEnv::~ScopedEnv() {
    if (old_) {
        setenv(name_.c_str(), old_->c_str(), 1);
    } else {
        unsetenv(name_.c_str());
    }
}

std::string RunCommand(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string output;
    std::array<char, 256> buffer;
    while (std::fgets(buffer.data(), buffer.size(), pipe.get())) output += buffer.data();
    return output;
}

}  // namespace geoid_test
