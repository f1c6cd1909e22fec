// The polynomial grid's text pol-init file reader.
#include "pol_init_file.h"
#include "trafokern/polynom_grid.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::read_pol_init_file<CXPolynomGrid>(data, size);
    return 0;
}
