// The open data file of a model. It is mapped into memory at load where the
// system can map it, and read as a stream where it cannot; both give the same
// bytes and the same failures, and both may be read from several threads.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "platform/mapped_file.h"

class DataFile {
  public:
    DataFile() = default;
    ~DataFile();
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    // Takes the stream of a file of `size` bytes; maps it unless mapping is
    // off (the stream then serves every read).
    void Open(std::FILE* file, std::int64_t size);
    void Close();

    // Reads `bytes` bytes from byte position `start`. A negative position, or
    // bytes beyond the end of the file, read nothing: false, with the error
    // text after "ostavdgm.dll" on standard error.
    bool Read(std::int64_t start, std::size_t bytes, unsigned char* to) const {
        // Inline, so that a read of a fixed size is a plain load.
        if (m_map.mapped() && start >= 0 && static_cast<std::uint64_t>(start) <= m_map.size() &&
            bytes <= m_map.size() - static_cast<std::uint64_t>(start)) {
            std::memcpy(to, m_map.data() + start, bytes);
            return true;
        }
        return ReadElsewhere(start, bytes, to);
    }

    // Whether loads map their data file; tests turn it off to exercise the
    // stream reads that serve a file the system cannot map.
    static void SetMappingAllowed(bool allowed);

  private:
    // The stream reads, and the failures of a read from the mapping.
    bool ReadElsewhere(std::int64_t start, std::size_t bytes, unsigned char* to) const;

    platform::MappedFile m_map;
    std::FILE* m_file = nullptr;  // null once mapped
    // A stream read is a positioning and a read that no other read may split.
    mutable std::mutex m_streamLock;
};
