// What the polynomial grids share internally: cell ids, the order of
// polynomials by position and basis kinds by value.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "trafokern/polynom.h"
#include "trafokern/polynom_art.h"

namespace trafokern {

// floor((value - origin) / (2 * normierung)) in 32 bits (the low 32 bits of
// the integer, so a cell left of the origin is 2^32 - 1); none when the
// quotient is not finite.
std::optional<std::uint32_t> CellIndex(double value, double origin, double normierung);

// y0, then x0: the order of the grid's lists and rows.
bool PositionLess(const CXPolynom& a, const CXPolynom& b);

// The kind value of a basis kind; -1 for none.
long long KindOf(CXPolynomArt* art);

// A new basis kind for a kind value: 0 power, 1 Chebyshev, null otherwise.
std::unique_ptr<CXPolynomArt> MakePolynomArt(unsigned long kind);

}  // namespace trafokern
