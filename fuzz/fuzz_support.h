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
    // Writes the bytes to `name` and returns its path.
    std::string write(const std::string& name, const std::string& bytes) const;
    std::string write(const std::string& name, const uint8_t* data, size_t size) const;

  private:
    std::string dir_;
};

// The whole content of a file ("" when it cannot be read).
std::string read_file(const std::string& path);
// Writes `bytes` as the whole content of a file.
void write_file(const std::string& path, const std::string& bytes);

// The input cut into `count` parts at the separator line "\n===\n"; parts
// beyond the separators found are empty.
std::vector<std::string> split(const uint8_t* data, size_t size, size_t count);

// Whether the bytes start with a UTF-16 or UTF-32 byte-order mark: bytes
// appended to them in UTF-8 would not read as text.
bool starts_wide_text(const uint8_t* data, size_t size);

// Stops the run as a finding when `same` is false.
inline void require(bool same) {
    if (!same) __builtin_trap();
}

// The oracle of a format with a writer: `model` written to a file, read back
// into a fresh Model and written again must give the same bytes. `read` and
// `write` take a model and a path and tell whether they succeeded; a model the
// writer refuses is no finding.
template <class Model, class Read, class Write>
void require_same_rewrite(const TempDir& dir, Model& model, Read read, Write write) {
    const std::string first = dir.path("first"), second = dir.path("second");
    if (!write(model, first)) return;
    Model back;
    require(read(back, first));
    require(write(back, second));
    require(read_file(first) == read_file(second));
}

// Reads the input, as a file, into a Model with `read`; what reads goes
// through require_same_rewrite.
template <class Model, class Read, class Write>
void read_and_rewrite(const uint8_t* data, size_t size, Read read, Write write) {
    TempDir dir;
    Model model;
    if (read(model, dir.write("in", data, size))) require_same_rewrite(dir, model, read, write);
}

}  // namespace fuzzing
