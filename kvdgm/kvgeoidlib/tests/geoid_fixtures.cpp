#include "geoid_fixtures.h"

#include <stdlib.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace geoid_test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kvgeoid-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void WriteFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::vector<unsigned char> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<unsigned char> PgmGeoid() {
    const std::string header = "P5\n# Offset -108\n# Scale 0.003\n72 37\n65535\n";
    std::vector<unsigned char> bytes(header.begin(), header.end());
    for (int iy = 0; iy < 37; ++iy) {
        for (int ix = 0; ix < 72; ++ix) {
            const unsigned raw = 30000 + 10 * ix + 20 * iy;
            bytes.push_back(static_cast<unsigned char>(raw >> 8));
            bytes.push_back(static_cast<unsigned char>(raw & 0xff));
        }
    }
    return bytes;
}

double PgmGeoidHeight(double lat, double lon) {
    return -108.0 + 0.003 * (30000.0 + 10.0 * lon / 5.0 + 20.0 * (90.0 - lat) / 5.0);
}

void WritePgmGeoid(const std::filesystem::path& directory, const std::string& name) {
    WriteFile(directory / (name + ".pgm"), PgmGeoid());
}

ScopedEnv::ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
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
