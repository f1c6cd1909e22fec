/*
 * Sets patches and user directory before the base set-up, and counts open handles after the base
 * tear-down.
 */
#include "transform_panel_support.h"

#include <cstdlib>

void PanelTest::SetUp() {
    fake->states = FakeNisaPatches();
    setenv("TARVO_USER_DIR", home.Path().c_str(), 1);
    PanelFixture::SetUp();
}

void PanelTest::TearDown() {
    PanelFixture::TearDown();
    EXPECT_EQ(fake->liveHandles, 0);
    unsetenv("TARVO_USER_DIR");
}
