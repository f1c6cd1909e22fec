/*
 * Tests the viewer frame with its settings file, coordinate and picture files, menu commands and
 * dialogs. A Viewer builds a frame in a temporary home; the tests write input files, call the
 * frame or send it menu events, and then compare the canvas, the frame's lists and the saved
 * bytes. ReadCoordinateFile takes 1 for reference points and 2 for transformed points, and returns
 * true when loading failed. Dialogs are answered by wxTEST_DIALOG, which expects the listed
 * dialogs in that order and reports a missing or an additional one.
 */
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/menu.h>
#include <wx/textdlg.h>
#include <wx/toolbar.h>

#include <fstream>

#include "extended80.h"
#include "gui_harness.h"
#include "insert_point.h"
#include "pelmor_frame.h"
#include "trafokern/kv_exception.h"
#include "viewer_ids.h"
#include "viewer_layouts.h"
#include "viewer_test_support.h"

namespace {

std::string SettingsPath(const ScopedHome& home) {
    return home.Path() + "/.tarvo/veskar/cfg/pelmor.cfg";
}

// A viewer frame set up as its creators do; destroyed with the fixture.
struct Viewer {
    // Declared first and so created before the frame, which then finds its settings under the
    // temporary home. The destructor body deletes the frame while this directory still exists.
    ScopedHome home;
    std::string dir = MakeTempDir();
    CPelmorFrame* frame;

    explicit Viewer(bool standalone = true) {
        frame = new CPelmorFrame(nullptr, "PELMOR", 0);
        frame->SetMenuBar(CreateViewerMenuBar());
        frame->CreateStatusBar(1);
        frame->CreateToolBar();
        frame->InitView();
        frame->SetStandalone(standalone);
    }
    ~Viewer() { delete frame; }
    // A copy would delete the same frame a second time.
    Viewer(const Viewer&) = delete;
    Viewer& operator=(const Viewer&) = delete;

    CScrollWindow* Canvas() { return frame->GetCanvas(); }
    // Returns the full path, which the tests hand straight to the frame.
    std::string Write(const std::string& name, const std::string& text) {
        WriteBytes(dir + "/" + name, text);
        return dir + "/" + name;
    }
    // The event is handled before the call returns, so its effects, including modal dialogs, can
    // be checked right after it.
    void Menu(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }
};

const char* kPoints = "A 3500100.0 5800100.0 100.0\nB 3500300.0 5800200.0 110.0\n";

}  // namespace

// The layout is 10 bytes for the version, thirteen 16-bit values and 10 bytes for the residual
// scale: 10 + 26 + 10 = 46. The two floating-point numbers have their high byte first and the
// 16-bit values their low byte first, so 90 01 is 400. The version ends in D0 00 because 1.1 is
// rounded to a double before it is widened.
TEST(ViewerSettings, DefaultsAreTheFortySixBytesOfVersionOnePointOne) {
    ScopedHome home;
    CPelmorSettings settings;
    SPelmorSettings record;
    // Nothing has been saved in this home yet, so Load fills the record with the defaults.
    settings.Load(&record);
    double version = CPelmorSettings::kVersion;
    settings.Save(&record, &version);
    EXPECT_EQ(Hex(ReadBytes(SettingsPath(home))),
              "3F FF 8C CC CC CC CC CC D0 00 "
              "00 00 00 00 90 01 90 01 01 00 01 00 00 00 00 00 00 00 00 00 01 00 00 00 00 00 "
              "40 02 A0 00 00 00 00 00 00 00");
}

