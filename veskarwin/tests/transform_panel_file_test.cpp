/*
 * Drives the transformation panel in file mode, its content and protocol windows and the context
 * menu of the result lists. FilePanelTest prepares a small input file and a fake with a fixed
 * answer; a test then switches the panel to files, sets the two paths and presses buttons by their
 * control ids. Messages and modal dialogs are answered by wxTEST_DIALOG, which has to surround the
 * call that opens them. The last two tests use PanelTest directly, type a point by hand and work
 * on the result list.
 */
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "display_file.h"
#include "display_windows.h"
#include "file_panels.h"
#include "panel_driver.h"
#include "protocol_file.h"
#include "result_controls.h"
#include "text_table.h"
#include "transform_panel_support.h"

namespace {

constexpr double kDeg = 3.141592653589793 / 180;
// A comment line and two points, each with name, easting, northing and height. The comment must
// not be counted as a point or shown as a row.
const char* const kTwoPoints =
    "# two Gauss-Krueger points\n"
    "P1 3550000.000 5817000.000 41.200\n"
    "P2 3551000.000 5818000.000 42.300\n";

class FilePanelTest : public PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        dir = MakeTempDir();
        input = dir + "/points.gkh";
        output = dir + "/points.utm";
        WriteBytes(input, kTwoPoints);
        // Both points get the same position, in radians; the height in out is left as it was.
        fake->ex2Output = [](const FakeHandle*, const DB_koord&, DB_koord& out) {
            out.x = 52.5 * kDeg;
            out.y = 9.5 * kDeg;
        };
    }
    // Builds the panel and picks entry 1 of the choice 10005, which is file mode. SetPaths and the
    // file buttons are used after this.
    void FileMode() {
        Build();
        Select(10005, 1);
    }
    // The cast is not checked, so the id must be that of a file panel: 10020 for the input, 10036
    // for the output.
    CKvFilePanel* FilePanel(int id) const { return static_cast<CKvFilePanel*>(Control(id)); }
    void SetPaths(const std::string& in, const std::string& out) {
        FilePanel(10020)->SetPath(wxString::FromUTF8(in));
        FilePanel(10036)->SetPath(wxString::FromUTF8(out));
    }
    // Reads the file named for today, looked up anew at each call.
    std::string Protocol() const {
        return ReadBytes(TodaysProtocolFile().GetFullPath().ToStdString());
    }

    std::string dir, input, output;
};

}  // namespace

