// Polynomial grids built cell by cell for the grid tests.
#pragma once

#include <wx/filename.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "trafokern/poly_with_parent.h"
#include "trafokern/polynom_art.h"
#include "trafokern/polynom_grid_rows.h"

namespace grid_test {

// Three lists that own their polynomials, as a caller of ReadPolList has.
struct CellLists {
    CellLists() {
        for (XPolyWithParentList* list : {&x, &y, &z}) list->DeleteContents(true);
    }
    XPolyWithParentList x;
    XPolyWithParentList y;
    XPolyWithParentList z;
};

inline CXPolyWithParent* NewPolynom(int m, int n, const std::vector<double>& c, double x0,
                                    double y0, double norm) {
    static CXPolynomArtTsch art;
    auto* p = new CXPolyWithParent;
    p->SetPolynomArt(&art);
    p->SetPolynomParameter(m, n, c.data(), nullptr, nullptr);
    p->SetX0Y0(x0, y0);
    p->SetNormierung(norm);
    return p;
}

// Coefficient k of component c (0 X, 1 Y, 2 Z) of the cell (col, row).
using Coefficients = std::function<double(int c, int col, int row, int k)>;

// m x n polynomials at the centres of the given cells (col, row) of a grid
// with that lower-left corner and normalisation.
inline void AddCells(CellLists& lists, double xOrigin, double yOrigin, double norm,
                     const std::vector<std::pair<int, int>>& cells, int m, int n,
                     const Coefficients& coefficient) {
    XPolyWithParentList* out[] = {&lists.x, &lists.y, &lists.z};
    for (const auto& [col, row] : cells)
        for (int c = 0; c < 3; ++c) {
            std::vector<double> values(static_cast<std::size_t>(m * n));
            for (int k = 0; k < m * n; ++k) values[k] = coefficient(c, col, row, k);
            out[c]->Append(NewPolynom(m, n, values, xOrigin + (2 * col + 1) * norm,
                                      yOrigin + (2 * row + 1) * norm, norm));
        }
}

// A grid of those cells with its rows built.
inline void Fill(CXPolynomGridRows& grid, double xOrigin, double yOrigin, double norm,
                 const std::vector<std::pair<int, int>>& cells, int m, int n,
                 const Coefficients& coefficient) {
    CellLists lists;
    AddCells(lists, xOrigin, yOrigin, norm, cells, m, n, coefficient);
    grid.ReadPolList(lists.x, lists.y, lists.z);
    grid.BuildPolynomRows();
}

// Every cell of a cols x rows block from (0, 0).
inline std::vector<std::pair<int, int>> Block(int cols, int rows) {
    std::vector<std::pair<int, int>> cells;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) cells.emplace_back(col, row);
    return cells;
}

// The binary polynomial-grid file, packed here byte by byte.
struct CellRecord {
    std::uint32_t parents = 0;
    std::vector<std::int32_t> xyz[3];
};

struct RowRecord {
    std::uint32_t rowId;
    std::uint32_t offset;
    std::vector<CellRecord> cells;
};

struct AxisRecord {
    double origin;
    double constant = 0.0005;
    std::uint32_t width = 1000;
    std::uint32_t widthScale = 1;
    std::uint32_t degree = 2;
    std::uint32_t kind = 1;
};

struct GridFile {
    std::uint16_t version = 2;
    std::uint32_t id = 77;
    std::uint32_t rowBits = 0;
    std::uint32_t maxOrder = 4;
    std::uint32_t scaleCode = 2;
    std::vector<AxisRecord> axes;
    std::vector<RowRecord> rows;

    // Version 1 leaves out the header constant and the axis constants.
    std::string Bytes() const;
};

// 2 rows of 3 cells of 3 x 3 Chebyshev polynomials, normalisation 500,
// origin (5800000, 3500000), coefficients SampleValue in units of 0.001.
GridFile SampleFile(std::uint16_t version);
std::int32_t SampleValue(int component, int row, int cell, int k);

// Overwrites the little-endian 32-bit number at offset.
void PatchU32(std::string& bytes, std::size_t offset, std::uint32_t value);

}  // namespace grid_test
