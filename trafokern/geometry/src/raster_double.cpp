// Creation, geometry and node access of the double raster.
#include "trafokern/raster_double.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <utility>

#include "raster_memory.h"

using trafokern::AllocateArray;
using trafokern::ThrowNotEnoughMemory;

namespace {

// Node and row indices are ints, so no raster holds more.
constexpr unsigned long kMaxCount = INT_MAX;

}  // namespace

CXRasterDouble::CXRasterDouble() = default;

CXRasterDouble::~CXRasterDouble() = default;

// Builds row starts and nodes in local vectors first, so that a failure leaves the previous raster
// untouched. Counts of 3, 0 and 2 give the starts 0, 3, 3 and 5 nodes; an empty row shares its
// start with the next one.
void CXRasterDouble::Assign(double x0, double y0, std::vector<std::uint32_t> counts,
                            std::vector<double> offsets, double dx, double dy, int nodesCode,
                            int tableCode) {
    std::vector<std::int64_t> starts = AllocateArray<std::int64_t>(counts.size(), 0, tableCode);
    std::int64_t total = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        starts[i] = total;
        total += counts[i];
        // Checked at each row, so the 64-bit sum stops growing just past the int range and can't
        // overflow.
        if (total > static_cast<std::int64_t>(kMaxCount)) ThrowNotEnoughMemory(nodesCode);
    }
    std::vector<double> nodes =
        AllocateArray<double>(static_cast<std::size_t>(total), 0.0, nodesCode);
    // Nothing allocates from here on; the moves only hand over the finished vectors.
    m_originX = x0;
    m_originY = y0;
    m_widthX = dx;
    m_widthY = dy;
    m_nX = std::move(counts);
    m_offsetX = std::move(offsets);
    m_nodes = std::move(nodes);
    m_rowStart = std::move(starts);
    m_created = true;
}

void CXRasterDouble::Create(double x0, double y0, const unsigned long* nX, unsigned long nY,
                            double dx, double dy, const double* offsetX) {
    // Null arrays are accepted only when there are no rows.
    if (nY > kMaxCount || (nY > 0 && !nX)) ThrowNotEnoughMemory(1105);
    if (nY > 0 && !offsetX) ThrowNotEnoughMemory(1103);
    std::vector<double> offsets = AllocateArray<double>(nY, 0.0, 1103);
    std::copy(offsetX, offsetX + nY, offsets.begin());
    std::vector<std::uint32_t> counts = AllocateArray<std::uint32_t>(nY, 0, 1105);
    for (unsigned long i = 0; i < nY; ++i) {
        // Tested before the cast, which would cut a larger count down to 32 bits unnoticed.
        if (nX[i] > kMaxCount) ThrowNotEnoughMemory(1104);
        counts[i] = static_cast<std::uint32_t>(nX[i]);
    }
    Assign(x0, y0, std::move(counts), std::move(offsets), dx, dy, 1104, 1103);
}

void CXRasterDouble::Create(double x0, double y0, unsigned long nX, unsigned long nY, double dx,
                            double dy) {
    if (nY > kMaxCount) ThrowNotEnoughMemory(1100);
    // Dividing avoids a product that could overflow. For 4 rows the limit is 2147483647 / 4 =
    // 536870911 nodes per row.
    if (nY > 0 && nX > kMaxCount / nY) ThrowNotEnoughMemory(1101);
    std::vector<std::uint32_t> counts =
        AllocateArray<std::uint32_t>(nY, static_cast<std::uint32_t>(nX), 1100);
    std::vector<double> offsets = AllocateArray<double>(nY, 0.0, 1102);
    Assign(x0, y0, std::move(counts), std::move(offsets), dx, dy, 1101, 1103);
}

void CXRasterDouble::Create(double x0, double y0, unsigned long nX, unsigned long nY,
                            double width) {
    Create(x0, y0, nX, nY, width, width);
}

// An index out of range gives NaN, not an error; SetValue ignores such an index.
double CXRasterDouble::GetValue(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_nodes.size()) return std::nan("");
    return m_nodes[index];
}

void CXRasterDouble::SetValue(unsigned int index, double value) {
    if (index < m_nodes.size()) m_nodes[index] = value;
}

void CXRasterDouble::ResetValues() {
    std::fill(m_nodes.begin(), m_nodes.end(), 0.0);
}

double CXRasterDouble::GetMaxX() const {
    double max = m_originX;
    for (std::size_t i = 0; i < m_nX.size(); ++i) {
        // An empty row has no node and its offset must not count.
        if (m_nX[i] == 0) continue;
        const double first = m_originX + m_offsetX[i];
        // Subtracting 1.0 computes in double. With origin 100, offset 5, width 10 and 3 nodes the
        // row runs from 105 to 125. Both ends are compared, which also covers a negative width.
        const double last = first + (m_nX[i] - 1.0) * m_widthX;
        max = std::max({max, first, last});
    }
    return max;
}

double CXRasterDouble::GetMaxY() const {
    // Without rows the origin, as GetMaxX does.
    if (m_nX.empty()) return m_originY;
    return m_originY + (static_cast<double>(m_nX.size()) - 1) * m_widthY;
}

// Without nodes the result is min = DBL_MAX and max = -DBL_MAX, so min is above max. NaN nodes
// fail both comparisons and are passed over.
void CXRasterDouble::GetMinMaxValues(double& min, double& max) const {
    min = DBL_MAX;
    max = -DBL_MAX;
    for (double v : m_nodes) {
        if (v < min) min = v;
        if (v > max) max = v;
    }
}

bool CXRasterDouble::GetXY(unsigned long index, double& x, double& y) const {
    x = 0;
    y = 0;
    int row = 0;
    int col = 0;
    // The size test comes first: Assign keeps the node count within int, so an index that passes
    // it survives the cast.
    if (index >= m_nodes.size() || GetIndices(static_cast<int>(index), &row, &col) != 0)
        return false;
    x = m_originX + m_offsetX[row] + col * m_widthX;
    y = m_originY + row * m_widthY;
    return true;
}
