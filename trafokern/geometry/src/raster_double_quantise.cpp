// The 16-bit quantised form of the double raster: value = raw / scale + trans.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "raster_memory.h"
#include "trafokern/raster_double.h"

using trafokern::AllocateArray;

namespace {

// With scale 10 and trans 5, raw 300 gives 300 / 10 + 5 = 35.
double Dequantise(unsigned short raw, double scale, double trans) {
    // A scale of 0 counts as 1, as for the read-only view of a record.
    return scale == 0 ? raw + trans : raw / scale + trans;
}

// The low 16 bits of floor(v + 0.5), with no clamping; 0 for a value beyond
// the 64-bit integers (NaN included).
std::uint16_t LowBits(double v) {
    // For example, 2.5 becomes 3, 65537 wraps to 1 and -1 wraps to 65535.
    const double rounded = std::floor(v + 0.5);
    // The negated comparison also catches NaN. Casting a value outside the 64-bit range would be
    // undefined.
    if (!(std::fabs(rounded) < 9.2e18)) return 0;
    return static_cast<std::uint16_t>(static_cast<std::int64_t>(rounded) & 0xFFFF);
}

}  // namespace

void CXRasterDouble::SetGrid(const unsigned short* raw) {
    // Null leaves the nodes as they are. Otherwise raw must hold one value per node, in the order
    // of m_nodes.
    if (!raw) return;
    for (std::size_t i = 0; i < m_nodes.size(); ++i)
        m_nodes[i] = Dequantise(raw[i], m_scale, m_trans);
}

void CXRasterDouble::SetGrid(const unsigned short* raw, double scale, double trans) {
    // These are stored first because the one-argument form dequantises with them. They change even
    // if raw is null.
    m_scale = scale;
    m_trans = trans;
    SetGrid(raw);
}

void CXRasterDouble::SetUpBandwidth(unsigned long steps) {
    double min = 0;
    double max = 0;
    GetMinMaxValues(min, max);
    const double usable = static_cast<double>(steps) - 2;
    m_trans = min;
    // A flat grid would divide by zero, so a tiny range gets the fixed scale 1e10. With steps 102,
    // minimum 10 and maximum 20, usable is 100 and the scale is 10, so the maximum quantises to
    // 100.
    m_scale = (max - min) / usable < 1e-10 ? 1e10 : usable / (max - min);
}

void CXRasterDouble::GetRasterStruct(SRaster_tag& record) const {
    // This empties only the arrays of the record; its reserved field keeps its value.
    ClearRasterStructure(record);
    record.x0 = m_originX;
    record.y0 = m_originY;
    record.dx = m_widthX;
    record.dy = m_widthY;
    record.scale = m_scale;
    record.offset = m_trans;
    record.nY = static_cast<std::uint32_t>(m_nX.size());
    record.nX = AllocateArray<std::uint32_t>(m_nX.size(), 0, 1110);
    std::copy(m_nX.begin(), m_nX.end(), record.nX.begin());
    record.offsetX = AllocateArray<double>(m_offsetX.size(), 0.0, 1111);
    std::copy(m_offsetX.begin(), m_offsetX.end(), record.offsetX.begin());
    record.values = AllocateArray<std::uint16_t>(m_nodes.size(), 0, 1112);
    // The inverse of Dequantise: with scale 10 and trans 10, a node of 25 is stored as 150.
    for (std::size_t i = 0; i < m_nodes.size(); ++i)
        record.values[i] = LowBits((m_nodes[i] - m_trans) * m_scale);
}

void CXRasterDouble::ReadRaster(const SRaster_tag& record) {
    // The check guarantees that nX and offsetX have nY entries, which the copy and Create below
    // rely on.
    if (!record.IsConsistent()) throw new CXKvException("inconsistent raster record", 1114);
    std::vector<unsigned long> counts = AllocateArray<unsigned long>(record.nY, 0, 1105);
    std::copy(record.nX.begin(), record.nX.end(), counts.begin());
    Create(record.x0, record.y0, counts.data(), record.nY, record.dx, record.dy,
           record.offsetX.data());
    m_scale = record.scale;
    m_trans = record.offset;
    const std::size_t n = std::min(m_nodes.size(), record.values.size());
    for (std::size_t i = 0; i < n; ++i) m_nodes[i] = Dequantise(record.values[i], m_scale, m_trans);
}

void CXRasterDouble::ClearRasterStructure(SRaster_tag& record) {
    record.Clear();
}
