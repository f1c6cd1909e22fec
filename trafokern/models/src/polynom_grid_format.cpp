/*
 * Buffers access to the binary grid file in pieces of about 64 KiB and translates its scale codes.
 * The reader tracks its logical position and the file length, so callers can test whether a record
 * fits before reading it. The writer collects bytes until Flush and remembers the first failure.
 */
#include "polynom_grid_format.h"

#include <algorithm>
#include <cstring>

namespace trafokern {

double CoefficientScale(std::uint32_t code) {
    constexpr double kScales[] = {1e-9, 1e-6, 0.001, 1};
    return code < 4 ? kScales[code] : 0;
}

void MakeFileDirectory(const wxFileName& file) {
    const wxString dir = file.GetPath();
    if (!dir.empty() && !wxFileName::DirExists(dir)) wxFileName::Mkdir(dir);
}

GridFileReader::GridFileReader(wxFile& file, wxFileOffset offset)
    : m_file(file), m_length(file.Length()), m_position(offset) {
    // An offset outside the file leaves nothing to read.
    if (offset < 0 || offset > m_length || m_file.Seek(offset) == wxInvalidOffset)
        m_length = m_position = std::max<wxFileOffset>(offset, 0);
}

bool GridFileReader::Read(void* data, std::size_t size) {
    // Checked before anything is copied, so a short file does not yield half a value.
    if (static_cast<wxFileOffset>(size) > Remaining()) return false;
    auto* out = static_cast<unsigned char*>(data);
    while (size > 0) {
        if (m_next == m_buffer.size()) {
            // Only a used-up buffer is refilled, so the bytes remaining are exactly those not yet
            // fetched from the file.
            m_buffer.resize(static_cast<std::size_t>(std::min<wxFileOffset>(Remaining(), 1 << 16)));
            const ssize_t got = m_file.Read(m_buffer.data(), m_buffer.size());
            m_next = 0;
            if (got <= 0) {
                // The file shrank while being read.
                m_buffer.clear();
                // Remaining becomes 0, so later reads of one byte or more fail at once.
                m_length = m_position;
                return false;
            }
            m_buffer.resize(static_cast<std::size_t>(got));
        }
        const std::size_t piece = std::min(size, m_buffer.size() - m_next);
        std::memcpy(out, m_buffer.data() + m_next, piece);
        m_next += piece;
        m_position += static_cast<wxFileOffset>(piece);
        out += piece;
        size -= piece;
    }
    return true;
}

bool GridFileWriter::Flush() {
    // After one failed write nothing more is written, but the buffer is still emptied, so further
    // Put calls do not pile up memory.
    if (m_ok && !m_buffer.empty())
        m_ok = m_file.Write(m_buffer.data(), m_buffer.size()) == m_buffer.size();
    m_buffer.clear();
    return m_ok;
}

}  // namespace trafokern
