// Rows of directly adjacent cells from the polynomial lists.
#include <wx/log.h>

#include <algorithm>
#include <cmath>

#include "polynom_grid_cells.h"
#include "trafokern/polynom_grid_rows.h"

using trafokern::PositionLess;

namespace {

// Turns the three polynomial lists into sorted rows of adjacent cells, which a lookup can index by
// column. Each list is grouped by row id, each group is cut wherever two neighbours are not one
// cell step apart, and the resulting rows are sorted by id and then by their first cell. The
// polynomials stay in their lists; rows hold pointers to them. This adapter lets the standard sort
// use RowCompare, which takes pointers to pointers and answers with a sign.
bool RowLess(const CXPolynomRow& a, const CXPolynomRow& b) {
    const CXPolynomRow* pa = &a;
    const CXPolynomRow* pb = &b;
    return CXPolynomGridRows::RowCompare(&pa, &pb) < 0;
}

}  // namespace

int CXPolynomGridRows::RowCompare(const CXPolynomRow** a, const CXPolynomRow** b) {
    const CXPolynomRow& ra = **a;
    const CXPolynomRow& rb = **b;
    if (ra.GetRowId() != rb.GetRowId()) return ra.GetRowId() < rb.GetRowId() ? -1 : 1;
    // Without a first cell there is no position to compare, so an empty row counts as equal to any
    // row of the same id.
    if (ra.GetPolynoms().empty() || rb.GetPolynoms().empty()) return 0;
    const CXPolynom* pa = ra.GetPolynoms().front();
    const CXPolynom* pb = rb.GetPolynoms().front();
    if (pa == pb) wxLogMessage("Attention comparing same polynom in rowsort!");
    if (PositionLess(*pa, *pb)) return -1;
    return PositionLess(*pb, *pa) ? 1 : 0;
}

void CXPolynomGridRows::SortRows(XPolynomRowList& rows) {
    // Stable: rows that compare equal keep their order, and merge sorting
    // stays within the array whatever a NaN origin does to the order.
    std::stable_sort(rows.begin(), rows.end(), RowLess);
}

void CXPolynomGridRows::SortRows() {
    SortRows(m_rowsX);
    SortRows(m_rowsY);
    SortRows(m_rowsZ);
}

void CXPolynomGridRows::BuildPolynomRows(XPolynomRowList& rows, XPolyWithParentList& polynoms) {
    rows.clear();
    SortPolynoms();
    for (CXPolyWithParent* polynom : polynoms) {
        const unsigned long id = CompRowId(polynom->GetY0());
        CXPolynomRow* row = ExistRow(rows, id);
        if (!row) {
            // This pointer is used only within the current pass, because adding a further row may
            // move the existing ones.
            row = &rows.emplace_back();
            row->SetRowId(static_cast<std::uint32_t>(id));
            row->SetOffset(static_cast<std::uint32_t>(CompOffset(polynom->GetX0())));
        }
        row->GetPolynoms().push_back(polynom);
    }
    // Neighbouring X0 lie twice m_normierung apart: with 500 the step is 1000.
    const double step = 2 * m_normierung;
    // By index: the rows split off are appended and split in turn.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        auto& cells = rows[r].GetPolynoms();
        std::stable_sort(cells.begin(), cells.end(), [](const CXPolynom* a, const CXPolynom* b) {
            return PositionLess(*a, *b);
        });
        for (std::size_t j = 1; j < cells.size(); ++j) {
            // With step 1000 and X0 of 0, 1000, 3000 and 4000, the test fails at 3000, where 2000
            // was expected. The row keeps two cells and the other two form a new row with the same
            // id and their own offset. A repeated X0 also ends the run.
            if (std::fabs(cells[j]->GetX0() - (cells[j - 1]->GetX0() + step)) <= 1e-9) continue;
            CXPolynomRow rest;
            rest.SetRowId(rows[r].GetRowId());
            rest.SetOffset(static_cast<std::uint32_t>(CompOffset(cells[j]->GetX0())));
            rest.GetPolynoms().assign(cells.begin() + static_cast<std::ptrdiff_t>(j), cells.end());
            cells.resize(j);
            // Adding to rows may move its elements and leave the reference cells dangling, so the
            // tail is copied and cut off beforehand and the loop is left right after.
            rows.push_back(std::move(rest));
            break;
        }
    }
    SortPolynoms();
    SortRows(rows);
}

void CXPolynomGridRows::BuildPolynomRows() {
    BuildPolynomRows(m_rowsX, m_polynomsX);
    BuildPolynomRows(m_rowsY, m_polynomsY);
    BuildPolynomRows(m_rowsZ, m_polynomsZ);
}