TEST(ViewerSettings, OlderVersionIsReadAndOtherVersionsGiveTheDefaults) {
    ScopedHome home;
    CPelmorSettings settings;  // creates the directory
    auto version10 = EncodeExtended80(1.0), scale25 = EncodeExtended80(25.0);
    std::string bytes(version10.begin(), version10.end());
    // Version 1.0 has eleven 16-bit values, two fewer than 1.1, which makes 10 + 22 + 10 = 42
    // bytes. The two name switches are not among them and are read as 0.
    const int fields[11] = {10, 20, 300, 200, 0, 1, 1, 0, 1, 0, 0};  // scales off
    // The low byte comes first: 300 is written as 2C 01. The braces build a string of exactly two
    // characters, so zero bytes are kept.
    for (int value : fields) bytes += std::string{char(value & 255), char(value >> 8)};
    bytes += std::string(scale25.begin(), scale25.end());
    ASSERT_EQ(bytes.size(), 42u);
    WriteBytes(SettingsPath(home), bytes);
    SPelmorSettings record;
    settings.Load(&record);
    EXPECT_EQ(record.m_dResidualScale, 25.0);
    EXPECT_EQ(record[SPelmorSettings::m_nFrameWidth], 300);
    EXPECT_EQ(record[SPelmorSettings::m_nShowScales], 0);
    EXPECT_EQ(record[SPelmorSettings::m_nShowRefNames], 0);
    EXPECT_EQ(record[SPelmorSettings::m_nShowTrNames], 0);

    auto version20 = EncodeExtended80(2.0);
    WriteBytes(SettingsPath(home),
               std::string(version20.begin(), version20.end()) + bytes.substr(10));
    settings.Load(&record);
    EXPECT_EQ(record.m_dResidualScale, 10.0);
    EXPECT_EQ(record[SPelmorSettings::m_nFrameWidth], 400);
    EXPECT_EQ(record[SPelmorSettings::m_nShowScales], 1);

    // A 1.1 file cut short is an error, not zeros.
    auto version11 = EncodeExtended80(1.1);
    WriteBytes(SettingsPath(home), std::string(version11.begin(), version11.end()) + "\x01");
    try {
        settings.Load(&record);
        ADD_FAILURE() << "a short file loaded";
    } catch (CXKvException* e) {
        EXPECT_EQ(e->GetCode(), 1);
        // The exception arrives as a pointer and belongs to the catcher.
        delete e;
    }
}

TEST(ViewerFrame, ModeSwitchesFileEntriesAgainstCrosshairTools) {
    Viewer v;
    wxMenuBar* menus = v.frame->GetMenuBar();
    wxToolBar* tools = v.frame->GetToolBar();
    // Standalone comes first and embedded second, so the loop also checks that the entries are
    // switched back and not just set once.
    for (bool standalone : {true, false}) {
        v.frame->SetStandalone(standalone);
        for (int id : {ID_OPEN_BITMAP, ID_LOAD_REFERENCE, ID_LOAD_TRANSFORMED, ID_INSERT_POINT,
                       ID_DELETE_REFERENCE, ID_DELETE_TRANSFORMED})
            EXPECT_EQ(menus->IsEnabled(id), standalone) << id;
        EXPECT_EQ(tools->GetToolEnabled(ID_CROSSHAIR_NEXT), !standalone);
        EXPECT_EQ(tools->GetToolEnabled(ID_CROSSHAIR_PREVIOUS), !standalone);
    }
    EXPECT_TRUE(tools->GetToolState(ID_TOGGLE_BITMAP));
    EXPECT_TRUE(menus->IsChecked(ID_SHOW_SCALES));
    EXPECT_EQ(v.frame->GetName(), "kverrorframe");
    // A number outside the bitmap table gives an invalid bitmap, below zero as well as past the
    // end.
    EXPECT_FALSE(GetViewerBitmap(13).IsOk());
    EXPECT_FALSE(GetViewerBitmap(-1).IsOk());
    EXPECT_EQ(GetViewerBitmap(2).GetSize(), wxSize(15, 15));
    EXPECT_EQ(GetViewerBitmap(12).GetSize(), wxSize(25, 25));
}

// Loading reference points also looks for files of the same name ending in .resv and .resn and
// adds a series for each one found. The label follows the position in the list, while the colour
// follows the file. A .resn file on its own is therefore called "vor" but stays green.
TEST(ViewerFrame, ReferenceFileBringsItsResidualSeries) {
    Viewer v;
    const std::string pts = v.Write("pts.txt", kPoints);
    v.Write("pts.resv", "A 3500100.010 5800100.0 100.0\n");
    v.Write("pts.resn", "B 3500300.0 5800200.020 110.0\n");
    EXPECT_FALSE(v.frame->ReadCoordinateFile(pts, 1));
    // A reference to the canvas's own list, which also shows the state after the later loads.
    const SResidualInfoList& series = v.Canvas()->GetResidualSeries();
    ASSERT_EQ(series.size(), 2u);
    EXPECT_EQ(series[0].label, "vor");
    EXPECT_EQ(series[0].colour, *wxRED);
    EXPECT_EQ(series[1].label, "nach");
    EXPECT_EQ(series[1].colour, wxTheColourDatabase->Find("GREEN"));
    EXPECT_FALSE(series[0].showPositions);  // from the settings
    EXPECT_EQ(v.Canvas()->GetReferenceCoords().size(), 2u);

    // Without the ".resv" file the ".resn" series is series 0.
    std::remove((v.dir + "/pts.resv").c_str());
    EXPECT_FALSE(v.frame->ReadCoordinateFile(pts, 1));
    ASSERT_EQ(series.size(), 1u);
    EXPECT_EQ(series[0].label, "vor");
    EXPECT_EQ(series[0].colour, wxTheColourDatabase->Find("GREEN"));
    // The series-0 tool controls it.
    v.frame->GetToolBar()->ToggleTool(ID_TOGGLE_RESIDUAL_POSITIONS, true);
    // ToggleTool changes the button without sending an event, so the command has to be sent
    // separately for the handler to run.
    v.Menu(ID_TOGGLE_RESIDUAL_POSITIONS);
    EXPECT_TRUE(series[0].showPositions);
    EXPECT_EQ(v.frame->GetSettings()[SPelmorSettings::m_nShowResPos], 1);

    EXPECT_TRUE(v.frame->ReadCoordinateFile(v.dir + "/missing.txt", 1));
    // A failed load leaves the list empty: the earlier points are gone even though no new ones
    // came in.
    EXPECT_TRUE(v.Canvas()->GetReferenceCoords().empty());
}