TEST_F(FilePanelTest, EmptyPathsAreRefused) {
    FileMode();
    SetPaths("", output);
    // Text 400 complains about the input path and 401 about the output path. Running (10041)
    // checks both, while the display buttons 10044 and 10047 each check their own.
    wxTEST_DIALOG(Press(10041), ExpectMessage(VeskarText(400)));
    SetPaths(input, "");
    wxTEST_DIALOG(Press(10041), ExpectMessage(VeskarText(401)));
    wxTEST_DIALOG(Press(10047), ExpectMessage(VeskarText(401)));
    SetPaths("", "");
    wxTEST_DIALOG(Press(10044), ExpectMessage(VeskarText(400)));
    // A refused run must not leave an empty output file behind.
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(FilePanelTest, RunWritesPointsAndTheProtocolBlock) {
    FileMode();
    EXPECT_EQ(FilePanel(10020)->GetWildcard(), VeskarText(426) + "|" + VeskarText(422));
    EXPECT_EQ(FilePanel(10036)->GetWildcard(), VeskarText(425) + "|" + VeskarText(422));
    SetPaths(input, output);
    wxTEST_DIALOG(Press(10041), ExpectMessage(VeskarText(411)));
    // One transformation for each point, none for the comment line.
    EXPECT_EQ(fake->ex2Count, 2);
    const std::string written = ReadBytes(output);
    EXPECT_NE(written.find("P1"), std::string::npos);
    EXPECT_NE(written.find("P2"), std::string::npos);
    const std::string protocol = Protocol();
    EXPECT_NE(protocol.find("Eingabesystem: \"DHDN/Projektion/GK/Niedersachsen Aller\""),
              std::string::npos)
        << protocol;
    EXPECT_NE(protocol.find("Ausgabesystem: \"ETRS89/Projektion/UTM\""), std::string::npos);
    // The run has written a protocol, so the button that shows it can be used.
    EXPECT_TRUE(Control(10040)->IsEnabled());
    Screenshot("panel_file.png");
}

TEST_F(FilePanelTest, LargeFilesAskFirst) {
    Build();
    const std::string small = dir + "/small", large = dir + "/large";
    WriteBytes(small, "");
    WriteBytes(large, "");
    // The question starts at 513024 bytes, which is 501 times 1024; one byte less passes without
    // it. Resizing gives the files their size without writing any content.
    std::filesystem::resize_file(small, 513023);
    std::filesystem::resize_file(large, 513024);
    // No dialog is expected here, and a missing file is no reason to ask either.
    EXPECT_TRUE(panel->ConfirmLargeFile(small));
    EXPECT_TRUE(panel->ConfirmLargeFile(dir + "/missing"));
    const wxString question = wxString::Format(
        wxString::FromUTF8(
            "Die Datei %s\nhat eine Groeße von %dKB.\n\nDie Darstellung von Dateien dieser "
            "Groeße wird nicht empfohlen.\nStattdessen sollten Sie einen herkoemmlichen Editor "
            "zur Anzeige verwenden.\n\nWollen Sie trotzdem fortfahren?"),
        large, 501);
    wxTEST_DIALOG(EXPECT_FALSE(panel->ConfirmLargeFile(large)), ExpectMessage(question, wxID_NO));
    wxTEST_DIALOG(EXPECT_TRUE(panel->ConfirmLargeFile(large)), ExpectMessage(question, wxID_YES));
}

TEST_F(FilePanelTest, ContentFrameShowsFilesAndHidesOnClose) {
    FileMode();
    const std::string other = dir + "/one.gkh";
    WriteBytes(other, "Q 3552000 5819000 43\n");
    // The frame is fetched before anything is shown; the same object has to serve for all files
    // and to outlive being closed.
    CFileContentFrame* frame = panel->GetContentFrame(0);
    SetPaths(input, output);
    Press(10044);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->GetTitle(), wxString::FromUTF8(input));
    ASSERT_NE(frame->GetGrid(), nullptr);
    EXPECT_EQ(frame->GetGrid()->GetNumberRows(), 2);
    EXPECT_EQ(frame->GetGrid()->GetColLabelValue(0), "PktNr.");
    EXPECT_EQ(frame->GetGrid()->GetColLabelValue(1), "Rechtswert [m]");
    EXPECT_EQ(frame->GetGrid()->GetCellValue(1, 0), "P2");
    EXPECT_FALSE(frame->GetGrid()->IsEditable());
    SetPaths(other, output);
    // The second file goes into the same frame: title and rows are replaced, so one row remains
    // and not three.
    Press(10044);
    EXPECT_EQ(frame->GetTitle(), wxString::FromUTF8(other));
    EXPECT_EQ(frame->GetGrid()->GetNumberRows(), 1);
    EXPECT_EQ(frame->GetGrid()->GetCellValue(0, 0), "Q");
    // Closing hides the frame. Idle processing would delete a destroyed one, so the pointer checks
    // after it show that it still lives and can be shown again.
    EXPECT_TRUE(frame->Close());
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(frame->IsShown());
    EXPECT_EQ(panel->GetContentFrame(0), frame);
    Press(10044);
    EXPECT_TRUE(frame->IsShown());
}

