// The transformation panel in a test frame, with the settings record as the
// main frame's start leaves it (input the state system, output ETRS89),
// against whichever service the port holds.
#pragma once

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <string>

#include "gui_harness.h"
#include "transform_modul.h"
#include "veskar_settings.h"

class PanelFixture : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Input state system, output ETRS89, both projected.
    void DefaultSettings();
    // Create, SetPirelMode and ApplySettings as the main frame runs them.
    void Build();
    void Destroy();
    int Field(int field) const { return settings[field]; }
    wxWindow* Control(int id) const { return panel->FindWindow(id); }
    wxString Label(int panelId, int labelId) const;
    wxTextCtrl* Text(int id) const { return static_cast<wxTextCtrl*>(Control(id)); }
    // The texts of a projected or cartesian entry panel.
    void Type(int panelId, const char* x, const char* y, const char* z);
    void Press(int id);
    void Select(int id, int n);
    // Saves what the frame shows as a PNG next to the test program.
    void Screenshot(const std::string& name);

    ScopedHome home;
    SSettings settings;
    wxFrame* frame = nullptr;
    CKvTransformModul* panel = nullptr;
};