// One unreadable line rejects the whole file, so the valid point A in front of it is not kept
// either. This holds for both kinds of points and for residual files. An unreadable residual file
// does not make the load of its reference points fail.
TEST(ViewerFrame, FormatErrorShowsTheMessageAndKeepsNothing) {
    Viewer v;
    const std::string bad =
        v.Write("bad.txt", "A 3500100.0 5800100.0 100.0\nB 35x 5800200.0 1.0\n");
    wxTEST_DIALOG(EXPECT_TRUE(v.frame->ReadCoordinateFile(bad, 1)),
                  ExpectMessage(wxString::FromUTF8("Das Datei-Format wird nicht unterstützt:")));
    EXPECT_TRUE(v.Canvas()->GetReferenceCoords().empty());
    EXPECT_EQ(v.frame->GetReferenceList().GetCount(), 0u);
    wxTEST_DIALOG(EXPECT_TRUE(v.frame->ReadCoordinateFile(bad, 2)),
                  ExpectMessage(wxString::FromUTF8("Das Datei-Format wird nicht unterstützt:")));
    EXPECT_EQ(v.frame->GetTransformedList().GetCount(), 0u);

    // A residual file with such a line adds no series.
    const std::string pts = v.Write("pts.txt", kPoints);
    v.Write("pts.resv", "A 3500100.010 5800100.0 100.0\nB 1 2 zz\n");
    // The result is false, meaning success, because the points themselves were read; only the
    // series is left out.
    wxTEST_DIALOG(EXPECT_FALSE(v.frame->ReadCoordinateFile(pts, 1)),
                  ExpectMessage(wxString::FromUTF8("Das Datei-Format wird nicht unterstützt:")));
    EXPECT_EQ(v.Canvas()->GetResidualSeriesCount(), 0);
    EXPECT_EQ(v.Canvas()->GetReferenceCoords().size(), 2u);
}

// A repeated name is milder than a format error: the message appears, that point is skipped, and
// reading goes on. The first A with height 1.0 stays, the second is dropped and B is still loaded,
// so the load counts as successful.
TEST(ViewerFrame, DuplicateNameIsReportedAndDropped) {
    Viewer v;
    const std::string pts =
        v.Write("dup.txt",
                "A 3500100.0 5800100.0 1.0\nA 3500200.0 5800100.0 2.0\nB 3500300.0 "
                "5800100.0 3.0\n");
    wxTEST_DIALOG(EXPECT_FALSE(v.frame->ReadCoordinateFile(pts, 1)),
                  ExpectMessage("point exists: A"));
    const SViewCoordList& refs = v.Canvas()->GetReferenceCoords();
    ASSERT_EQ(refs.size(), 2u);
    EXPECT_EQ(refs[0]->point->GetZ(), 1.0);
    EXPECT_EQ(refs[1]->point->GetName(), "B");
    wxTEST_DIALOG(EXPECT_FALSE(v.frame->ReadCoordinateFile(pts, 2)),
                  ExpectMessage("point exists: A"));
    EXPECT_EQ(v.frame->GetTransformedList().GetCount(), 2u);
    // AddPoint works on the transformed points, where the load before has already put a B.
    wxTEST_DIALOG(v.frame->AddPoint(NewPoint("B", 1, 2, 3)), ExpectMessage("point exists: B"));
    EXPECT_EQ(v.frame->GetTransformedList().GetCount(), 2u);
}

