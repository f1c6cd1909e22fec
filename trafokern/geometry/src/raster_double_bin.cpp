// The binary raster file: a 256-byte text, the geometry, the row counts and
// the node values, little-endian. Nothing in the system reads it back.
#include <wx/file.h>
#include <wx/log.h>

#include <cstdint>
#include <string>

#include "c_format.h"
#include "file_head.h"
#include "little_endian.h"
#include "trafokern/raster_double.h"

using trafokern::AppendLittleEndian;
using trafokern::CFormat;
using trafokern::FileHead;

long CXRasterDouble::ReadRasterBin(wxFileName&, long) {
    return 0;
}

long CXRasterDouble::WriteRasterBin(wxFileName& name, long offset) {
    wxLogNull quiet;
    const wxString dir = name.GetPath();
    if (!dir.empty() && !wxFileName::DirExists(dir)) wxFileName::Mkdir(dir);
    // A part after the first is appended to the file: the offset is its end.
    wxFile file;
    if (!file.Open(name.GetFullPath(), offset != 0 ? wxFile::write_append : wxFile::write))
        return 0;
    if (file.Seek(offset) == wxInvalidOffset) return 0;

    std::string data = FileHead(CFormat(
        "CXRasterDouble Short Raster Version 3.0 %lf %lf %ld %ld %lf %lf", m_originX, m_originY,
        static_cast<long>(GetNX(0)), static_cast<long>(GetNY()), m_widthX, m_widthY));
    for (double v : {m_originX, m_originY, m_widthX, m_widthY}) AppendLittleEndian(data, v);
    AppendLittleEndian(data, static_cast<std::uint64_t>(m_nX.size()));
    for (std::uint32_t count : m_nX) AppendLittleEndian(data, static_cast<std::uint64_t>(count));
    for (double v : m_nodes) AppendLittleEndian(data, v);
    if (file.Write(data.data(), data.size()) != data.size()) return 0;
    const wxFileOffset end = file.Tell();
    return end == wxInvalidOffset ? 0 : static_cast<long>(end);
}
