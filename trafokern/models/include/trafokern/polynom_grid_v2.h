// The flat description of a polynomial grid of rows, field for field the
// binary polynomial-grid file. Whoever fills a record owns its arrays; the
// grid's own record is the grid's.
#pragma once

#include <cstdint>

// One cell: the parent count and the m * n coefficients of each component
// in whole units of the coefficient scale.
struct SPolynomEntry {
    std::uint32_t nParents;
    std::int32_t* x;
    std::int32_t* y;
    std::int32_t* z;
};

// A run of adjacent cells: row id (y cell id), offset (x cell id of its
// first cell) and its cells.
struct SPolynomRow {
    std::uint32_t rowId;
    std::uint32_t offset;
    std::uint32_t nPolynoms;
    SPolynomEntry* polynoms;
};

// Record 0 describes the x axis, record 1 the y axis.
struct SPolynomGridAxis {
    double origin;
    double axisConstant;
    std::uint32_t width;       // coded cell width
    std::uint32_t widthScale;  // 0: units of 0.001, 1: of 1, 2: of 1000, 3: of 1000000
    std::uint32_t degree;      // record 0: m - 1, record 1: n - 1
    std::uint32_t kind;        // basis kind value: 0 power, 1 Chebyshev
};

struct SPolynomGridV2 {
    std::uint16_t version;
    std::uint32_t id;
    std::uint32_t reserved;
    std::uint32_t nAxes;
    std::uint32_t rowBits;  // bits for the number of rows
    std::uint32_t nRows;
    std::uint32_t maxOrder;
    std::uint32_t scaleCode;  // coefficient unit: 0: 1e-9, 1: 1e-6, 2: 0.001, 3: 1
    double headerConstant;
    SPolynomGridAxis* axes;
    SPolynomRow* rows;
};
