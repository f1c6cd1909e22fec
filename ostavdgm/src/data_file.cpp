#include "data_file.h"

#include <sys/types.h>

#include <atomic>
#include <cerrno>

#include "model_state.h"

namespace {

std::atomic<bool> g_mappingAllowed{true};

}  // namespace

DataFile::~DataFile() {
    Close();
}

void DataFile::SetMappingAllowed(bool allowed) {
    g_mappingAllowed = allowed;
}

void DataFile::Open(std::FILE* file, std::int64_t size) {
    Close();
    // The mapping holds the file by itself: the stream is not needed then.
    if (g_mappingAllowed && size > 0 && m_map.Map(file, static_cast<std::uint64_t>(size))) {
        std::fclose(file);
        return;
    }
    m_file = file;
}

void DataFile::Close() {
    m_map.Unmap();
    if (m_file) std::fclose(m_file);
    m_file = nullptr;
}

bool DataFile::ReadElsewhere(std::int64_t start, std::size_t bytes, unsigned char* to) const {
    if (m_map.mapped()) {
        // The failures of the stream: a negative position cannot be sought,
        // and bytes beyond the end are a read that meets the end of the file.
        errno = start < 0 ? EINVAL : 0;
        ReportFileError(nullptr);
        return false;
    }
    const std::lock_guard<std::mutex> lock(m_streamLock);
    if (!m_file || fseeko(m_file, static_cast<off_t>(start), SEEK_SET) != 0 ||
        std::fread(to, 1, bytes, m_file) != bytes) {
        ReportFileError(m_file);
        return false;
    }
    return true;
}
