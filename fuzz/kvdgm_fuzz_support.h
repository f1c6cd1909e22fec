// What the terrain readers' fuzz targets share: a private scratch directory
// for the files they write.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include <filesystem>

namespace kvdgm_fuzz {

// A directory of this process, made on first use and kept to its end.
inline const std::string& ScratchDir() {
    static const std::string dir = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kvdgm_fuzz_XXXXXX").string();
        if (!mkdtemp(pattern.data())) __builtin_trap();
        return pattern;
    }();
    return dir;
}

// Writes the bytes to name in the scratch directory and gives its path.
inline std::string WriteInput(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = ScratchDir() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

}  // namespace kvdgm_fuzz
