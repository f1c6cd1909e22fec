/*
 * Checks the state in which the panel comes up and how choices in its controls change stored
 * settings, labels and enabled fields, with a fake service supplying handles and Lands. Settings
 * are altered before Build, since the panel starts from them; Select then sends the events, and
 * Field reads back what was stored. Tests of a failing start make the panel by hand: Create opens
 * the handles, and ApplySettings after it needs the Lands. Loops destroy the panel and clear its
 * pointer before the next Build.
 */
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>

#include <vector>

#include "grafical_overview.h"
#include "transform_panel_support.h"
#include "veskar_daten.h"

namespace {

wxArrayString Items(wxWindow* window) {
    // The item container is a second base beside wxWindow, so only a dynamic_cast through the
    // actual control reaches it; the window must be a choice or combo box.
    return static_cast<wxItemContainer*>(dynamic_cast<wxItemContainerImmutable*>(window))
        ->GetStrings();
}

wxArrayString Strings(std::initializer_list<const char*> texts) {
    wxArrayString list;
    for (const char* text : texts) list.Add(wxString::FromUTF8(text));
    return list;
}

}  // namespace

TEST_F(PanelTest, OpensBothHandlesAndListsTheLandsSorted) {
    Build();
    EXPECT_EQ(fake->handleCalls, (std::vector<std::string>{"init", "init2d"}));
    EXPECT_EQ(panel->GetCurrentHandle(), panel->GetServiceHandle());
    EXPECT_EQ(Items(Control(10007)), Strings({"ETRS89", "DHDN"}));
    EXPECT_EQ(Items(Control(10023)), Strings({"ETRS89", "DHDN"}));
    EXPECT_EQ(Items(Control(10009)), Strings({"Projektion"}));
    EXPECT_EQ(Items(Control(10025)), Strings({"Projektion"}));
    const wxArrayString sorted =
        Strings({"Niedersachsen Aller", "Niedersachsen Ems", "Niedersachsen Harz",
                 "Niedersachsen Küste", "Niedersachsen Weser"});
    auto* land = static_cast<wxComboBox*>(Control(10013));
    EXPECT_EQ(land->GetStrings(), sorted);
    EXPECT_EQ(Items(Control(10029)), sorted);
    for (unsigned i = 0; i < land->GetCount(); ++i) {
        const auto* record = static_cast<const SStateInfo*>(land->GetClientData(i));
        EXPECT_EQ(wxString::FromUTF8(record->name), land->GetString(i));
    }
    EXPECT_EQ(panel->GetOverview()->GetEntries().size(), 5u);
    EXPECT_EQ(Field(SSettings::m_nInFrame), 2);
    EXPECT_EQ(Field(SSettings::m_nOutFrame), 0);
    EXPECT_EQ(land->GetSelection(), 0);
    EXPECT_FALSE(Control(10029)->IsEnabled());
    // Panels of the same kind reuse their child ids, so a label is addressed by panel and child:
    // 10065 is the input's easting under 10019 and the output's under 10035.
    EXPECT_EQ(Label(10019, 10065), "Rechtswert:");
    EXPECT_EQ(Label(10019, 10070), wxString::FromUTF8("Höhe über NHN:"));
    EXPECT_EQ(Label(10035, 10065), "East:");
    EXPECT_EQ(Control(10030)->GetLabel(), "Zone:");
    EXPECT_EQ(Label(10017, 10065), "X:");
    EXPECT_EQ(Control(10012)->GetLabel(), "Modell:");
    EXPECT_FALSE(Control(10038)->IsShown());
    EXPECT_FALSE(Control(10039)->IsShown());
    EXPECT_FALSE(Control(10040)->IsEnabled());
    EXPECT_TRUE(Control(10019)->IsShown());
    EXPECT_TRUE(Control(10035)->IsShown());
    EXPECT_FALSE(Control(10020)->IsShown());
}

