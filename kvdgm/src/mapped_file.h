// A whole file mapped into memory, read-only or for reading and writing.
#pragma once

#include <boost/interprocess/file_mapping.hpp>
#include <boost/interprocess/mapped_region.hpp>
#include <cstdint>
#include <string>

namespace kvdgm {

// The texts of the size and mapping failures, which each file kind words its
// own way.
struct MappingTexts {
    const char* bad_size;
    const char* bad_mapping;
};

class MappedFile {
  public:
    // Maps an existing file that must hold exactly size bytes. Throws kvdgm_ex:
    // "Failed opening file '<path>'" (-2), texts.bad_size (-3),
    // texts.bad_mapping (-4).
    void Open(const std::string& path, std::uint64_t size, bool writable,
              const MappingTexts& texts);
    // Creates or truncates the file, extends it to size bytes (zeros) and maps
    // it for writing. Throws kvdgm_ex "Failed creating/truncating file
    // '<path>'" (-2) or texts.bad_mapping (-4).
    void Create(const std::string& path, std::uint64_t size, const MappingTexts& texts);
    // Create when create is given, else Open; failures write "Exception:
    // <text>" to standard error and throw message_error (the grid files' way).
    void Attach(const std::string& path, std::uint64_t size, bool create, bool writable,
                const MappingTexts& texts);
    // Unmaps the file.
    void Close();

    bool writable() const { return mapped() && writable_; }
    bool mapped() const { return region_.get_address() != nullptr; }
    const unsigned char* data() const {
        return static_cast<const unsigned char*>(region_.get_address());
    }
    unsigned char* data() { return static_cast<unsigned char*>(region_.get_address()); }

  private:
    void Map(boost::interprocess::mode_t mode, std::uint64_t size, const MappingTexts& texts);

    boost::interprocess::file_mapping file_;
    boost::interprocess::mapped_region region_;
    bool writable_ = false;
};

// Writes "Exception: <text>" to standard error and throws message_error with
// the text: how the readers pass on their failures.
[[noreturn]] void ReportAndPassOn(const std::exception& e);

}  // namespace kvdgm
