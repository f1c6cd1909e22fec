// The fuzz input as a file of a given name in a fresh mkdtemp directory,
// removed with it at the end, for readers that take a directory and a name.
#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

class FuzzInputFile {
  public:
    FuzzInputFile(const char* name, const uint8_t* data, size_t size) {
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) return;
        dir_ = pattern;
        std::ofstream out(dir_ / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        ok_ = static_cast<bool>(out);
    }
    FuzzInputFile(const FuzzInputFile&) = delete;
    FuzzInputFile& operator=(const FuzzInputFile&) = delete;
    ~FuzzInputFile() {
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }

    bool ok() const { return ok_; }
    std::string directory() const { return dir_.string(); }

  private:
    std::filesystem::path dir_;
    bool ok_ = false;
};
