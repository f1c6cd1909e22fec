// The flat record of a grid of rows, and the grid built from one.
#include <wx/log.h>

#include <climits>
#include <memory>
#include <utility>

#include "c_format.h"
#include "polynom_grid_cells.h"
#include "polynom_grid_format.h"
#include "trafokern/kv_exception.h"
#include "trafokern/number_helpers.h"
#include "trafokern/polynom_grid_rows.h"

using trafokern::CFormat;

namespace {

// Frees a record from the innermost arrays outwards and resets it to empty, so releasing it again
// does nothing. It also accepts a partly built record: arrays not yet made are null.
void ReleaseRecord(SPolynomGridV2& record) {
    for (std::uint32_t r = 0; record.rows && r < record.nRows; ++r) {
        SPolynomRow& row = record.rows[r];
        for (std::uint32_t j = 0; row.polynoms && j < row.nPolynoms; ++j) {
            delete[] row.polynoms[j].x;
            delete[] row.polynoms[j].y;
            delete[] row.polynoms[j].z;
        }
        delete[] row.polynoms;
    }
    delete[] record.rows;
    delete[] record.axes;
    record = SPolynomGridV2{};
}

// Releases its record on every way out of a scope, exceptions included.
struct OwnedRecord {
    SPolynomGridV2 record{};
    ~OwnedRecord() { ReleaseRecord(record); }
};

// The binary form holds one size for all polynomials, and the rows of the
// three components cell by cell.
void CheckUniform(const XPolynomRowList& x, const XPolynomRowList& y, const XPolynomRowList& z,
                  int m, int n) {
    bool uniform = x.size() == y.size() && x.size() == z.size();
    // The loop stops at the first difference, and the list sizes were compared before it, so the
    // index is valid in all three lists.
    for (std::size_t r = 0; uniform && r < x.size(); ++r) {
        uniform = x[r].GetNPolynoms() == y[r].GetNPolynoms() &&
                  x[r].GetNPolynoms() == z[r].GetNPolynoms();
        for (const XPolynomRowList* rows : {&x, &y, &z})
            for (const CXPolynom* p : (*rows)[r].GetPolynoms())
                uniform = uniform && p->GetM() == m && p->GetN() == n;
    }
    if (!uniform) throw new CXKvException("polynom rows or degrees differ in polynom grid", 108);
}

// m or n from a degree; -1 beyond an int, which no polynomial accepts.
int Terms(std::int64_t terms) {
    // A degree field can reach 4294967295, which gives 2^32 terms; that still fits the 64-bit
    // argument but not an int.
    return terms <= INT_MAX ? static_cast<int>(terms) : -1;
}

}  // namespace

void CXPolynomGridRows::ClearSPolynomGrid() {
    ReleaseRecord(m_record);
}

// Builds the flat record anew from the rows and polynomials. An exception on the way leaves a
// partial record that ClearSPolynomGrid can still release.
void CXPolynomGridRows::UpdateSPolynomGrid() {
    ClearSPolynomGrid();
    // The first polynomial of the x list sets the size for the whole record. An empty grid is
    // described as 1 by 1, which gives degree 0 on both axes.
    const CXPolyWithParent* first =
        m_polynomsX.IsEmpty() ? nullptr : m_polynomsX.GetFirst()->GetData();
    const int m = first ? first->GetM() : 1;
    const int n = first ? first->GetN() : 1;
    // Must come before the loops below, which index the y and z rows with the counts of the x
    // rows.
    CheckUniform(m_rowsX, m_rowsY, m_rowsZ, m, n);

    SPolynomGridV2& record = m_record;
    record.version = 2;
    record.id = m_id;
    record.nAxes = 2;
    record.nRows = static_cast<std::uint32_t>(m_rowsX.size());
    record.rowBits = first ? static_cast<std::uint32_t>(GetBitWidth(record.nRows)) : 1;
    record.maxOrder = static_cast<std::uint32_t>(CXPolynom::GetMaxOrder(m, n));
    record.scaleCode = trafokern::kWrittenScaleCode;
    record.headerConstant = trafokern::kHeaderConstant;

    unsigned long widthScale = 0;
    // The record holds the full cell width while the grid holds half of it, hence the factor 2;
    // TakeAxes halves it again.
    const auto width = static_cast<std::uint32_t>(GetWidth(2 * m_normierung, widthScale));
    const auto kind = static_cast<std::uint32_t>(m_art ? m_art->GetPolynomKind() : 0);
    // The axes store degrees, not numbers of terms: m = 4 is stored as 3, and TakeAxes adds the 1
    // back.
    record.axes = new SPolynomGridAxis[2]{
        {m_xOrigin, m_axisConstant, width, static_cast<std::uint32_t>(widthScale),
         static_cast<std::uint32_t>(m - 1), kind},
        {m_yOrigin, m_axisConstant, width, static_cast<std::uint32_t>(widthScale),
         static_cast<std::uint32_t>(n - 1), kind}};

    const double unit = trafokern::CoefficientScale(record.scaleCode);
    // The braces zero the rows, so those not reached before a failure have null arrays and are
    // skipped on release.
    record.rows = new SPolynomRow[record.nRows]{};
    for (std::uint32_t r = 0; r < record.nRows; ++r) {
        SPolynomRow& row = record.rows[r];
        row.rowId = m_rowsX[r].GetRowId();
        row.offset = m_rowsX[r].GetOffset();
        // Counted only once the array exists, so a failure below releases
        // exactly what was made.
        row.polynoms = new SPolynomEntry[m_rowsX[r].GetNPolynoms()]{};
        row.nPolynoms = m_rowsX[r].GetNPolynoms();
        for (std::uint32_t j = 0; j < row.nPolynoms; ++j) {
            // Coefficients become integers in the record's unit: 1.234 in units of 0.001 is 1234.
            // One that has no such form raises an exception, which the file reader and writer
            // handle.
            m_rowsX[r].GetPolynoms()[j]->GetPolyStruct(&row.polynoms[j].x, unit);
            m_rowsY[r].GetPolynoms()[j]->GetPolyStruct(&row.polynoms[j].y, unit);
            m_rowsZ[r].GetPolynoms()[j]->GetPolyStruct(&row.polynoms[j].z, unit);
        }
    }
}

