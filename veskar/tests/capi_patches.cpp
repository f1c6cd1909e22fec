/*
 * Patch descriptions that differ only in their version, and a correction independent of position,
 * indexed by component 0 to 2.
 */
#include "capi_patches.h"

namespace capi_test {

germany_test::PatchSpec NisaPatch(std::uint32_t version) {
    return {"NISA7P", version, "Hannover", "DHDN", "LS", "31467", "BESSEL", "GK", "DHHN2016"};
}

double ConstantField(int component, double, double) {
    const double value[] = {1e-5, 2e-5, 0.5};
    return value[component];
}

}  // namespace capi_test
