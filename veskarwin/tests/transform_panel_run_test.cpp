/*
 * Runs the transformation panel from typed point to printed result against a fake service, and
 * tests the two entry panels by themselves. A run builds the panel, tells the fake what to answer,
 * types into 10019 and presses 10041; the checks then read the setup recorded by the fake, the
 * echo in 10021 and the result in 10037. The fake answers in geographic radians and the panel
 * projects them, so GeographicLib can serve as an independent reference. An answer has to be set
 * before the press that should use it.
 */
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/menu.h>

#include <GeographicLib/UTMUPS.hpp>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "display_file.h"
#include "file_panels.h"
#include "panel_driver.h"
#include "protocol_file.h"
#include "result_controls.h"
#include "single_input.h"
#include "text_table.h"
#include "trafokern/kv_koord.h"
#include "transform_panel_support.h"

namespace {

constexpr double kDeg = 3.141592653589793 / 180;

// The fake answers every point with this geographic ETRS89 position.
void AnswerGeographic(FakeService& fake, double latDeg, double lonDeg, double height) {
    // The capture is by copy, since the lambda runs at a later press of the button, when this
    // function and its arguments are gone.
    fake.ex2Output = [=](const FakeHandle*, const DB_koord&, DB_koord& out) {
        out.x = latDeg * kDeg;
        out.y = lonDeg * kDeg;
        out.z = height;
    };
}

// A first result line "  1  E  N  h": E and N within 0.5 mm of the
// reference (GeographicLib), each printed with four decimals.
void ExpectUtmLine(const wxString& line, double easting, double northing, const char* height) {
    wxArrayString parts = wxSplit(line.Mid(5), ' ');
    parts.erase(std::remove(parts.begin(), parts.end(), wxString()), parts.end());
    ASSERT_TRUE(line.StartsWith("  1  ")) << line;
    ASSERT_EQ(parts.size(), 3u) << line;
    double e = 0, n = 0;
    EXPECT_TRUE(parts[0].ToCDouble(&e));
    EXPECT_TRUE(parts[1].ToCDouble(&n));
    EXPECT_NEAR(e, easting, 5e-4);
    EXPECT_NEAR(n, northing, 5e-4);
    // The decimals are counted in the text, because the tolerance above would also accept a number
    // rounded to three.
    EXPECT_EQ(parts[0].AfterFirst('.').size(), 4u);
    EXPECT_EQ(parts[2], height);
}

wxString Lines(wxWindow* list) {
    return static_cast<wxTextCtrl*>(list)->GetValue();
}

}  // namespace

TEST_F(PanelTest, LandPointGivesNumberedEchoAndUtmResult) {
    Build();
    AnswerGeographic(*fake, 52.5, 9.5, 45.25);
    Type(10019, "3550000,5", "5817000.25", "41.2");
    Press(10041);
    ASSERT_EQ(fake->setups.size(), 1u);
    EXPECT_EQ(fake->setups[0].land, "NISA7P_P54");
    EXPECT_EQ(fake->setups[0].mode, "LSET");
    EXPECT_EQ(fake->setups[0].type, 0);
    double e, n, gamma, k;
    int zone;
    bool north;
    GeographicLib::UTMUPS::Forward(52.5, 9.5, zone, north, e, n, gamma, k);
    // The echo keeps the digits as typed and only turns the comma into a point, while the result
    // is padded to four decimals: 45.25 becomes 45.2500.
    EXPECT_EQ(Lines(Control(10021)), "  1  3550000.5  5817000.25  41.2");
    ExpectUtmLine(Lines(Control(10037)), zone * 1e6 + e, n, "45.2500");
    Screenshot("panel_single.png");
}

