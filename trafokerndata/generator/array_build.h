// Builds the built-in arrays from their descriptions.
#pragma once

#include <cstdint>
#include <vector>

#include "array_specs.h"

namespace gridgen {

using Array = std::vector<std::uint16_t>;

// One array per description, in the same order.
std::vector<Array> BuildArrays(const std::vector<ArraySpec>& specs);

// The index of the description with this id; -1 when there is none.
int FindSpec(const std::vector<ArraySpec>& specs, const char* id);

}  // namespace gridgen
