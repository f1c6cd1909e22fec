// What the fuzz targets share: the input as a file for readers that take a
// file, and the trap that reports a round trip that changed the data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzzing {

// A fresh directory, removed with everything in it when the object goes.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Path of `name` inside the directory.
    std::string path(const std::string& name) const;
    // Writes `size` bytes to `name` and returns its path.
    std::string write(const std::string& name, const uint8_t* data, size_t size) const;

  private:
    std::string dir_;
};

// The whole content of a file ("" when it cannot be read).
std::string read_file(const std::string& path);

// The input cut into `count` parts at the separator line "\n===\n"; parts
// beyond the separators found are empty.
std::vector<std::string> split(const uint8_t* data, size_t size, size_t count);

// Whether the bytes start with a UTF-16 byte-order mark: bytes appended to
// them in UTF-8 would not read as text.
bool starts_utf16(const uint8_t* data, size_t size);

// Stops the run as a finding when `same` is false.
inline void require(bool same) {
    if (!same) __builtin_trap();
}

}  // namespace fuzzing
