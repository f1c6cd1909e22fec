/*
 * Opens a plain handle on a test installation and destroys it after the test. The patch is written
 * before Load, because the library reads its patch directory only once.
 */
#include "capi_scenario.h"

namespace capi_test {

void CapiScenario::StartPlainHandle() {
    germany_test::WritePatch(installation, "p53.bin", NisaPatch(53), kConstantGrid, ConstantField);
    lib = Load();
    int status = -1;
    handle = lib->VeskarInit(&status);
    ASSERT_EQ(status, 0);
}

void CapiScenario::TearDown() {
    if (handle != nullptr) {
        EXPECT_EQ(lib->VeskarDestroy(handle), 0);
    }
}

DB_koord Record(double x, double y, double z) {
    DB_koord r{};
    r.x = x;
    r.y = y;
    r.z = z;
    r.sx = r.sy = r.sz = 0.001;
    return r;
}

}  // namespace capi_test
