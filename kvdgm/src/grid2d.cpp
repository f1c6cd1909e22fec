/*
 * Keeps the range error shared by grid2d and GridFileBT out of line.
 */
#include "grid2d.h"

#include <stdexcept>

namespace kvdgm {

void ThrowOutOfGrid() {
    throw std::range_error("grid2d_it<> out of range");
}

}  // namespace kvdgm
