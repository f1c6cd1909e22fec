// Counts the program's heap allocations, so benchmarks can show that a
// conversion or lookup allocates nothing per point.
#pragma once

namespace bench {

// Allocations through operator new since the program started.
long allocations();

}  // namespace bench
