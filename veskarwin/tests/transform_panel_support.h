// The transformation panel against the fake service with the five
// Niedersachsen patches.
#pragma once

#include "fake_service.h"
#include "panel_fixture.h"

class PanelTest : public PanelFixture {
  protected:
    void SetUp() override;
    void TearDown() override;

    ScopedFakeService fake;
};
