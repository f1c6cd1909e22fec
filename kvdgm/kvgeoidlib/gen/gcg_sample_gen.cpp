// Writes the sample quasigeoid grids of the build's sample installation:
// GCG2016 (base 400000) and GCG2011 (base 390000) into the given directory.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "gcg_image.h"

namespace {

bool Write(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: gcg_sample_gen DIRECTORY\n";
        return 2;
    }
    const std::filesystem::path directory = argv[1];
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (!Write(directory / "GCG2016", gcg_image::Sample(400000)) ||
        !Write(directory / "GCG2011", gcg_image::Sample(390000))) {
        std::cerr << "gcg_sample_gen: cannot write into " << directory << '\n';
        return 1;
    }
    return 0;
}