TEST_F(PanelTest, ForcedZoneLandsTheResultInThatZone) {
    Build();
    AnswerGeographic(*fake, 52.5, 9.5, 10);
    // SetValue changes the tick without sending an event, so Select has to follow to make the
    // panel react.
    static_cast<wxCheckBox*>(Control(10030))->SetValue(true);
    Select(10030, 1);
    Text(10031)->SetValue("33");
    Type(10019, "3550000", "5817000", "41");
    Press(10041);
    double e, n, gamma, k;
    int zone;
    bool north;
    // Longitude 9.5 belongs to zone 32, which covers 6 to 12 degrees. Forced into zone 33 with its
    // central meridian at 15, the point lies 5.5 degrees west of it, so e is near 127 km and the
    // printed easting near 33127000.
    GeographicLib::UTMUPS::Forward(52.5, 9.5, zone, north, e, n, gamma, k, 33);
    ExpectUtmLine(Lines(Control(10037)), 33e6 + e, n, "10.0000");
}

TEST_F(PanelTest, ResultsAreNumberedInThreeColumns) {
    Build();
    Type(10019, "1", "2", "3");
    for (int i = 0; i < 100; ++i) Press(10041);
    auto* list = static_cast<wxTextCtrl*>(Control(10037));
    ASSERT_EQ(list->GetNumberOfLines(), 100);
    EXPECT_TRUE(list->GetLineText(0).StartsWith("  1  "));
    EXPECT_TRUE(list->GetLineText(9).StartsWith(" 10  "));
    EXPECT_TRUE(list->GetLineText(99).StartsWith("100  "));
    EXPECT_TRUE(static_cast<wxTextCtrl*>(Control(10021))->GetLineText(99).StartsWith("100  1  2"));
    Select(10013, 3);  // another Land clears the results
    EXPECT_EQ(Lines(Control(10037)), "");
    EXPECT_EQ(panel->GetResultCounter(), 0);
}

TEST_F(PanelTest, ApproximateHeightAndStripTexts) {
    // A case ticks either the height or the strip box. Strip texts follow the C prefixes, so 010
    // is octal and gives 8, and 0x10 gives 16. The height accepts a comma, and nan is refused like
    // text that is no number.
    const struct {
        const char* height;  // null: box not ticked
        const char* strip;   // null: box not ticked
        const char* message;
        int heightGiven;
        double heightValue;
        int stripGiven, stripValue;
    } cases[] = {
        {"12,5", nullptr, nullptr, 1, 12.5, 0, 0},
        {"abc", nullptr, "Bitte Näherungshöhe eingeben!", 0, 0, 0, 0},
        {"nan", nullptr, "Bitte Näherungshöhe eingeben!", 0, 0, 0, 0},
        {nullptr, "010", nullptr, 0, 0, 1, 8},
        {nullptr, "0x10", nullptr, 0, 0, 1, 16},
        {nullptr, "32", nullptr, 0, 0, 1, 32},
        {nullptr, "x", "Bitte Streifen bzw. Zone eingeben!", 0, 0, 0, 0},
        {nullptr, "", "Bitte Streifen bzw. Zone eingeben!", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height ? c.height : c.strip);
        DefaultSettings();
        Build();
        // The fake's records are emptied after Build so that the counts below cover this case's
        // press alone.
        fake->setups.clear();
        fake->ex2Count = 0;
        if (c.height) {
            static_cast<wxCheckBox*>(Control(10014))->SetValue(true);
            Select(10014, 1);
            Text(10015)->SetValue(c.height);
        }
        if (c.strip) {
            static_cast<wxCheckBox*>(Control(10030))->SetValue(true);
            Select(10030, 1);
            Text(10031)->SetValue(c.strip);
        }
        Type(10019, "3550000", "5817000", "40");
        if (c.message) {
            wxTEST_DIALOG(Press(10041), ExpectMessage(wxString::FromUTF8(c.message)));
            EXPECT_TRUE(fake->setups.empty());
        } else {
            Press(10041);
            ASSERT_EQ(fake->setups.size(), 1u);
            EXPECT_EQ(fake->setups[0].heightGiven, c.heightGiven);
            EXPECT_EQ(fake->setups[0].height, c.heightValue);
            EXPECT_EQ(fake->setups[0].stripGiven, c.stripGiven);
            EXPECT_EQ(fake->setups[0].strip, c.stripValue);
        }
        if (c.height) {
            // The point goes to the service without a height of its own.
            EXPECT_EQ(fake->ex2Count, c.message ? 0 : 1);
        }
        panel->Destroy();
        panel = nullptr;
        Destroy();
    }
}

