// The coded cell width of the binary polynomial-grid file.
#include <wx/log.h>

#include <cmath>
#include <cstdint>

#include "trafokern/polynom_grid.h"

namespace {

// Units of the width scale codes 0 to 3; each covers up to 1024 units.
constexpr double kWidthUnit[] = {0.001, 1, 1000, 1000000};
constexpr double kUnitsPerScale = 1024;
// A coded width that decodes within a few roundings of the width is exact:
// the unit 0.001 itself is no exact double.
constexpr double kExact = 1e-15;

// The width in units of `code`, or 0 when that code cannot hold it exactly.
unsigned long CodedExactly(double w, unsigned long code) {
    const double coded = std::floor(w / kWidthUnit[code] + 0.5);
    if (coded < 1 || coded > UINT32_MAX) return 0;
    return std::fabs(coded * kWidthUnit[code] - w) <= kExact * w
               ? static_cast<unsigned long>(coded)
               : 0;
}

}  // namespace

unsigned long CXPolynomGrid::GetWidth(double w, unsigned long& scale) const {
    if (w > 0) {
        // The finest code whose 1024 units reach the width, as the files have
        // always been written; a width it would round (1500 at units of 1000)
        // gets the coarsest code that holds it exactly instead, so a written
        // file never moves the cells.
        unsigned long first = 0;
        while (first < 3 && w > kUnitsPerScale * kWidthUnit[first]) ++first;
        if (const unsigned long coded = CodedExactly(w, first)) {
            scale = first;
            return coded;
        }
        for (unsigned long code = 4; code-- > 0;)
            if (const unsigned long coded = CodedExactly(w, code)) {
                scale = code;
                return coded;
            }
    }
    wxLogError("error while saving binary file Width - overflow in:%e, scale:%e", w,
               static_cast<double>(scale));
    return 0;
}

void CXPolynomGrid::GetWidthValue(double& w, unsigned long& scale) const {
    // Scale 1 and unknown codes leave the value as it is.
    if (w > 0 && scale < 4) w *= kWidthUnit[scale];
}
