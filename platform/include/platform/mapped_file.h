// A file mapped read-only into memory. The pages are read when they are first
// touched, so mapping a file of several gigabytes costs nothing up front, and
// reads from the mapping are plain loads that any number of threads may make.
#pragma once

#include <cstdint>
#include <cstdio>

namespace platform {

class MappedFile {
  public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // Maps the first `size` bytes [bytes] of the file open in `file` (which
    // may be closed afterwards); false, and nothing mapped, where the system
    // cannot map it (size 0 included). A mapping held before is released.
    bool Map(std::FILE* file, std::uint64_t size);
    void Unmap();

    bool mapped() const { return m_data != nullptr; }
    // Null when nothing is mapped.
    const unsigned char* data() const { return m_data; }
    std::uint64_t size() const { return m_size; }

  private:
    const unsigned char* m_data = nullptr;
    std::uint64_t m_size = 0;
};

}  // namespace platform
