/*
 * Each layout function builds its controls into a fresh panel, and the tests look those controls
 * up again by window id. A shared helper runs the layout and compares labels and field widths with
 * a table. Two cases stand apart: several controls that share one id, and a sizer set on a frame
 * without a panel between.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>

#include "panel_layouts.h"

namespace {

struct Control {
    // Compared through wxWindow::FindWindow, which also searches nested children and returns the
    // first match.
    int id;
    const char* label;  // static texts and buttons; null for text fields
    int width;          // text fields; 0 for the others
};

// A failed ASSERT leaves only this helper, so the calling test goes on with its next layout. The
// frame lives on the stack and takes the panel, its controls and its sizer with it on return.
void CheckLayout(const std::function<wxSizer*(wxWindow*, bool, bool)>& layout,
                 std::initializer_list<Control> controls) {
    wxFrame frame(nullptr, wxID_ANY, "layout");
    auto* panel =
        new wxPanel(&frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, kPanelStyle, kPanelName);
    wxSizer* top = layout(panel, true, true);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(panel->GetSizer(), top);
    for (const Control& c : controls) {
        SCOPED_TRACE(c.id);
        wxWindow* window = panel->FindWindow(c.id);
        ASSERT_NE(window, nullptr);
        // Null and 0 switch a check off: {10042, nullptr, 160} is tested as a text field of
        // minimum width 160, {10067, "[m]", 0} by its label only.
        if (c.label) {
            EXPECT_EQ(window->GetLabel(), wxString::FromUTF8(c.label));
        }
        if (c.width) {
            EXPECT_NE(dynamic_cast<wxTextCtrl*>(window), nullptr);
            EXPECT_EQ(window->GetMinSize().GetWidth(), c.width);
        }
    }
}

}  // namespace

TEST(PanelLayouts, FilePanels) {
    CheckLayout(
        CreateFileInputLayout,
        {{10042, nullptr, 160}, {10043, "Durchsuchen...", 0}, {10044, "Inhalt anzeigen", 0}});
    // The helper's frame is already gone here, so the pointer is only compared with null and not
    // followed.
    EXPECT_NE(g_pFileInputBoxSizer, nullptr);
    CheckLayout(
        CreateFileOutputLayout,
        {{10045, nullptr, 160}, {10046, "Durchsuchen...", 0}, {10047, "Inhalt anzeigen", 0}});
}

TEST(PanelLayouts, EntryPanels) {
    CheckLayout(CreateSingleInputCartLayout, {{10065, "Rechtswert:", 0},
                                              {10066, nullptr, 120},
                                              {10067, "[m]", 0},
                                              {10068, "Hochwert:", 0},
                                              {10069, nullptr, 120},
                                              {10070, "Höhe:", 0},
                                              {10071, nullptr, 100}});
    CheckLayout(CreateSingleInputGeogrLayout, {{10048, "Breite:", 0},
                                               {10049, nullptr, 55},
                                               {10050, "[°]", 0},
                                               {10051, nullptr, 50},
                                               {10052, "[']", 0},
                                               {10053, nullptr, 100},
                                               {10054, "['']", 0},
                                               {10055, "Länge:", 0},
                                               {10056, nullptr, 55},
                                               {10060, nullptr, 100},
                                               {10061, "['']", 0},
                                               {10062, "Höhe:", 0},
                                               {10063, nullptr, 55},
                                               {10064, "[m]", 0}});
}

// The unit text appears once for each of three fields under the same id, so a lookup by 10067 can
// reach only the first in child order.
TEST(PanelLayouts, UnitTextIdFindsTheFirstOfThree) {
    wxFrame frame(nullptr, wxID_ANY, "layout");
    auto* panel = new wxPanel(&frame);
    CreateSingleInputCartLayout(panel, true, true);
    int count = 0;
    wxWindow* first = nullptr;
    // The count goes up only for a matching id, because && stops before it otherwise; it equals 1
    // at the first match alone.
    for (wxWindow* child : panel->GetChildren())
        if (child->GetId() == 10067 && ++count == 1) first = child;
    EXPECT_EQ(count, 3);
    EXPECT_EQ(panel->FindWindow(10067), first);
}

TEST(PanelLayouts, ProtocolDialogAndVerticalSizer) {
    CheckLayout(CreateDisplayFileLayout,
                {{10079, nullptr, 600}, {10080, "Log-Datei leeren", 0}, {10081, "Schließen", 0}});
    wxFrame frame(nullptr, wxID_ANY, "layout");
    // The first flag is false here, unlike in the helper, and the sizer must still be attached to
    // its parent.
    wxSizer* sizer = CreateVerticalSizer(&frame, false, true);
    EXPECT_EQ(frame.GetSizer(), sizer);
    EXPECT_EQ(sizer->GetItemCount(), 0u);
}
