/*
 * Maps a grid file into memory, hashes its bytes and copies them into a BkgGcgGrid, so the mapping
 * can end when the load returns. CheckFile runs that load for one model and then compares the
 * hash. The grid is already stored by then and stays held after -80, so callers must go by the
 * return code.
 */
#include "bkg_grid_file.h"

#include <xxhash.h>

#include <boost/iostreams/device/mapped_file.hpp>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <vector>

#include "geoid_directories.h"

namespace kvgeoidlib {

// Eight digits and the terminator fill the buffer. A hash of 0x00ab12cd becomes "ab12cd", so an
// expected hash has to be written without leading zeros too.
std::string HashText(const void* data, std::size_t size) {
    char text[9];
    std::snprintf(text, sizeof text, "%x", static_cast<unsigned>(XXH32(data, size, 0)));
    return text;
}

int BKGGridFile::LocateCell(double lat, double lon, int* row, int* column, double* fr,
                            double* fc) const {
    if (!grid_) return -1;
    return grid_->LocateCell(lat, lon, row, column, fr, fc);
}

int BKGGridFile::LoadBkgBinFormatFile(const std::string& directory, const std::string& name) {
    grid_.reset();
    std::filesystem::path path(directory);
    if (!name.empty()) path /= name;
    // An empty file cannot be mapped; it is as short as a file gets.
    std::error_code size_error;
    // For a missing file size_error is set, so the test is false and the open below reports the
    // failure as -2.
    if (std::filesystem::file_size(path, size_error) == 0 && !size_error) {
        throw std::runtime_error("BkgGcgGrid: file too small");
    }
    boost::iostreams::mapped_file_source mapping;
    try {
        mapping.open(path.string());
    } catch (const std::exception& e) {
        std::cerr << "ERROR in LoadBkgBinFormatFile(): " << e.what() << '\n';
        return -2;
    }
    if (!mapping.is_open()) return -1;
    hash_text_ = HashText(mapping.data(), mapping.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(mapping.data());
    // Only InvalidGcgGrid becomes -2. Catching its base class here would also swallow the "file
    // too small" error that callers are told to expect.
    try {
        grid_ = std::make_shared<const BkgGcgGrid>(
            std::vector<unsigned char>(bytes, bytes + mapping.size()));
    } catch (const InvalidGcgGrid& e) {
        std::cerr << "ERROR in LoadBkgBinFormatFile(): " << e.what() << '\n';
        return -2;
    }
    return 0;
}

GcgModelGridFile::GcgModelGridFile(const GcgModel& model, const std::string& directory)
    : model_(model), directory_(directory.empty() ? DefaultGcgDirectory() : directory) {}

int GcgModelGridFile::CheckFile() {
    const int loaded = LoadBkgBinFormatFile(directory_, model_.file_name);
    if (loaded != 0) return loaded;
    if (GetHashText() != model_.expected_hash) {
        std::cerr << "ERROR, FATAL: " << model_.grid_file_class << " Hash Value mismatch !\n";
        return -80;
    }
    return 0;
}

}  // namespace kvgeoidlib
