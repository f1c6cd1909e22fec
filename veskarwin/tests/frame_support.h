// The main frame in the test process, against the fake service with the five
// Niedersachsen patches; TARVO_USER_DIR is the test's home, which holds the
// language directory.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "fake_service.h"
#include "gui_harness.h"
#include "veskar_frame.h"
#include "veskar_settings.h"

class FrameTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    std::string LanguageDir() const { return home.Path() + "/components/veskar/lang"; }
    std::string SettingsFile() const { return home.Path() + "/.tarvo/veskar_ni/cfg/veskar_ni.cfg"; }
    // Stores a settings file: the defaults with the given changes.
    void StoreSettings(const std::vector<std::pair<int, int>>& fields);
    SSettings StoredSettings() const;
    // Builds the frame as the start-up does; Init's result.
    bool Build();
    // Closes the frame as the user does and lets it go.
    void CloseFrame();
    void Command(int id);

    ScopedFakeService fake;
    ScopedHome home;
    CVeskarFrame* frame = nullptr;
};
