// The binary polynomial-grid file: sizes, codes and buffered little-endian
// access to a file at an offset.
#pragma once

#include <wx/file.h>
#include <wx/filename.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "little_endian.h"

namespace trafokern {

inline constexpr std::uint16_t kGridFileVersion = 2;
inline constexpr std::uint32_t kWrittenScaleCode = 2;  // coefficients in units of 0.001
inline constexpr double kHeaderConstant = 0.004;

// Header and axis record sizes of versions 1 and 2; a row record and the
// parent count of a cell.
inline std::size_t HeaderSize(unsigned version) {
    return version == 1 ? 30 : 38;
}
inline std::size_t AxisSize(unsigned version) {
    return version == 1 ? 24 : 32;
}
inline constexpr std::size_t kRowSize = 12;
inline constexpr std::size_t kParentCountSize = 4;

// The coefficient unit of a scale code: 0: 1e-9, 1: 1e-6, 2: 0.001, 3: 1;
// 0 for any other code.
double CoefficientScale(std::uint32_t code);

// The directory of a file, made when it does not exist (one level).
void MakeFileDirectory(const wxFileName& file);

// Reads a file from an offset through a buffer; knows the bytes left.
class GridFileReader {
  public:
    GridFileReader(wxFile& file, wxFileOffset offset);

    wxFileOffset Position() const { return m_position; }
    wxFileOffset Remaining() const { return m_length - m_position; }
    // False, reading nothing, when fewer than size bytes are left.
    bool Read(void* data, std::size_t size);
    template <class T>
    bool Get(T& value) {
        unsigned char bytes[sizeof(T)];
        if (!Read(bytes, sizeof bytes)) return false;
        GetLittleEndian(bytes, value);
        return true;
    }

  private:
    wxFile& m_file;
    wxFileOffset m_length;
    wxFileOffset m_position;
    std::vector<unsigned char> m_buffer;
    std::size_t m_next = 0;  // next byte of the buffer
};

// Whether count records of size bytes fit into what is left of the file.
inline bool Fits(std::uint64_t count, std::uint64_t size, const GridFileReader& in) {
    return count <= static_cast<std::uint64_t>(in.Remaining()) / size;
}

// Writes little-endian numbers to a file through a buffer.
class GridFileWriter {
  public:
    explicit GridFileWriter(wxFile& file) : m_file(file) {}

    template <class T>
    void Put(T value) {
        AppendLittleEndian(m_buffer, value);
        m_written += sizeof(T);
        if (m_buffer.size() >= kFlushSize) Flush();
    }
    // Bytes put so far.
    std::size_t Written() const { return m_written; }
    // Writes what is buffered; false once any write has failed.
    bool Flush();

  private:
    static constexpr std::size_t kFlushSize = 1 << 16;
    wxFile& m_file;
    std::string m_buffer;
    std::size_t m_written = 0;
    bool m_ok = true;
};

}  // namespace trafokern