TEST_F(PanelTest, ServiceErrorShowsItsTextAndKeepsTheLists) {
    Build();
    Type(10019, "1", "2", "3");
    Press(10041);
    // Set after the first point has succeeded: the lists then hold one line, and a count still at
    // 1 shows that the failed point added none.
    fake->ex2Result = [](int, const DB_koord&) { return 15; };
    fake->messages[15] = "Der Punkt liegt ausserhalb des DGM";
    Type(10019, "9000000", "2", "3");
    wxTEST_DIALOG(Press(10041), ExpectMessage("Der Punkt liegt ausserhalb des DGM"));
    EXPECT_EQ(static_cast<wxTextCtrl*>(Control(10037))->GetNumberOfLines(), 1);
    EXPECT_EQ(panel->GetResultCounter(), 1);
}

TEST_F(PanelTest, DgmModeSendsTheTwoDimensionalPointToItsHandle) {
    Build();
    fake->ex2Output = [](const FakeHandle* handle, const DB_koord& in, DB_koord& out) {
        out.x = 52.5 * kDeg;
        out.y = 9.5 * kDeg;
        // This height proves two things at once: 47.11 needs both the two-dimensional handle and a
        // height of 0 for the empty field; otherwise the list would show -1.
        out.z = handle->twoDimensional && in.z == 0 ? 47.11 : -1;  // terrain height
    };
    Select(10016, 1);
    Type(10019, "3550000", "5817000", "");
    Press(10041);
    ASSERT_EQ(fake->ex2Handles.size(), 1u);
    EXPECT_TRUE(fake->ex2Handles[0]->twoDimensional);
    EXPECT_TRUE(Lines(Control(10037)).EndsWith("  47.1100"));
    EXPECT_EQ(Lines(Control(10021)), "  1  3550000  5817000  ");
}

// Entry panels: texts to record and record to texts.
class EntryPanels : public testing::Test {
  protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "entry");
        cart = new CKvSingleInputCart(frame, 10019);
        cart->CreateControls();
        geogr = new CKvSingleInputGeogr(frame, 10018);
        geogr->CreateControls();
    }
    void TearDown() override { frame->Destroy(); }

    wxFrame* frame = nullptr;
    CKvSingleInputCart* cart = nullptr;
    CKvSingleInputGeogr* geogr = nullptr;
};

