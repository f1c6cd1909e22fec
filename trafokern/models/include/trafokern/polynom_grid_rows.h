// The polynomial grid organised for lookup: the polynomials of each
// component grouped into rows of adjacent cells, so that the polynomial of a
// point is found by one pass over the rows and one index. Reads and writes
// the binary polynomial-grid file.
//
// Binary file (little-endian, no padding), at the caller's offset:
// version 2 header of 38 bytes: u16 version, u32 id, u32 reserved, u32 axis
// records A, u32 bits for the rows, u32 rows R, u32 maximum order, u32
// coefficient scale code, double 0.004; A axis records of 32 bytes: double
// origin, double axis constant, u32 coded width, u32 width scale, u32
// degree, u32 basis kind; R rows: u32 row id, u32 offset, u32 cells k, and
// per cell u32 parent count, then M * N int32 coefficients each of X, Y and
// Z. Version 1 has a 30-byte header (no double) and 24-byte axis records
// (no axis constant).
#pragma once

#include "trafokern/export.h"
#include "trafokern/polynom_grid.h"
#include "trafokern/polynom_grid_v2.h"
#include "trafokern/polynom_row.h"

namespace trafokern {
class GridFileReader;
}

class TRAFOKERN_API CXPolynomGridRows : public CXPolynomGrid {
  public:
    CXPolynomGridRows();
    // Rows and record point into what the grid owns.
    CXPolynomGridRows(const CXPolynomGridRows&) = delete;
    CXPolynomGridRows& operator=(const CXPolynomGridRows&) = delete;
    ~CXPolynomGridRows() override;

    using CXPolynomGrid::FindPolynom;
    using CXPolynomGrid::operator+;
    using CXPolynomGrid::WritePolInitFileRtcmBin;

    // A polynomial is found for the point in all three components.
    bool IsValidFor(CXKvPoint& point) override;
    void GiveOverview() override;
    // Adds the three polynomials' values, all taken at the x and y the point
    // had on entry. Throws 100 when a component has no polynomial there.
    void TrPoint(CXKvPoint& point) override;
    // The three values at (x, y); throws 106 when one is missing.
    void GetValues(const double& x, const double& y, double& dx, double& dy, double& dz) override;
    // Result: the file position after the part (0 when the file cannot be
    // opened). Offset 0 empties the file, any other offset appends.
    long WritePolInitFileRtcmBin(wxFileName& file, long offset) override;
    // Versions 1 and 2 at the offset; result: the file position after the
    // polynomial part (0 when the file cannot be opened). Throws 101 for
    // another version (the grid unchanged), 102 for a file that ends early,
    // holds a count it cannot hold or a parent count other than 0, 104
    // without axes and 118 for an unknown coefficient scale; after the
    // version check the grid is cleared first, and on a failure left so.
    long ReadPolInitFileRtcmBin(wxFileName& file, long offset) override;
    // The rows as well, which point into the polynomials.
    void ClearPolynoms() override;

    // Throws 103 for the same object, then as the base; builds the rows.
    virtual CXPolynomGridRows& operator+(const CXPolynomGridRows& other);
    // The record, rebuilt; it stays the grid's.
    virtual SPolynomGridV2* GetSPolynomGrid();
    virtual CXPolynom* FindPolynom(CXKvPoint& point, XPolynomRowList& rows);
    // The first row of the point's row id whose run holds its column; null
    // when there is none.
    virtual CXPolynom* FindPolynom(const double& x, const double& y, XPolynomRowList& rows);
    // The rows of all three components from the polynomial lists.
    virtual void BuildPolynomRows();

    unsigned long CompRowId(double y) const { return CompYId(y); }
    unsigned long CompOffset(double x) const { return CompXId(x); }
    // The first row with that row id, or null.
    static CXPolynomRow* ExistRow(XPolynomRowList& rows, unsigned long id);
    // By row id, then the first polynomials' y0 and x0: -1, 0 or 1.
    static int RowCompare(const CXPolynomRow** a, const CXPolynomRow** b);

    XPolynomRowList& GetRowsX() { return m_rowsX; }
    XPolynomRowList& GetRowsY() { return m_rowsY; }
    XPolynomRowList& GetRowsZ() { return m_rowsZ; }
    void SortRows();
    // Rebuilds the record from the rows. Throws 108 when the rows of the
    // three components differ or a polynomial's degrees differ from the
    // first X polynomial's: the binary form holds one size for all. Throws 1
    // for a coefficient that has no integer form in units of 0.001.
    void UpdateSPolynomGrid();
    // Replaces the grid by the record's content (null: nothing). Throws 107
    // for a version other than 1 or 2, 105 without axes, 102 for parent
    // counts 1 to 3, 102 for missing coefficient arrays and 118 for an
    // unknown coefficient scale. Parent counts above 3 store no coefficients:
    // the polynomials keep zeros.
    void SetSPolynomGrid(const SPolynomGridV2* record);
    void ClearSPolynomGrid();
    // Record, rows and polynomials.
    void ClearAll();

  protected:
    virtual void SortRows(XPolynomRowList& rows);
    virtual void BuildPolynomRows(XPolynomRowList& rows, XPolyWithParentList& polynoms);

  private:
    // Header, axes and rows of a file of that version, after its version.
    void ReadPolInitFileRtcmBinV1V2(unsigned short version, const wxString& path,
                                    trafokern::GridFileReader& in);
    // Appends a row to each component.
    void AppendRows(std::uint32_t rowId, std::uint32_t offset);
    // Appends the j-th cell of the last rows: centre from row id, offset and
    // j; m * n coefficients per component, in units of scale.
    void AppendCell(std::uint32_t j, std::uint32_t nParents, int m, int n,
                    const std::int32_t* const coefficients[3], double scale);
    // Origins, axis constant and normalisation from the axis records (count
    // >= 1); m and n are the degrees + 1 of records 0 and 1. Result: the
    // basis kind value of record 0.
    std::uint32_t TakeAxes(const SPolynomGridAxis* axes, std::uint32_t count, std::int64_t& m,
                           std::int64_t& n);

    SPolynomGridV2 m_record{};
    XPolynomRowList m_rowsX;
    XPolynomRowList m_rowsY;
    XPolynomRowList m_rowsZ;
};
