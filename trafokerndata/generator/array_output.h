// Files the generator writes: the arrays for the library, and pictures.
#pragma once

#include <string>
#include <vector>

#include "array_build.h"
#include "array_specs.h"

namespace gridgen {

// In dir: "<id>.u16" per array (little-endian 16-bit values), "grid_arrays.h"
// declaring each array with its count, and "grid_arrays.S" embedding the
// files as read-only data (assembled with dir on the .incbin search path).
// False, after a message to the standard error stream, when a file cannot be
// written.
bool WriteLibraryFiles(const std::string& dir, const std::vector<ArraySpec>& specs,
                       const std::vector<Array>& arrays);

// "<id>.pgm" per array in dir: 8-bit greys from the raw minimum (black) to
// the maximum (white), row 0 at the top.
bool WritePictures(const std::string& dir, const std::vector<ArraySpec>& specs,
                   const std::vector<Array>& arrays);

}  // namespace gridgen
