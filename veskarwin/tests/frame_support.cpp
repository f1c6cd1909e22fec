/*
 * Runs the main frame inside the test process on top of the fake service. SetUp prepares the
 * patches, the user directory and the texts; a test may then call StoreSettings, which has to come
 * before Build if the frame is to start with those values.
 */
#include "frame_support.h"

#include <wx/app.h>
#include <wx/filename.h>

#include <cstdlib>

#include "text_table.h"
#include "veskar_start.h"

void FrameTest::SetUp() {
    fake->states = FakeNisaPatches();
    setenv("TARVO_USER_DIR", home.Path().c_str(), 1);
    wxFileName::Mkdir(LanguageDir(), 0777, wxPATH_MKDIR_FULL);
    g_pVeskarHashMap->SetDefaultTexts();
}

void FrameTest::TearDown() {
    // Destroy only queues a top-level window for deletion; the ProcessIdle call below carries it
    // out while the environment is still set.
    if (frame) frame->Destroy();
    frame = nullptr;
    wxTheApp->ProcessIdle();
    unsetenv("TARVO_USER_DIR");
    g_pVeskarHashMap->SetDefaultTexts();
}

void FrameTest::StoreSettings(const std::vector<std::pair<int, int>>& fields) {
    CVeskarSettingsInterface settings;
    SSettings record;
    settings.Load(&record);
    // Fields not listed keep what Load gave. An index outside the record throws, and a later pair
    // for the same field wins.
    for (const auto& [field, value] : fields) record[field] = value;
    double version = 1.0;
    settings.Save(&record, &version);
}

SSettings FrameTest::StoredSettings() const {
    CVeskarSettingsInterface settings;
    SSettings record;
    settings.Load(&record);
    return record;
}

bool FrameTest::Build() {
    frame = new CVeskarFrame(nullptr, wxString::FromUTF8(kVeskarFrameTitle), nullptr);
    frame->SetPirelMode(true);
    frame->SetMenuBar(CreateProgramMenuBar());
    return frame->Init();
}

void FrameTest::CloseFrame() {
    // Close(true) sends the close event without letting a handler veto it. Clearing the pointer
    // keeps TearDown from destroying the frame again.
    frame->Close(true);
    frame = nullptr;
    wxTheApp->ProcessIdle();
}

void FrameTest::Command(int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    frame->ProcessWindowEvent(event);
}
