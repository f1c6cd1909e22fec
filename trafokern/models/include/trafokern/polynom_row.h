// A run of directly adjacent cells of one line of a polynomial grid: the
// polynomial of the cell with x cell id c is at index c - offset.
#pragma once

#include <cstdint>
#include <vector>

#include "trafokern/export.h"
#include "trafokern/polynom.h"
#include "trafokern/polynom_grid_v2.h"

class TRAFOKERN_API CXPolynomRow {
  public:
    // Not owned: the grid's polynomial lists own them.
    std::vector<CXPolynom*>& GetPolynoms() { return m_polynoms; }
    const std::vector<CXPolynom*>& GetPolynoms() const { return m_polynoms; }
    std::uint32_t GetRowId() const { return m_rowId; }
    void SetRowId(std::uint32_t id) { m_rowId = id; }
    std::uint32_t GetOffset() const { return m_offset; }
    void SetOffset(std::uint32_t offset) { m_offset = offset; }
    unsigned GetNPolynoms() const { return static_cast<unsigned>(m_polynoms.size()); }
    // Row id and offset of a row record.
    void SetRowValues(const SPolynomRow& row) {
        m_rowId = row.rowId;
        m_offset = row.offset;
    }

  private:
    std::vector<CXPolynom*> m_polynoms;
    std::uint32_t m_rowId = 0;
    std::uint32_t m_offset = 0;
};

// Rows are kept by value, so the lookup walks one contiguous array.
using XPolynomRowList = std::vector<CXPolynomRow>;