// A million points: after the large-file question the frame shows them all,
// its first and last rows as the file has them, with columns wide enough for
// the widest of them.
TEST_F(FilePanelTest, ContentFrameShowsAMillionPoints) {
    FileMode();
    constexpr int kPoints = 1000000;
    std::string content = "# a million points\n";
    // Room for 48 characters a line, so the text does not have to grow by copying while it is
    // built.
    content.reserve(kPoints * 48);
    char line[96];
    for (int i = 0; i < kPoints; ++i) {
        // The values follow from i, so any row can be checked without keeping a list. For the last
        // one, i = 999999, the easting is 3500000 + 99999 with .999 behind it, and the northing
        // 5800000 + 142857 with .993.
        std::snprintf(line, sizeof line, "P%d %d.%03d %d.%03d %d.%03d\n", i + 1, 3500000 + i / 10,
                      i % 1000, 5800000 + i / 7, (i * 7) % 1000, i % 200, (i * 3) % 1000);
        content += line;
    }
    // The widest easting sits in the middle of the file.
    const std::string big = "P500001 13500000.000 5871428.000 1.000\n";
    // The line end in front makes sure that the name is found at the start of a line; adding 1
    // steps over it, so the line before keeps its end.
    const size_t middle = content.find("\nP500001 ") + 1;
    content.replace(middle, content.find('\n', middle) + 1 - middle, big);
    WriteBytes(input, content);
    // The text is on disk now; its memory is given back before the panel loads the same data.
    content.clear();
    content.shrink_to_fit();
    SetPaths(input, output);
    const wxString question = wxString::Format(
        wxString::FromUTF8(
            "Die Datei %s\nhat eine Groeße von %dKB.\n\nDie Darstellung von Dateien dieser "
            "Groeße wird nicht empfohlen.\nStattdessen sollten Sie einen herkoemmlichen Editor "
            "zur Anzeige verwenden.\n\nWollen Sie trotzdem fortfahren?"),
        input, static_cast<int>(std::filesystem::file_size(input) / 1024));
    // The file is far above the limit, so the content comes up only after this Yes.
    wxTEST_DIALOG(Press(10044), ExpectMessage(question, wxID_YES));
    CFileContentFrame* frame = panel->GetContentFrame(0);
    EXPECT_TRUE(frame->IsShown());
    wxGrid* grid = frame->GetGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->GetNumberRows(), kPoints);
    ASSERT_EQ(grid->GetNumberCols(), 4);
    const struct {
        int row;
        const char* texts[4];
    } rows[] = {
        {0, {"P1", "3500000.0000", "5800000.0000", "0.0000"}},
        {500000, {"P500001", "13500000.0000", "5871428.0000", "1.0000"}},
        {kPoints - 1, {"P1000000", "3599999.9990", "5942857.9930", "199.9970"}},
    };
    for (const auto& r : rows)
        for (int col = 0; col < 4; ++col)
            EXPECT_EQ(grid->GetCellValue(r.row, col), r.texts[col]) << r.row << " " << col;
    EXPECT_EQ(grid->GetColLabelValue(1), "Rechtswert [m]");
    EXPECT_EQ(grid->GetRowLabelValue(kPoints - 1), "1000000");
    // The width is measured with the font the grid uses for its cells, and below with the one for
    // its labels; another font would give other widths. The widest easting is in neither the first
    // nor the last rows, so a width taken from those would be too small.
    wxClientDC dc(grid->GetGridWindow());
    dc.SetFont(grid->GetDefaultCellFont());
    EXPECT_GT(grid->GetColSize(1), dc.GetTextExtent("13500000.0000").GetWidth());
    dc.SetFont(grid->GetLabelFont());
    EXPECT_GT(grid->GetRowLabelSize(), dc.GetTextExtent("1000000").GetWidth());
    // Drawn: the rows the grid paints are parsed when it asks for them.
    grid->MakeCellVisible(kPoints - 1, 0);
    // Paints at once instead of waiting for the event loop, so the cells at the end are really
    // asked for.
    grid->Update();
    EXPECT_EQ(grid->GetCellValue(kPoints - 2, 0), "P999999");
}

