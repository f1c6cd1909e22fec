// Construction, cell lookup and cell values of the byte raster.
#include <algorithm>
#include <cmath>
#include <new>

#include "raster_memory.h"
#include "raster_x_internal.h"
#include "trafokern/kv_exception.h"

namespace trafokern {

// An impossible size and a real shortage of memory both end as error 1103, so callers meet one
// kind of failure.
std::unique_ptr<ByteRaster> NewByteRaster(double x0, double y0, int nx, int ny, double dx,
                                          double dy) {
    try {
        return std::make_unique<ByteRaster>(x0, y0, nx, ny, dx, dy);
    } catch (const std::bad_alloc&) {
        ThrowNotEnoughMemory(1103);
    } catch (const std::length_error&) {
        ThrowNotEnoughMemory(1103);
    }
}

// Cells 7 7 7 0 0 become the runs (3, 7) and (2, 0). Row ends are ignored, so a run may span rows.
std::vector<CellRun> CellRuns(const std::vector<unsigned char>& cells) {
    std::vector<CellRun> runs;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (runs.empty() || runs.back().value != cells[i]) {
            runs.push_back({1, cells[i]});
        } else {
            ++runs.back().count;
        }
    }
    return runs;
}

bool RunFiller::Add(std::int32_t count, unsigned char value) {
    // This has to precede the cast below, which would turn a negative count into a huge size.
    if (count < 1) return false;
    // A run that is too long is cut at the last cell: with 10 cells and 8 filled, a count of 5
    // fills 2 and still succeeds.
    const std::size_t end = std::min(m_cells.size(), m_next + static_cast<std::size_t>(count));
    std::fill(m_cells.begin() + m_next, m_cells.begin() + end, value);
    m_next = end;
    return true;
}

}  // namespace trafokern

using trafokern::ByteRaster;

CXRasterX::CXRasterX() {
    try {
        // An empty raster instead of a null pointer, because the other methods dereference
        // m_raster unchecked.
        m_raster = std::make_unique<ByteRaster>(0, 0, 0, 0, 0, 0);
    } catch (const std::bad_alloc&) {
        throw new CXKvException("not enough memory", 14);
    }
}

CXRasterX::CXRasterX(const CXRasterX& other)
    : m_raster(std::make_unique<ByteRaster>(*other.m_raster)) {}

CXRasterX& CXRasterX::operator=(const CXRasterX& other) {
    // The copy is complete before the old raster is released, so a failed allocation leaves this
    // object as it was.
    if (this != &other) m_raster = std::make_unique<ByteRaster>(*other.m_raster);
    return *this;
}

CXRasterX::~CXRasterX() = default;

int CXRasterX::GetIndex(double x, double y) const {
    const ByteRaster& r = *m_raster;
    // The small addition keeps a point on a cell border in the upper cell when rounding puts it
    // just below: 2.999995 becomes 3.000005, row 3. The range is tested before the cast to int,
    // and NaN fails it too.
    const double row = std::floor((y - r.y0) / r.dy + 1e-5);
    if (!(row >= 0 && row < r.ny)) return -1;
    const double col = std::floor((x - r.x0) / r.dx + 1e-5);
    if (!(col >= 0 && col < r.nx)) return -1;
    // Cells lie row by row: with nx = 475, column 3 of row 2 is 3 + 2 * 475 = 953.
    return static_cast<int>(col) + static_cast<int>(row) * r.nx;
}

double CXRasterX::GetValue(double x, double y) const {
    const int index = GetIndex(x, y);
    // Cells hold bytes, so -1 cannot be mistaken for a value.
    return index < 0 ? -1 : m_raster->cells[index];
}

int CXRasterX::SetValue(double x, double y, double value) {
    const int index = GetIndex(x, y);
    if (index < 0 || !std::isfinite(value)) return -1;
    // The low 8 bits of the integer part, also for negative and huge values.
    double low = std::fmod(std::trunc(value), 256.0);
    // fmod keeps the sign, so -1 becomes 255; 300 becomes 44.
    if (low < 0) low += 256;
    m_raster->cells[index] = static_cast<unsigned char>(low);
    return 0;
}

int CXRasterX::GetCoordinatesFromIndices(int col, int row, double* x, double* y) const {
    // Gives the cell's origin corner, not its centre. The indices are not checked, and either
    // pointer may be null.
    if (x) *x = col * m_raster->dx + m_raster->x0;
    if (y) *y = row * m_raster->dy + m_raster->y0;
    return 0;
}

int CXRasterX::GetCoordinatesFromIndex(int index, double* x, double* y) const {
    return GetCoordinatesIndicesFromIndex(index, nullptr, nullptr, x, y);
}

int CXRasterX::GetCoordinatesIndicesFromIndex(int index, int* row, int* col, double* x,
                                              double* y) const {
    // This also protects the division below: with no cells every index is refused, so nx is not 0
    // there.
    if (index < 0 || static_cast<std::size_t>(index) >= m_raster->cells.size()) return -1;
    const int r = index / m_raster->nx;
    const int c = index % m_raster->nx;
    if (row) *row = r;
    if (col) *col = c;
    // The column goes first here, while this method's own parameters put the row first.
    return GetCoordinatesFromIndices(c, r, x, y);
}