TEST_F(EntryPanels, GeographicTextsToRadians) {
    // The texts are three parts of latitude, three of longitude and the height. A minus on the
    // degrees or the minutes holds for the whole angle: 0, -30, 36 is -(30/60 + 36/3600) = -0.51.
    // Even -0 counts, so -0, 0, 36 gives -0.01; a plain sum of the parsed numbers would lose that
    // sign.
    const struct {
        const char* texts[7];
        bool ok;
        double lat, lon, height;  // degrees, metres
    } cases[] = {
        {{"52", "30", "0", "9", "0", "0", "10"}, true, 52.5, 9, 10},
        {{"-52", "30", "0", "9", "0", "0", "10"}, true, -52.5, 9, 10},
        {{"0", "-30", "0", "0", "-30", "36", "10"}, true, -0.5, -0.51, 10},
        {{"-0", "30", "0", "-0", "0", "36", "10"}, true, -0.5, -0.01, 10},
        {{"52", "0", "3,5", "9", "0", "0", "3,5"}, true, 52 + 3.5 / 3600, 9, 3.5},
        {{"nan", "0", "0", "9", "0", "0", "1"}, false, 0, 0, 0},
        {{"52", "0", "0", "9", "0", "inf", "1"}, false, 0, 0, 0},
        {{"52", "0", "0", "9", "0", "0", "1e999"}, false, 0, 0, 0},
        {{"52", "", "0", "9", "0", "0", "1"}, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts[0] + std::string(" ") + c.texts[6]);
        geogr->SetTexts(c.texts[0], c.texts[1], c.texts[2], c.texts[3], c.texts[4], c.texts[5],
                        c.texts[6]);
        DB_koord record{};
        wxString echo;
        if (!c.ok) {
            wxTEST_DIALOG(EXPECT_FALSE(geogr->ReadPoint(false, false, echo, &record)),
                          ExpectMessage(VeskarText(404)));
            continue;
        }
        EXPECT_TRUE(geogr->ReadPoint(false, false, echo, &record));
        EXPECT_NEAR(record.x / kDeg, c.lat, 1e-12);
        EXPECT_NEAR(record.y / kDeg, c.lon, 1e-12);
        EXPECT_EQ(record.z, c.height);
    }
}

TEST_F(EntryPanels, HeightsOfTheCartesianPanel) {
    // kNoHeight replaces the typed height when the box is both ticked and enabled; ticked but
    // disabled, as in the third case, it leaves 12 in force. For a two-dimensional point an empty
    // height is read as 0, and after the loop the same empty text is an error again.
    const struct {
        const char* z;
        bool checked, enabled, twoDimensional;
        double height;
        const char* echo;
    } cases[] = {
        {"12,5", false, false, false, 12.5, "1.5  2  12.5"},
        {"12", true, true, false, kNoHeight, "1.5  2  -999999999"},
        {"12", true, false, false, 12, "1.5  2  12"},
        {"", false, false, true, 0, "1.5  2  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.echo);
        cart->SetTwoDimensional(c.twoDimensional);
        cart->SetTexts("1,5", "2", c.z);
        DB_koord record{};
        wxString echo;
        EXPECT_TRUE(cart->ReadPoint(c.checked, c.enabled, echo, &record));
        EXPECT_EQ(record.x, 1.5);
        EXPECT_EQ(record.z, c.height);
        EXPECT_EQ(echo, c.echo);
    }
    cart->SetTwoDimensional(false);
    cart->SetTexts("1", "2", "");
    DB_koord record{};
    wxString echo;
    wxTEST_DIALOG(EXPECT_FALSE(cart->ReadPoint(false, false, echo, &record)),
                  ExpectMessage(VeskarText(404)));
}

TEST_F(EntryPanels, RecordsToTexts) {
    // The height is 0.0004 away from the no-height value and is still printed as that value
    // without decimals, so the comparison needs a tolerance. In x, .12346 rounds to .1235.
    DB_koord record{3550000.12346, 5817000, -999999999.0004, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(cart->ShowPoint(&record), "3550000.1235  5817000.0000  -999999999");
    record.z = 41.2;
    // From here z holds a real height, yet the text must end after the separator, because a
    // two-dimensional point shows none.
    cart->SetTwoDimensional(true);
    EXPECT_EQ(cart->ShowPoint(&record), "3550000.1235  5817000.0000  ");
    DB_koord geographic{52.5 * kDeg, 9.25 * kDeg, 10, 0, 0, 0, 0, 0, 0};
    wxString d, m, s, ld, lm, ls;
    // The expected text is made with D2DMS itself, so this checks the order and the blanks, one
    // inside an angle and two between columns, but not the conversion.
    CXKvKoord::D2DMS(geographic.x, d, m, s, 5);
    CXKvKoord::D2DMS(geographic.y, ld, lm, ls, 5);
    EXPECT_EQ(geogr->ShowPoint(&geographic),
              d + " " + m + " " + s + "  " + ld + " " + lm + " " + ls + "  10.0000");
}