TEST_F(PanelTest, StoredFramesBecomeTheLandSystem) {
    // Stored frames 1, 2 and 3 all select DHDN, item 1 of the list, and are written back as 2,
    // while 0 stays ETRS89. In 3/1 both sides therefore end as 2.
    const struct {
        int in, out, selectedIn, selectedOut, storedIn, storedOut;
    } cases[] = {{1, 0, 1, 0, 2, 0}, {3, 1, 1, 1, 2, 2}, {2, 3, 1, 1, 2, 2}, {0, 2, 0, 1, 0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in << "/" << c.out);
        settings[SSettings::m_nInFrame] = c.in;
        settings[SSettings::m_nOutFrame] = c.out;
        Build();
        EXPECT_EQ(static_cast<wxChoice*>(Control(10007))->GetSelection(), c.selectedIn);
        EXPECT_EQ(static_cast<wxChoice*>(Control(10023))->GetSelection(), c.selectedOut);
        EXPECT_EQ(Field(SSettings::m_nInFrame), c.storedIn);
        EXPECT_EQ(Field(SSettings::m_nOutFrame), c.storedOut);
        panel->Destroy();
        panel = nullptr;
        Destroy();
    }
}

TEST_F(PanelTest, StoredLandIndexBeyondTheListTakesLastAndFirst) {
    settings[SSettings::m_nInFrame] = 2;
    settings[SSettings::m_nOutFrame] = 2;
    // Five Lands have the indices 0 to 4. The input's 7 is brought back to 4, the last, while the
    // output is expected at 0, although its stored 3 lies within the list.
    settings[SSettings::m_nInState] = 7;
    settings[SSettings::m_nOutState] = 3;
    Build();
    EXPECT_EQ(Field(SSettings::m_nInState), 4);
    EXPECT_EQ(Field(SSettings::m_nOutState), 0);
    EXPECT_EQ(static_cast<wxComboBox*>(Control(10013))->GetStringSelection(),
              "Niedersachsen Weser");
    EXPECT_EQ(static_cast<wxComboBox*>(Control(10029))->GetStringSelection(),
              "Niedersachsen Aller");
}

TEST_F(PanelTest, FailedHandleIsDestroyedAndOpenedOnceMore) {
    // The lists give the results of successive attempts: the first fails with 16, and with nothing
    // left in the list the second succeeds.
    fake->initStatus = {16};
    fake->init2DStatus = {17};
    Build();
    // The failed handle has to be destroyed before the next attempt; otherwise more than two would
    // be alive below.
    EXPECT_EQ(fake->handleCalls,
              (std::vector<std::string>{"init", "destroy", "init", "init2d", "destroy", "init2d"}));
    EXPECT_EQ(fake->liveHandles, 2);
}

TEST_F(PanelTest, HandleFailingTwiceShowsTheServiceText) {
    // Two failures use up the single repetition, so Create gives up and returns the status, and no
    // handle may be left alive.
    fake->initStatus = {16, 16};
    fake->messages[16] = "DGM-Indexdatei konnte nicht gefunden werden";
    frame = new wxFrame(nullptr, wxID_ANY, "panel");
    panel = new CKvTransformModul(frame);
    wxTEST_DIALOG(EXPECT_EQ(panel->Create(), 16),
                  ExpectMessage("DGM-Indexdatei konnte nicht gefunden werden"));
    EXPECT_EQ(panel->GetLastError(), 16);
    EXPECT_EQ(fake->liveHandles, 0);
}

TEST_F(PanelTest, NoStatesEndsTheSetUp) {
    fake->states.clear();
    frame = new wxFrame(nullptr, wxID_ANY, "panel");
    panel = new CKvTransformModul(frame);
    // The handles open without any Lands; their absence shows in ApplySettings, which returns
    // false after its message.
    ASSERT_EQ(panel->Create(), 0);
    wxTEST_DIALOG(EXPECT_FALSE(panel->ApplySettings(&settings)),
                  ExpectMessage("Es konnten keine Bundeslaender/Patches aus der veskar.dll "
                                "gelesen werden\nVESKAR_NI wird beendet"));
}

