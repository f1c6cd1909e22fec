// Lookup and transformation through the rows.
#include "trafokern/polynom_grid_rows.h"

#include <cstdio>

#include "c_format.h"
#include "plane_console.h"
#include "polynom_grid_cells.h"
#include "trafokern/kv_exception.h"
#include "trafokern/kv_point.h"

using trafokern::CellIndex;
using trafokern::CFormat;
using trafokern::PrintOut;

// Finds the polynomials that cover a position and adds their values to a point, using one list of
// rows for each of X, Y and Z. A position becomes a row id from y and a column from x, and since a
// row is a run of cells without gaps, the column minus the row's offset indexes straight into it.
// The rows only point to polynomials of the base grid's lists, so BuildPolynomRows has to run
// again after those lists change. While the rows are empty, nothing is found.
CXPolynomGridRows::CXPolynomGridRows() = default;

CXPolynomGridRows::~CXPolynomGridRows() {
    ClearAll();
}

// The rows go first, so that none of them still points to a polynomial once the base class clears
// its lists.
void CXPolynomGridRows::ClearPolynoms() {
    m_rowsX.clear();
    m_rowsY.clear();
    m_rowsZ.clear();
    CXPolynomGrid::ClearPolynoms();
}

void CXPolynomGridRows::ClearAll() {
    ClearSPolynomGrid();
    ClearPolynoms();
}

// Returns the first row with this id. That is the only one while rows are being grouped, but after
// the split at gaps several rows can share an id, so a lookup by position must not stop here.
CXPolynomRow* CXPolynomGridRows::ExistRow(XPolynomRowList& rows, unsigned long id) {
    for (CXPolynomRow& row : rows)
        if (row.GetRowId() == id) return &row;
    return nullptr;
}

CXPolynom* CXPolynomGridRows::FindPolynom(const double& x, const double& y, XPolynomRowList& rows) {
    const auto id = CellIndex(y, m_yOrigin, m_normierung);
    const auto col = CellIndex(x, m_xOrigin, m_normierung);
    // A coordinate without a cell index counts as not covered, the same result as a gap in the
    // grid.
    if (!id || !col) return nullptr;
    for (CXPolynomRow& row : rows) {
        if (row.GetRowId() != *id) continue;
        // Left of the row's first cell the difference wraps and is too large.
        const std::uint32_t index = *col - row.GetOffset();
        // With offset 5 and 3 cells, columns 5 to 7 give the indexes 0 to 2. Column 8 gives 3 and
        // column 4 gives 4294967295; both miss, and the loop goes on to other rows with the same
        // id.
        if (index < row.GetNPolynoms()) return row.GetPolynoms()[index];
    }
    return nullptr;
}

CXPolynom* CXPolynomGridRows::FindPolynom(CXKvPoint& point, XPolynomRowList& rows) {
    const double x = point.x();
    const double y = point.y();
    return FindPolynom(x, y, rows);
}

bool CXPolynomGridRows::IsValidFor(CXKvPoint& point) {
    return FindPolynom(point, m_rowsX) && FindPolynom(point, m_rowsY) &&
           FindPolynom(point, m_rowsZ);
}

void CXPolynomGridRows::TrPoint(CXKvPoint& point) {
    CXPolynom* px = FindPolynom(point, m_rowsX);
    CXPolynom* py = FindPolynom(point, m_rowsY);
    CXPolynom* pz = FindPolynom(point, m_rowsZ);
    // All three lookups come before any change, so a point that is not covered stays as it was.
    // The exception is thrown as a pointer and must be caught as one.
    if (!px || !py || !pz)
        throw new CXKvException(
            wxString::FromUTF8(CFormat("no polynom found for point %s X:%lf Y:%lf Z:%lf",
                                       trafokern::Utf8(point.GetName()).c_str(), point.x(),
                                       point.y(), point.z())),
            100);
    // The three values are computed from the original x and y before any is added; otherwise the X
    // shift would move the position at which Y and Z are evaluated.
    const double x = point.x();
    const double y = point.y();
    const double dx = px->GetPolynomValue(x, y);
    const double dy = py->GetPolynomValue(x, y);
    const double dz = pz->GetPolynomValue(x, y);
    point.x() += dx;
    point.y() += dy;
    point.z() += dz;
}

void CXPolynomGridRows::GetValues(const double& x, const double& y, double& dx, double& dy,
                                  double& dz) {
    CXPolynom* px = FindPolynom(x, y, m_rowsX);
    CXPolynom* py = FindPolynom(x, y, m_rowsY);
    CXPolynom* pz = FindPolynom(x, y, m_rowsZ);
    if (!px || !py || !pz)
        throw new CXKvException(CFormat("no polynom found for coordinates X:%lf Y:%lf", x, y), 106);
    dx = px->GetPolynomValue(x, y);
    dy = py->GetPolynomValue(x, y);
    dz = pz->GetPolynomValue(x, y);
}

// Returns this grid itself, not a new sum. The rows are rebuilt because they know nothing of what
// the base operator did to the lists.
CXPolynomGridRows& CXPolynomGridRows::operator+(const CXPolynomGridRows& other) {
    if (&other == this) throw new CXKvException("polynomgrids are the same while +operation", 103);
    CXPolynomGrid::operator+(other);
    BuildPolynomRows();
    return *this;
}

namespace {

void PrintRows(const char* component, const XPolynomRowList& rows) {
    PrintOut(CFormat("we have %d rows in %s\n", static_cast<int>(rows.size()), component));
    int index = 0;
    for (const CXPolynomRow& row : rows) {
        const auto& polynoms = row.GetPolynoms();
        // Both x values are the X0 of a cell, the first and the last of the row. An empty row
        // prints 0 for them, since front() and back() need an element.
        PrintOut(CFormat("%d: rowid:%ld, offset:%ld, npols:%d, from x:%lf to x:%lf\n", index++,
                         static_cast<long>(row.GetRowId()), static_cast<long>(row.GetOffset()),
                         static_cast<int>(polynoms.size()),
                         polynoms.empty() ? 0.0 : polynoms.front()->GetX0(),
                         polynoms.empty() ? 0.0 : polynoms.back()->GetX0()));
    }
}

}  // namespace

void CXPolynomGridRows::GiveOverview() {
    CXPolynomGrid::GiveOverview();
    PrintRows("X", m_rowsX);
    PrintRows("Y", m_rowsY);
    PrintRows("Z", m_rowsZ);
    std::fflush(stdout);
}