// The result points to the grid's own record. The caller must not free it, and its arrays last
// only until the record is next rebuilt or cleared.
SPolynomGridV2* CXPolynomGridRows::GetSPolynomGrid() {
    UpdateSPolynomGrid();
    return &m_record;
}

// Takes the origins, axis constant and normalisation into the grid, gives the numbers of terms
// through m and n and returns the basis kind of the first axis. The count must be at least 1; both
// callers check this.
std::uint32_t CXPolynomGridRows::TakeAxes(const SPolynomGridAxis* axes, std::uint32_t count,
                                          std::int64_t& m, std::int64_t& n) {
    m = n = 1;
    for (std::uint32_t a = 0; a < count; ++a) {
        const SPolynomGridAxis& axis = axes[a];
        // The first axis is x and the second y. Further axes set neither an origin nor a number of
        // terms.
        if (a == 0) {
            m_xOrigin = axis.origin;
            m = static_cast<std::int64_t>(axis.degree) + 1;
        } else if (a == 1) {
            m_yOrigin = axis.origin;
            n = static_cast<std::int64_t>(axis.degree) + 1;
        }
        // This part runs for every axis, so the last one decides the axis constant and the
        // normalisation.
        m_axisConstant = axis.axisConstant;
        double width = axis.width;
        unsigned long scale = axis.widthScale;
        GetWidthValue(width, scale);
        m_normierung = width / 2;
    }
    return axes[0].kind;
}

// Adds the row to all three components at once, which keeps their lists equally long and makes
// back() the same row in each. AppendCell relies on both.
void CXPolynomGridRows::AppendRows(std::uint32_t rowId, std::uint32_t offset) {
    for (XPolynomRowList* rows : {&m_rowsX, &m_rowsY, &m_rowsZ}) {
        CXPolynomRow& row = rows->emplace_back();
        row.SetRowId(rowId);
        row.SetOffset(offset);
    }
}

