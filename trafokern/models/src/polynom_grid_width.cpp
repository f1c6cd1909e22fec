// The coded cell width of the binary polynomial-grid file.
#include <wx/log.h>

#include <cmath>

#include "trafokern/polynom_grid.h"

namespace {

// Units of the width scale codes 0 to 3; each covers up to 1024 units.
constexpr double kWidthUnit[] = {0.001, 1, 1000, 1000000};
constexpr double kUnitsPerScale = 1024;

}  // namespace

unsigned long CXPolynomGrid::GetWidth(double w, unsigned long& scale) const {
    if (w > 0)
        for (unsigned long code = 0; code < 4; ++code)
            if (w <= kUnitsPerScale * kWidthUnit[code]) {
                scale = code;
                return static_cast<unsigned long>(std::floor(w / kWidthUnit[code] + 0.5));
            }
    wxLogError("error while saving binary file Width - overflow in:%e, scale:%e", w,
               static_cast<double>(scale));
    return 0;
}

void CXPolynomGrid::GetWidthValue(double& w, unsigned long& scale) const {
    // Scale 1 and unknown codes leave the value as it is.
    if (w > 0 && scale < 4) w *= kWidthUnit[scale];
}
