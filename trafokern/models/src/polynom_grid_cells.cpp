/*
 * Stateless helpers that turn coordinates into wrapped cell numbers, order polynomials by position
 * and translate basis kinds to and from numbers.
 */
#include "polynom_grid_cells.h"

#include <cmath>

namespace trafokern {

std::optional<std::uint32_t> CellIndex(double value, double origin, double normierung) {
    const double cell = std::floor((value - origin) / (2 * normierung));
    // A normalisation of 0 makes the quotient infinite or NaN, and the test below turns both into
    // no cell.
    if (!std::isfinite(cell)) return std::nullopt;
    constexpr double kTwo63 = 9223372036854775808.0;
    // The range test comes first because converting a double beyond 64 bits is undefined. The
    // second cast then wraps modulo 2^32.
    if (cell >= -kTwo63 && cell < kTwo63)
        return static_cast<std::uint32_t>(static_cast<std::int64_t>(cell));
    // Beyond 64 bits: fmod of an integral double is exact.
    constexpr double kTwo32 = 4294967296.0;
    // The remainder has the sign of the cell, so a negative one is lifted into the range from 0 to
    // 2^32.
    double low = std::fmod(cell, kTwo32);
    if (low < 0) low += kTwo32;
    return static_cast<std::uint32_t>(low);
}

bool PositionLess(const CXPolynom& a, const CXPolynom& b) {
    if (a.GetY0() != b.GetY0()) return a.GetY0() < b.GetY0();
    return a.GetX0() < b.GetX0();
}

long long KindOf(CXPolynomArt* art) {
    return art ? static_cast<long long>(art->GetPolynomKind()) : -1;
}

std::unique_ptr<CXPolynomArt> MakePolynomArt(unsigned long kind) {
    if (kind == 0) return std::make_unique<CXPolynomArtNorm>();
    if (kind == 1) return std::make_unique<CXPolynomArtTsch>();
    return nullptr;
}

}  // namespace trafokern
