// The NISA7P patches of the C interface's test installations.
#pragma once

#include <cstdint>

#include "germany_test_support.h"

namespace capi_test {

// NISA7P_P<version>: "Hannover", DHDN, LS, EPSG 31467, BESSEL, GK, DHHN2016.
germany_test::PatchSpec NisaPatch(std::uint32_t version);

// The constant corrections xP = 1e-5 degrees, yP = 2e-5 degrees, Z = 0.5 m,
// on the grid of 51-56 N x 6-12 E in steps of 0.5 degrees.
double ConstantField(int component, double lat, double lon);
inline constexpr germany_test::PatchGrid kConstantGrid{51.0, 6.0, 11, 13, 0.5};

}  // namespace capi_test
