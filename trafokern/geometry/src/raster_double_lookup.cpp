// Index lookups and bilinear interpolation of the double raster.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "c_format.h"
#include "trafokern/raster_double.h"

using trafokern::CFormat;

namespace {

// The cell index along one axis of n node lines for the position a in cell
// units. A position exactly on the last line belongs to the last cell; one up
// to 1e-5 beyond it gives the last line itself, which has no cell.
int CellIndex(double a, long n) {
    if (!std::isfinite(a)) return -1;
    const double last = static_cast<double>(n - 1);
    if (a == last) return n >= 2 ? static_cast<int>(n - 2) : -1;
    if (a > last + 1e-5 || a < 0) return -1;
    return static_cast<int>(a + 1e-9);
}

// The fraction of a cell that an offset from its lower node line covers; one
// expression for both ways of locating a cell, so that both give the same bits.
inline double CellFraction(double offset, double width) {
    return offset / width;
}

}  // namespace

int CXRasterDouble::GetIndexX(double x, int row) const {
    if (!ExistIndexY(row)) return -1;
    return CellIndex((x - m_offsetX[row] - m_originX) / m_widthX, m_nX[row]);
}

int CXRasterDouble::GetIndexY(double y) const {
    return CellIndex((y - m_originY) / m_widthY, static_cast<long>(m_nX.size()));
}

int CXRasterDouble::GetIndices(int index, int* row, int* col) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_nodes.size()) return -1;
    // The last row that starts at or before the index: never an empty row.
    const auto after = std::upper_bound(m_rowStart.begin(), m_rowStart.end(), index);
    const int found = static_cast<int>(after - m_rowStart.begin()) - 1;
    if (row) *row = found;
    if (col) *col = index - static_cast<int>(m_rowStart[found]);
    return 0;
}

bool CXRasterDouble::ExistIndexY(int row) const {
    return row >= 0 && static_cast<std::size_t>(row) < m_nX.size();
}

bool CXRasterDouble::ExistNode(int col, int row) const {
    return ExistIndexY(row) && col >= 0 && static_cast<std::uint32_t>(col) < m_nX[row];
}

int CXRasterDouble::GetIndex(int row, int col) const {
    if (!ExistIndexY(row)) {
        std::fputs(CFormat(" wrong value for i: %d (max nY allowed: %d)", row,
                           static_cast<int>(m_nX.size()))
                       .c_str(),
                   stderr);
        return -1;
    }
    if (col < 0 || static_cast<std::uint32_t>(col) >= m_nX[row]) {
        std::fputs(
            CFormat(" wrong value for j: %d (max nX allowed: %d)", col, static_cast<int>(m_nX[row]))
                .c_str(),
            stderr);
        return -1;
    }
    return static_cast<int>(m_rowStart[row] + col);
}

bool CXRasterDouble::InterpolBilinear(const double& x, const double& y, double& value) {
    value = 0;
    const long rows = static_cast<long>(m_nX.size());
    const int row = GetIndexY(y);
    if (row < 0 || row > rows - 1) return false;
    const int col = GetIndexX(x, row);
    if (!ExistNode(col, row) || !ExistNode(col + 1, row)) return false;
    if (row + 1 >= rows) return false;
    if (!ExistNode(col + 1, row + 1)) return false;
    // The upper row is read at the lower row's column index. The indices are
    // checked again for classes that change the lookups.
    Cell cell;
    cell.row = row;
    cell.corners[0] = GetIndex(row, col);
    cell.corners[1] = GetIndex(row + 1, col);
    cell.corners[2] = GetIndex(row, col + 1);
    cell.corners[3] = GetIndex(row + 1, col + 1);
    if (*std::min_element(std::begin(cell.corners), std::end(cell.corners)) < 0) return false;
    cell.fy = CellFraction(y - m_originY - row * m_widthY, m_widthY);
    cell.fx = CellFraction(x - m_originX - m_offsetX[row] - col * m_widthX, m_widthX);
    return InterpolCell(cell, value);
}

bool CXRasterDouble::LocateCell(double x, double y, Cell& cell) const {
    // InterpolBilinear's steps through this class's own lookups, not the
    // virtual ones a derived class may change; no index found here can be one
    // that GetIndex would refuse.
    const std::size_t rows = m_nX.size();
    const int row = CellIndex((y - m_originY) / m_widthY, static_cast<long>(rows));
    if (row < 0 || static_cast<std::size_t>(row) + 1 >= rows) return false;
    const std::uint32_t lower = m_nX[row];
    const int col = CellIndex((x - m_offsetX[row] - m_originX) / m_widthX, lower);
    if (col < 0 || static_cast<std::uint32_t>(col) + 1 >= lower) return false;
    if (static_cast<std::uint32_t>(col) + 1 >= m_nX[row + 1]) return false;
    const int start = static_cast<int>(m_rowStart[row]) + col;
    const int above = static_cast<int>(m_rowStart[row + 1]) + col;
    cell.row = row;
    cell.corners[0] = start;
    cell.corners[1] = above;
    cell.corners[2] = start + 1;
    cell.corners[3] = above + 1;
    cell.fy = CellFraction(y - m_originY - row * m_widthY, m_widthY);
    cell.fx = CellFraction(x - m_originX - m_offsetX[row] - col * m_widthX, m_widthX);
    return true;
}