TEST(ViewerFrame, EmbeddedCloseWithNegativePositionStoresTheDefaultGeometry) {
    Viewer v(false);
    v.frame->ReadCoordinateFile(v.Write("pts.txt", kPoints), 1);
    v.frame->Show();
    v.frame->SetSize(-40, 30, 500, 300);
    // Some window managers move the window back onto the screen, and then there is no negative
    // position to test.
    if (v.frame->GetPosition().x >= 0) GTEST_SKIP() << "the display keeps windows on screen";
    EXPECT_TRUE(v.frame->Close(false));
    EXPECT_FALSE(v.frame->IsShown());
    EXPECT_TRUE(v.Canvas()->GetReferenceCoords().empty());
    const std::string bytes = ReadBytes(SettingsPath(v.home));
    ASSERT_EQ(bytes.size(), 46u);
    // The bytes after the version hold x, y, width and height. One negative coordinate replaces
    // all four by 0, 0, 400 and 400, so y 30 and the size 500 by 300 are not stored either.
    EXPECT_EQ(Hex(bytes.substr(10, 8)), "00 00 00 00 90 01 90 01");
}

// An embedded frame is hidden on closing and not destroyed, which is why the test can go on using
// it and the fixture can delete it. Its points are dropped and the settings are written at the
// same time.
TEST(ViewerFrame, EmbeddedCloseHidesEmptiesAndSaves) {
    Viewer v(false);
    v.frame->ReadCoordinateFile(v.Write("pts.txt", kPoints), 1);
    v.frame->AddPoint(NewPoint("T", 3500150, 5800150, 0));
    v.frame->Show();
    EXPECT_TRUE(v.frame->Close(false));
    EXPECT_FALSE(v.frame->IsShown());
    EXPECT_TRUE(v.Canvas()->GetReferenceCoords().empty());
    EXPECT_TRUE(v.Canvas()->GetTransformedCoords().empty());
    EXPECT_EQ(v.frame->GetTransformedList().GetCount(), 0u);
    EXPECT_EQ(ReadBytes(SettingsPath(v.home)).size(), 46u);
}

