// Checks each built array against its description and describes it in one
// summary line.
#pragma once

#include <string>
#include <vector>

#include "array_build.h"
#include "array_specs.h"

namespace gridgen {

struct ArrayReport {
    // Geometry, raw range, nodes at 65535, fixed nodes, steepest step.
    std::string summary;
    // Empty when every constraint holds.
    std::vector<std::string> failures;
};

ArrayReport CheckArray(const std::vector<ArraySpec>& specs, const std::vector<Array>& arrays,
                       std::size_t index);

}  // namespace gridgen