// Each case: events (control, number) on a fresh panel, then what the
// settings and labels show. Numbers that address no item change nothing.
TEST_F(PanelTest, HandlersStoreTheChoices) {
    struct Step {
        int id, n;
    };
    // Choosing the input system sets the output to the other one: ETRS89 in gives 2 out, and DHDN
    // again gives 0. Choosing the output leaves the input alone, so both can be DHDN. The strip
    // label follows the output, with Zone: for UTM and Streifen: for Gauss-Krueger, as when the
    // output goes from Land 1 to Land 4.
    const struct {
        const char* name;
        std::vector<Step> steps;
        int inFrame, outFrame, inState, outState, mode;
        const char* inEast;  // label 10065 of the input projected panel
        const char* strip;   // label of 10030
    } cases[] = {
        {"input ETRS89", {{10007, 0}}, 0, 2, 0, 0, 0, "East:", "Streifen:"},
        {"input DHDN", {{10007, 0}, {10007, 1}}, 2, 0, 0, 0, 0, "Rechtswert:", "Zone:"},
        {"input beyond", {{10007, 5}, {10007, -1}}, 2, 0, 0, 0, 0, "Rechtswert:", "Zone:"},
        {"output DHDN keeps input", {{10023, 1}}, 2, 2, 0, 0, 0, "Rechtswert:", "Streifen:"},
        {"output beyond", {{10023, 2}}, 2, 0, 0, 0, 0, "Rechtswert:", "Zone:"},
        {"UTM Land in", {{10013, 1}}, 2, 0, 1, 0, 0, "Easting:", "Zone:"},
        {"Soldner Land in", {{10013, 2}}, 2, 0, 2, 0, 0, "Rechtswert:", "Zone:"},
        {"Land beyond", {{10013, 9}, {10013, -3}}, 2, 0, 0, 0, 0, "Rechtswert:", "Zone:"},
        {"UTM Land out", {{10023, 1}, {10029, 1}}, 2, 2, 0, 1, 0, "Rechtswert:", "Zone:"},
        {"GK Land out",
         {{10023, 1}, {10029, 1}, {10029, 4}},
         2,
         2,
         0,
         4,
         0,
         "Rechtswert:",
         "Streifen:"},
        {"output Land beyond", {{10023, 1}, {10029, 5}}, 2, 2, 0, 0, 0, "Rechtswert:", "Streifen:"},
        {"file mode", {{10005, 1}}, 2, 0, 0, 0, 1, "Rechtswert:", "Zone:"},
        {"mode beyond",
         {{10005, 1}, {10005, 2}, {10005, -1}},
         2,
         0,
         0,
         0,
         1,
         "Rechtswert:",
         "Zone:"},
        {"format beyond", {{10009, 3}, {10025, 1}}, 2, 0, 0, 0, 0, "Rechtswert:", "Zone:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The handlers write into the settings, so without fresh defaults a case would start from
        // the choices of the one before.
        DefaultSettings();
        Build();
        for (const Step& step : c.steps) Select(step.id, step.n);
        EXPECT_EQ(Field(SSettings::m_nInFrame), c.inFrame);
        EXPECT_EQ(Field(SSettings::m_nOutFrame), c.outFrame);
        EXPECT_EQ(Field(SSettings::m_nInState), c.inState);
        EXPECT_EQ(Field(SSettings::m_nOutState), c.outState);
        EXPECT_EQ(Field(SSettings::m_nMode), c.mode);
        // The coordinate type stays at 2 throughout, even after format events whose numbers lie
        // beyond the single item Projektion.
        EXPECT_EQ(Field(SSettings::m_nInCoordType), 2);
        EXPECT_EQ(Field(SSettings::m_nOutCoordType), 2);
        EXPECT_EQ(Label(10019, 10065), c.inEast);
        EXPECT_EQ(Control(10030)->GetLabel(), c.strip);
        EXPECT_EQ(Control(10040)->IsEnabled(), c.mode == 1);
        EXPECT_EQ(Control(10020)->IsShown(), c.mode == 1);
        panel->Destroy();
        panel = nullptr;
        Destroy();
    }
}

TEST_F(PanelTest, DgmBoxChoosesTheTwoDimensionalHandle) {
    Build();
    static_cast<wxCheckBox*>(Control(10014))->SetValue(true);
    Select(10014, 1);
    EXPECT_TRUE(Control(10015)->IsEnabled());
    Select(10016, 1);
    EXPECT_EQ(panel->GetCurrentHandle(), panel->Get2DTo3DHandle());
    // With the terrain height coming from the service, the approximate height and field 10071 of
    // the input panel are locked, while the same field of the output panel stays enabled.
    EXPECT_FALSE(Control(10014)->IsEnabled());
    EXPECT_FALSE(Control(10015)->IsEnabled());
    EXPECT_FALSE(Control(10019)->FindWindow(10071)->IsEnabled());
    EXPECT_TRUE(Control(10035)->FindWindow(10071)->IsEnabled());
    Select(10016, 0);
    EXPECT_EQ(panel->GetCurrentHandle(), panel->GetServiceHandle());
    EXPECT_TRUE(Control(10014)->IsEnabled());
    // The box is still ticked, so its height field opens again together with it.
    EXPECT_TRUE(Control(10015)->IsEnabled());
    Select(10030, 1);
    EXPECT_TRUE(Control(10031)->IsEnabled());
}