// Adds one cell, the j-th of the row appended last, as a polynomial for each component. Origins,
// normalisation and basis must be set before, as positions and new polynomials are derived from
// them.
void CXPolynomGridRows::AppendCell(std::uint32_t j, std::uint32_t nParents, int m, int n,
                                   const std::int32_t* const coefficients[3], double scale) {
    const double cell = 2 * m_normierung;
    // The position is the centre of the cell. With origin 1000, normalisation 50, offset 3 and j =
    // 2 it is 1000 + 5 * 100 + 50 = 1550. The offset becomes a double before j is added, so the
    // sum cannot wrap at 32 bits.
    const double x0 =
        m_xOrigin + (static_cast<double>(m_rowsX.back().GetOffset()) + j) * cell + m_normierung;
    // The row id counts cells upwards from the y origin: id 4 with origin 0 and normalisation 50
    // gives 450.
    const double y0 =
        m_yOrigin + static_cast<double>(m_rowsX.back().GetRowId()) * cell + m_normierung;
    XPolyWithParentList* lists[] = {&m_polynomsX, &m_polynomsY, &m_polynomsZ};
    XPolynomRowList* rows[] = {&m_rowsX, &m_rowsY, &m_rowsZ};
    for (int c = 0; c < 3; ++c) {
        // Held by a smart pointer so that a refused degree does not leak the polynomial.
        std::unique_ptr<CXPolyWithParent> polynom(NewPolynom());
        polynom->SetNParents(nParents);
        polynom->SetX0Y0(x0, y0);
        // Refuses degrees below 1 before anything is read.
        polynom->SetPolynomGrade(m, n);
        double* values = polynom->GetParameter();
        // Multiplied as size_t because the product of two valid ints can exceed an int, as 50000 *
        // 50000 does.
        const std::size_t count = static_cast<std::size_t>(m) * static_cast<std::size_t>(n);
        if (coefficients[c])
            for (std::size_t k = 0; k < count; ++k) values[k] = coefficients[c][k] * scale;
        lists[c]->Append(polynom.get());
        // List and row share one object, so a change made through one is seen through the other.
        rows[c]->back().GetPolynoms().push_back(polynom.release());
    }
}

// Rebuilds the whole grid from a flat record. A null record changes nothing; any other call
// empties the grid first, so a refused record leaves it without polynomials.
void CXPolynomGridRows::SetSPolynomGrid(const SPolynomGridV2* record) {
    if (!record) return;
    // The grid's own record is released by ClearAll: keep its arrays until
    // the grid has been rebuilt from them.
    OwnedRecord own;
    if (record == &m_record) {
        // The swap leaves the member record empty, so ClearAll finds none of these arrays to free.
        // They are released when own goes out of scope.
        std::swap(own.record, m_record);
        record = &own.record;
    }
    ClearAll();
    if (record->version == 0 || record->version > 2)
        throw new CXKvException(CFormat("wrong version %d of struct expected %d in SetSPolynomGrid",
                                        record->version, 2),
                                107);
    m_id = record->id;
    const double scale = trafokern::CoefficientScale(record->scaleCode);
    // Scale 0 would make every coefficient 0 without a word.
    if (scale == 0)
        throw new CXKvException("warning no parameter scale is given in polgrid structure", 118);
    // TakeAxes reads the first axis unconditionally, so a record without one must stop here.
    if (record->nAxes == 0 || !record->axes)
        throw new CXKvException("no axes are given in polgrid structure", 105);
    std::int64_t m = 1;
    std::int64_t n = 1;
    // TakeAxes and the new basis must precede the loop, since each new polynomial takes over the
    // normalisation and the basis pointer. An unknown kind is only logged, and the polynomials are
    // then built without a basis.
    m_art = trafokern::MakePolynomArt(TakeAxes(record->axes, record->nAxes, m, n));
    if (!m_art) wxLogError("error while reinit polart");
    try {
        for (std::uint32_t r = 0; r < record->nRows; ++r) {
            const SPolynomRow& row = record->rows[r];
            // The row is added before its cells are looked at, so a row without polynomials is
            // kept too.
            AppendRows(row.rowId, row.offset);
            for (std::uint32_t j = 0; j < row.nPolynoms; ++j) {
                const SPolynomEntry& entry = row.polynoms[j];
                if (entry.nParents >= 1 && entry.nParents <= 3)
                    throw new CXKvException(
                        CFormat("parent count %u not supported in polgrid structure",
                                entry.nParents),
                        102);
                // A parent count above 3 stores no coefficients at all.
                const bool none = entry.nParents > 3;
                if (!none && !(entry.x && entry.y && entry.z))
                    throw new CXKvException("coefficient arrays missing in polgrid structure",
                                            102);
                // Null arrays tell AppendCell to make the polynomial with its size and position
                // but to copy no coefficients.
                const std::int32_t* const coefficients[3] = {none ? nullptr : entry.x,
                                                             none ? nullptr : entry.y,
                                                             none ? nullptr : entry.z};
                // Too many terms arrive as -1 and are refused by the polynomial, so an oversized
                // degree fails only when the record holds a cell.
                AppendCell(j, entry.nParents, Terms(m), Terms(n), coefficients, scale);
            }
        }
    } catch (CXKvException*) {
        // Drops the rows and cells appended so far, so the caller does not get half a grid, and
        // then passes the same exception on.
        ClearAll();
        throw;
    }
    // Sorting has to wait until all cells are in: AppendCell works on the last row, and sorting
    // earlier could put another row there.
    SortRows();
    SortPolynoms();
    if (m_verbose) GiveOverview();
}
