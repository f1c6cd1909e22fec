// What the terrain readers' fuzz targets share: a private scratch directory
// for the files they write.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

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

// Every node value of a grid file with its status, column by column.
template <class File>
std::vector<std::pair<double, int>> NodeValues(const File& file) {
    std::vector<std::pair<double, int>> values;
    for (int i = 0; i < file.GetNx(); ++i)
        for (int j = 0; j < file.GetNy(); ++j) {
            int status = 0;
            const double v = file.GetValue(i, j, &status);
            values.push_back({v, status});
        }
    return values;
}

// Writes values (as NodeValues gives them) into a new file of out's header
// at path, then closes it.
template <class File>
void WriteNodes(File& out, const std::string& path,
                const std::vector<std::pair<double, int>>& values) {
    out.Open(path, true, true);
    std::size_t k = 0;
    for (int i = 0; i < out.GetNx(); ++i)
        for (int j = 0; j < out.GetNy(); ++j, ++k)
            out.SetValue(i, j, values[k].first, values[k].second != 0);
    out.Detach();
}

}  // namespace kvdgm_fuzz
