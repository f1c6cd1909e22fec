// The library's identification string.
#pragma once

#include <cstddef>

namespace datumcalc {

// "@(#) datumcalc <version>  <build date> <build time>" and the maker's notice.
extern const char kIdentification[];
// Length of the "@(#) " marker that opens it.
inline constexpr size_t kIdentificationMarker = 5;

}  // namespace datumcalc
