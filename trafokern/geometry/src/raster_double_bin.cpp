// The binary raster file: a 256-byte text, the geometry, the row counts and
// the node values, little-endian. Nothing in the system reads it back.
#include <cstdint>
#include <string>

#include "c_format.h"
#include "file_head.h"
#include "file_part.h"
#include "little_endian.h"
#include "trafokern/raster_double.h"

using trafokern::AppendLittleEndian;
using trafokern::CFormat;
using trafokern::FileHead;

long CXRasterDouble::ReadRasterBin(wxFileName&, long) {
    return 0;
}

long CXRasterDouble::WriteRasterBin(wxFileName& name, long offset) {
    std::string data = FileHead(CFormat(
        "CXRasterDouble Short Raster Version 3.0 %lf %lf %ld %ld %lf %lf", m_originX, m_originY,
        static_cast<long>(GetNX(0)), static_cast<long>(GetNY()), m_widthX, m_widthY));
    for (double v : {m_originX, m_originY, m_widthX, m_widthY}) AppendLittleEndian(data, v);
    AppendLittleEndian(data, static_cast<std::uint64_t>(m_nX.size()));
    for (std::uint32_t count : m_nX) AppendLittleEndian(data, static_cast<std::uint64_t>(count));
    for (double v : m_nodes) AppendLittleEndian(data, v);
    return trafokern::WriteFilePart(name, offset, data);
}