TEST_F(FilePanelTest, ContentFrameTakesTheProgramIcon) {
    wxFrame* program = new wxFrame(nullptr, wxID_ANY, "program");
    wxBitmap picture(16, 16);
    wxIcon icon;
    icon.CopyFromBitmap(picture);
    program->SetIcon(icon);
    // The panel stands between the two frames: the icon has to be found through the window that
    // holds the parent, not on the parent itself.
    wxPanel* holder = new wxPanel(program);
    CFileContentFrame* content = new CFileContentFrame(holder, "");
    EXPECT_EQ(content->GetIcons().GetIconCount(), 1u);
    EXPECT_EQ(content->GetIcons().GetIconByIndex(0).GetWidth(), 16);
    content->Destroy();
    program->Destroy();
}

TEST_F(FilePanelTest, BrowsingMakesTheFileFolderTheWorkingDirectory) {
    FileMode();
    // The working directory belongs to the whole process and is put back at the end, so later
    // tests are not affected.
    const wxString before = wxGetCwd();
    wxTEST_DIALOG(PressButton(Control(10043)), wxExpectModal<wxFileDialog>(input));
    wxString path;
    FilePanel(10020)->GetPath(path);
    EXPECT_EQ(path, wxString::FromUTF8(input));
    // Both sides are resolved first, because the temporary folder may be reached through a
    // symbolic link.
    EXPECT_EQ(std::filesystem::canonical(wxGetCwd().ToStdString()),
              std::filesystem::canonical(dir));
    // Cancelling must leave the output path as it was, which is empty.
    wxTEST_DIALOG(PressButton(Control(10046)), wxExpectModal<wxFileDialog>(output, wxID_CANCEL));
    FilePanel(10036)->GetPath(path);
    EXPECT_EQ(path, "");
    wxSetWorkingDirectory(before);
}

TEST_F(FilePanelTest, ProtocolDialogLoadsAndEmptiesTodaysFile) {
    const wxFileName protocol = TodaysProtocolFile();
    {
        CVeskarDisplayFile dialog(nullptr, "log");
        // Creating the dialog object is enough to create the protocol folder; the file itself does
        // not exist yet, which LoadLogFile reports with 1.
        EXPECT_TRUE(protocol.DirExists());
        dialog.CreateControls();
        EXPECT_FALSE(dialog.LogFileExists());
        EXPECT_EQ(dialog.LoadLogFile(), 1);
        wxTEST_DIALOG(PressButton(dialog.FindWindow(10080)),
                      ExpectMessage("Es existiert noch keine Log-Datei"));
    }
    WriteBytes(protocol.GetFullPath().ToStdString(), "first\r\nsecond");
    CVeskarDisplayFile dialog(nullptr, "log");
    dialog.CreateControls();
    ASSERT_EQ(dialog.LoadLogFile(), 0);
    // The CR LF becomes a plain line end, and the last line gets one although the file has none.
    EXPECT_EQ(dialog.GetText()->GetValue(), "first\nsecond\n");
    PressButton(dialog.FindWindow(10080));
    // The button empties the file but keeps it, so its size can still be asked for.
    EXPECT_EQ(std::filesystem::file_size(protocol.GetFullPath().ToStdString()), 0u);
    EXPECT_EQ(dialog.GetText()->GetValue(), "");
}

TEST_F(FilePanelTest, ProtocolButtonShowsTodaysFile) {
    FileMode();
    wxTEST_DIALOG(Press(10040), ExpectMessage("Es existiert noch keine Log-Datei."));
    WriteBytes(TodaysProtocolFile().GetFullPath().ToStdString(), "block\n");
    // With a protocol in place the same button opens the dialog, which is dismissed at once.
    wxTEST_DIALOG(Press(10040), wxExpectDismissableModal<CVeskarDisplayFile>(0));
}

