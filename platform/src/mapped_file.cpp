/*
 * Maps the first bytes of an open stdio stream read-only into memory. Map releases the previous
 * mapping before it checks its arguments, so a failed call leaves the object empty.
 */
#include "platform/mapped_file.h"

#include <sys/mman.h>

#include <limits>

namespace platform {

MappedFile::~MappedFile() {
    Unmap();
}

bool MappedFile::Map(std::FILE* file, std::uint64_t size) {
    Unmap();
    // mmap refuses a zero length, and the cast below would cut a larger size.
    if (!file || size == 0 || size > std::numeric_limits<size_t>::max()) return false;
    const int fd = fileno(file);
    if (fd < 0) return false;
    void* data = mmap(nullptr, static_cast<size_t>(size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (data == MAP_FAILED) return false;
    m_data = static_cast<const unsigned char*>(data);
    m_size = size;
    return true;
}

void MappedFile::Unmap() {
    if (m_data) munmap(const_cast<unsigned char*>(m_data), static_cast<size_t>(m_size));
    m_data = nullptr;
    m_size = 0;
}

}  // namespace platform
