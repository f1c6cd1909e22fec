// The datum library's projection id 7 on this library: its module name
// "veskar" finds the library the process has loaded.
#include <gtest/gtest.h>

#include <cstring>

#include "capi_scenario.h"
#include "trafokern/lusk_sys_dtm.h"

namespace {

using capi_test::CapiScenario;
using capi_test::kDeg;
using capi_test::Record;

TEST_F(CapiScenario, DatumcalcProjection7) {
    StartPlainHandle();
    // ETRS89 on GRS80 without datum shift, projected by the module's ETLS.
    CXLuskSysDtm system("GRS80");
    LUSK_SYS_DTM& sys = system.m_sys;
    sys.pjc.pjc_id = 7;
    std::memset(sys.pjc.name, 0, sizeof sys.pjc.name);
    std::strcpy(sys.pjc.name, "ETLS@NISA7P_P53");
    ASSERT_EQ(fill_LUSK_SYS_DTM(&sys), 0);

    // Point A of the pipelines' oracle: northing first in the datum library.
    const DB_koord etrs = Record(52.3759 * kDeg, 9.7320 * kDeg, 100);
    DB_koord gk;
    ASSERT_EQ(tr_BLh2HRh(&etrs, &sys, &gk, nullptr), 0);
    EXPECT_NEAR(gk.x, 5804981.769606, 2e-4);
    EXPECT_NEAR(gk.y, 3549920.752288, 2e-4);
    EXPECT_NEAR(gk.z, 56.361536, 2e-4);

    DB_koord back;
    ASSERT_EQ(tr_HRh2BLh(&gk, &sys, &back, nullptr), 0);
    EXPECT_NEAR(back.x, 52.3759000000596 * kDeg, 3e-11);
    EXPECT_NEAR(back.y, 9.7319999998341 * kDeg, 3e-11);
    EXPECT_NEAR(back.z, 100.0000082179904, 2e-4);
}

}  // namespace