// A right click as the user gives it, through the display: while the menu is
// up, exactly one menu is shown, and it is the program's (its open event
// came); then Escape closes it.
TEST_F(PanelTest, RightClickShowsOnlyTheProgramsMenu) {
    Build();
    Type(10019, "1", "2", "3");
    Press(10041);
    auto* list = static_cast<CTextCtrl*>(Control(10021));
    // The click needs a list that is on the screen and no popup left over from before, or the
    // counts below would include it.
    ASSERT_TRUE(WaitFor([&] { return list->IsShownOnScreen() && MappedPopups() == 0; }));
    bool opened = false;
    list->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
        opened = opened || event.GetMenu() == list->GetContextMenu();
        // Passes the event on, so watching it does not keep other handlers from seeing it.
        event.Skip();
    });
    // Runs inside the menu's own event loop as well as outside it.
    int mappedWithOurs = 0, mappedWithoutOurs = 0;
    wxUIActionSimulator user;
    wxTimer watch;
    watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        const int mapped = MappedPopups();
        if (mapped <= 0) return;
        (opened ? mappedWithOurs : mappedWithoutOurs) = mapped;
        // The open menu holds the test in its own loop, so the timer is what can close it.
        user.Char(WXK_ESCAPE);
    });
    watch.Start(200);
    user.MouseMove(list->ClientToScreen(wxPoint(list->GetClientSize().x / 2, 10)));
    // Held a moment, as a hand does: the native view's menu opens on the press.
    user.MouseDown(wxMOUSE_BTN_RIGHT);
    // The condition is never true, so this simply lets events run for the given time while the
    // button is down.
    WaitFor([] { return false; }, 1);
    user.MouseUp(wxMOUSE_BTN_RIGHT);
    EXPECT_TRUE(WaitFor([&] { return opened && MappedPopups() == 0; }))
        << "the program's menu did not open and close";
    watch.Stop();
    EXPECT_EQ(mappedWithOurs, 1);
    EXPECT_EQ(mappedWithoutOurs, 0) << "a menu not the program's was shown";
}

// The result lists' context menu.
TEST_F(PanelTest, SaveAsWritesTheClickedList) {
    Build();
    Type(10019, "1", "2", "3");
    // Each press adds a line with a running number to the list; these lines are the content
    // expected in the saved file.
    for (int i = 0; i < 3; ++i) Press(10041);
    auto* list = static_cast<CTextCtrl*>(Control(10021));
    wxMenu* menu = list->ContextMenu();
    EXPECT_EQ(menu->FindItemByPosition(0)->GetId(), wxID_COPY);
    EXPECT_EQ(menu->FindItemByPosition(2)->GetId(), wxID_SAVE);
    EXPECT_EQ(menu->FindItemByPosition(2)->GetItemLabel(), "&Save As...");
    EXPECT_EQ(menu->FindItemByPosition(4)->GetId(), wxID_SELECTALL);

    const std::string path = MakeTempDir() + "/list.txt";
    wxCommandEvent save(wxEVT_MENU, wxID_SAVE);
    // The menu command opens no dialog yet. The request waits with the panel, so the dialog
    // appears when the panel's pending events run, inside the expectation below.
    list->ProcessWindowEvent(save);
    wxTEST_DIALOG(static_cast<wxEvtHandler*>(panel)->ProcessPendingEvents(),
                  wxExpectModal<wxFileDialog>(path));
    EXPECT_EQ(ReadBytes(path), "  1  1  2  3\n  2  1  2  3\n  3  1  2  3\n");

    auto* empty = static_cast<CTextCtrl*>(Control(10037));
    empty->Clear();
    // Saving is offered according to the list's own content: disabled for the emptied one, enabled
    // for the one with three lines.
    for (CTextCtrl* control : {empty, list}) {
        wxUpdateUIEvent update(wxID_SAVE);
        update.SetEventObject(control);
        control->ProcessWindowEvent(update);
        EXPECT_EQ(update.GetEnabled(), control == list);
    }
}