TEST(ViewerFrame, PictureParametersAndCaseSensitivePictureTypes) {
    Viewer v;
    wxImage image(40, 30);
    image.SetRGB(wxRect(0, 0, 40, 30), 10, 200, 30);
    ASSERT_TRUE(image.SaveFile(v.dir + "/map.png", wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(image.SaveFile(v.dir + "/map.bmp", wxBITMAP_TYPE_BMP));
    ASSERT_TRUE(image.SaveFile(v.dir + "/MAP.PNG", wxBITMAP_TYPE_PNG));
    // The ten values stand behind the line with 2 2, whose remaining text is skipped. Numbers are
    // read up to the first character that does not fit: 9e1 gives 90 and 10abc gives 10.
    v.Write("map.param", "# georeference\n2 2 ignored\n100 200\n3\n4\n5\n6\n7\n8\n9e1\n10abc\n");
    v.frame->LoadBitmap(v.dir + "/map.png");
    ASSERT_NE(v.Canvas()->GetBackgroundBitmap(), nullptr);
    EXPECT_EQ(v.Canvas()->GetExtent(), wxSize(40, 30));
    // Takes the path of the picture and reads the .param file of the same name next to it.
    v.frame->ReadBitmapParameters(v.dir + "/map.png");
    EXPECT_EQ(v.Canvas()->GetGeoreference(),
              (std::vector<double>{100, 200, 3, 4, 5, 6, 7, 8, 90, 10}));
    v.frame->LoadBitmap(v.dir + "/map.bmp");
    EXPECT_NE(v.Canvas()->GetBackgroundBitmap(), nullptr);
    wxTEST_DIALOG(v.frame->LoadBitmap(v.dir + "/MAP.PNG"),
                  ExpectMessage("Probleme beim Oeffnen der Datei '" + v.dir + "/MAP.PNG'!"));
    // A picture that cannot be loaded also removes the one shown before.
    EXPECT_EQ(v.Canvas()->GetBackgroundBitmap(), nullptr);

    // A file without a block gives the built-in values back.
    v.Write("map.param", "2\n1 2\n");
    v.frame->ReadBitmapParameters(v.dir + "/map.png");
    EXPECT_TRUE(v.Canvas()->GetGeoreference().empty());
    // The dot belongs to the directory name and must not be taken for the start of a file ending.
    EXPECT_EQ(ViewerPictureType("/a.b/map"), wxBITMAP_TYPE_INVALID);
}

TEST(ViewerFrame, InsertDialogAppliesOnceAndReadsCommas) {
    Viewer v;
    // A factor of -999.9 per 1000 m leaves 0.0001 of the coordinate: easting 3500000.5 is drawn at
    // about pixel 350 and northing 4000000 at pixel 400.
    const double p[10] = {0, 0, 0, 0, -999.9, 0, 0, -999.9, 0, 0};  // 1 pixel per 10 km
    v.Canvas()->SetGeoreference(10, p);
    // Runs in place of the user while the dialog is open: it fills the fields, applies the point
    // and then presses OK.
    auto fill = [&](CInsertPoint* dialog) {
        auto text = [dialog](int id, const char* value) {
            // ChangeValue sets the text without sending a text event.
            wxDynamicCast(dialog->FindWindow(id), wxTextCtrl)->ChangeValue(value);
        };
        auto click = [dialog](int id) {
            wxCommandEvent event(wxEVT_BUTTON, id);
            event.SetEventObject(dialog->FindWindow(id));
            dialog->ProcessWindowEvent(event);
        };
        int kind = -1;
        double xyz[3];
        text(ID_INSERT_NAME, "N1");
        text(ID_INSERT_EASTING, "3500000,5");
        text(ID_INSERT_NORTHING, "4000000");
        // GetPoint returns null as long as a field cannot be read as a number, and otherwise the
        // name.
        EXPECT_EQ(dialog->GetPoint(&kind, xyz), nullptr);  // empty height
        text(ID_INSERT_HEIGHT, "12,25");
        const wxString* name = dialog->GetPoint(&kind, xyz);
        EXPECT_NE(name, nullptr);
        // The dialog counts kinds differently from ReadCoordinateFile, where transformed points
        // are 2.
        EXPECT_EQ(kind, 1);  // no kind chosen: transformed
        EXPECT_EQ(xyz[0], 3500000.5);
        EXPECT_EQ(xyz[2], 12.25);
        click(ID_INSERT_APPLY);
        EXPECT_FALSE(dialog->FindWindow(ID_INSERT_APPLY)->IsEnabled());
        // Lets the frame deal with the applied point before OK is pressed, so a second one would
        // meet the first in the list.
        v.frame->GetEventHandler()->ProcessPendingEvents();
        click(ID_INSERT_OK);               // nothing new to apply: only closes
        wxTheApp->ProcessPendingEvents();  // a second point would be a duplicate
        return wxID_OK;
    };
    wxTEST_DIALOG(v.Menu(ID_INSERT_POINT), ScriptedDialog<CInsertPoint>(fill));
    ASSERT_EQ(v.frame->GetTransformedList().GetCount(), 1u);
    EXPECT_EQ(v.frame->GetTransformedList().GetFirst()->GetData()->GetName(), "N1");
}

// The question starts with the scale rounded to a whole number, 13 for 12.7, and comes back with
// the same text after each answer that is refused. "abc" is no number and -1 is below zero; "2,5"
// is accepted with its comma as 2.5.
TEST(ViewerFrame, ResidualScaleQuestionRepeatsUntilANumberNotBelowZero) {
    Viewer v;
    v.Canvas()->SetResidualScale(12.7);
    std::vector<wxString> answers = {"abc", "-1", "2,5"};
    size_t asked = 0;
    auto answer = [&](wxTextEntryDialog* dialog) {
        EXPECT_EQ(dialog->GetValue(), "13");
        dialog->SetValue(answers[asked++]);
        return wxID_OK;
    };
    wxTEST_DIALOG(v.Menu(ID_RESIDUAL_SCALE), ScriptedDialog<wxTextEntryDialog>(answer),
                  ScriptedDialog<wxTextEntryDialog>(answer),
                  ScriptedDialog<wxTextEntryDialog>(answer));
    EXPECT_EQ(v.Canvas()->GetResidualScale(), 2.5);
    auto cancel = [](wxTextEntryDialog*) { return wxID_CANCEL; };
    v.Canvas()->SetResidualScale(12.7);
    wxTEST_DIALOG(v.Menu(ID_RESIDUAL_SCALE), ScriptedDialog<wxTextEntryDialog>(cancel));
    // Cancelling leaves the rounded value in force, 13 and not 12.7.
    EXPECT_EQ(v.Canvas()->GetResidualScale(), 13.0);
    auto zero = [](wxTextEntryDialog* dialog) {
        dialog->SetValue("0");
        return wxID_OK;
    };
    wxTEST_DIALOG(v.Menu(ID_RESIDUAL_SCALE), ScriptedDialog<wxTextEntryDialog>(zero));
    // Zero is a valid answer, and the accepted scale also goes into the frame's settings.
    EXPECT_EQ(v.frame->GetSettings().m_dResidualScale, 0.0);
}
