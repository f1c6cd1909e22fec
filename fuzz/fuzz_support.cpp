/*
 * Gives fuzz targets their input as files and as parts. A TempDir makes a unique directory, its
 * write methods put bytes there through write_file and hand back the path, and its destructor
 * removes the whole tree. Failure to create the directory or open a file for writing throws, while
 * read_file returns an empty string instead.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fuzzing {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fuzzXXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

std::string TempDir::path(const std::string& name) const {
    return dir_ + "/" + name;
}

std::string TempDir::write(const std::string& name, const uint8_t* data, size_t size) const {
    return write(name, std::string(reinterpret_cast<const char*>(data), size));
}

std::string TempDir::write(const std::string& name, const std::string& bytes) const {
    const std::string file = path(name);
    write_file(file, bytes);
    return file;
}

std::string read_file(const std::string& path) {
    std::string bytes;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
        std::fclose(f);
    }
    return bytes;
}

bool starts_wide_text(const uint8_t* data, size_t size) {
    const bool utf32be = size >= 4 && data[0] == 0 && data[1] == 0 && data[2] == 0xFE && data[3] == 0xFF;
    // The little-endian UTF-32 mark FF FE 00 00 needs no test of its own, as it begins with the
    // UTF-16 mark FF FE.
    return utf32be || (size >= 2 && ((data[0] == 0xFE && data[1] == 0xFF) ||
                                     (data[0] == 0xFF && data[1] == 0xFE)));
}

void write_file(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + path);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

std::vector<std::string> split(const uint8_t* data, size_t size, size_t count) {
    static const std::string separator = "\n===\n";
    const std::string all(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> parts;
    size_t start = 0;
    while (parts.size() + 1 < count) {
        const size_t at = all.find(separator, start);
        if (at == std::string::npos) break;
        // The part keeps the separator's first newline: "a\n===\nb" with count 2 gives "a\n" and
        // "b". The last part keeps any further separators.
        parts.push_back(all.substr(start, at + 1 - start));
        start = at + separator.size();
    }
    parts.push_back(start <= all.size() ? all.substr(start) : "");
    parts.resize(count);
    return parts;
}

}  // namespace fuzzing
