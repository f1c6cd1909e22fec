/*
 * Checks the about box and its links, from the composed texts and closing keys to the program that
 * a click starts. The frame tests open the box by command or by a real F1 key, while InfoBoxTest
 * builds it alone and feeds it events directly. LinkTest sets up a home with its own desktop
 * entries and reads back what the registered program wrote. Closing a box only schedules its
 * destruction, so the tests run idle processing to have it deleted and must drop their pointer by
 * then.
 */
#include "info_box.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/mimetype.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <filesystem>

#include "frame_support.h"
#include "main_layout.h"

namespace {

// The about box of the frame (the newest top-level window of its kind).
CKvInfoBox* FindInfoBox() {
    // The loop does not stop at the first match: windows join the list as they are created, so the
    // last match is the newest box. One that is already being deleted is passed over although it
    // is still listed.
    CKvInfoBox* found = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* box = dynamic_cast<CKvInfoBox*>(window); box && !box->IsBeingDeleted())
            found = box;
    return found;
}

wxString Label(wxWindow* box, int id) {
    return box->FindWindow(id)->GetLabel();
}

// Calls the handler directly, so neither keyboard focus nor a visible window is needed, unlike the
// simulated keys of the F1 test.
void Key(CKvInfoBox* box, int code) {
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = code;
    box->OnChar(event);
}

class InfoBoxTest : public testing::Test {
  protected:
    void TearDown() override {
        // A box closed by the test is already scheduled, so it is not destroyed a second time.
        // ProcessIdle then deletes whatever is pending before the next test starts.
        if (box && !wxTheApp->IsScheduledForDestruction(box)) box->Destroy();
        wxTheApp->ProcessIdle();
    }
    // Tests set this back to null once the box has been closed, since TearDown would otherwise
    // work with a pointer to a window that may be gone.
    CKvInfoBox* box = nullptr;
};

// A home whose desktop entries send web pages and mail to the recording
// stand-in (the web entry with a "file://" that the link removes); the
// system's own entries stay visible, so the user's must win.
class LinkTest : public testing::Test {
  protected:
    // The home member already exists here, so HOME points at the new directory. The entries have
    // to be on disk before the MIME manager is initialised again, because that is when it reads
    // them.
    void SetUp() override {
        const std::string apps = home.Path() + "/.local/share/applications";
        std::filesystem::create_directories(apps);
        WriteBytes(apps + "/recorder-web.desktop",
                   std::string("[Desktop Entry]\nType=Application\nName=Web\nExec=") +
                       OPEN_RECORDER + " file://%u\nMimeType=text/html;\n");
        WriteBytes(apps + "/recorder-mail.desktop",
                   std::string("[Desktop Entry]\nType=Application\nName=Mail\nExec=") +
                       OPEN_RECORDER + " mail %u\nMimeType=message/rfc822;\n");
        WriteBytes(apps + "/defaults.list",
                   "[Default Applications]\ntext/html=recorder-web.desktop\n"
                   "message/rfc822=recorder-mail.desktop\n");
        // When set, this variable takes the place of ~/.local/share, and the entries written above
        // would not be found.
        unsetenv("XDG_DATA_HOME");
        wxTheMimeTypesManager->ClearData();
        wxTheMimeTypesManager->Initialize();
        parent = new wxFrame(nullptr, wxID_ANY, "links");
        link = new CLinkToTarvo(parent, wxID_ANY, "www.veskar.example");
    }
    void TearDown() override {
        parent->Destroy();
        wxTheApp->ProcessIdle();
        // Drops the entries read from this test's home, which is removed together with the
        // fixture.
        wxTheMimeTypesManager->ClearData();
    }
    // What the stand-in recorded, waiting up to five seconds for it.
    std::string Opened() {
        const std::string file = home.Path() + "/opened.txt";
        // 500 rounds of 10 ms make the five seconds. If the file does not appear, ReadBytes gives
        // an empty string and the comparison in the test fails.
        for (int i = 0; i < 500 && !std::filesystem::exists(file); ++i) {
            wxMilliSleep(10);
            wxTheApp->Yield(true);
        }
        wxMilliSleep(50);
        return ReadBytes(file);
    }
    ScopedHome home;
    wxFrame* parent = nullptr;
    CLinkToTarvo* link = nullptr;
};

}  // namespace

TEST_F(FrameTest, InfoComposesTheAboutBox) {
    ASSERT_TRUE(Build());
    Command(ID_MENU_INFO);
    CKvInfoBox* box = FindInfoBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetTitle(), wxString::FromUTF8("Tarvo® / OSTAV VESKAR_NI"));
    EXPECT_EQ(box->GetName(), "kverrorframe");
    const wxString main = Label(box, ID_INFO_MAIN_TEXT);
    EXPECT_TRUE(main.StartsWith(wxString::FromUTF8(
        "Tarvo® / OSTAV VESKAR_NI\nPirel mode activated\nProgramm zur Koordinatentransformation\n\n"
        "Koordinatentransformation für Deutschland\n")))
        << main;
    // Start and end are compared separately, so the text between them is left open; the same goes
    // for the compile time in the version text.
    EXPECT_TRUE(
        main.EndsWith("Nur für die Verwendung mit amtlichen Daten\nexcept wxWidgets parts\n"));
    const wxString version = Label(box, ID_INFO_VERSION_TEXT);
    EXPECT_TRUE(version.StartsWith("\nRevision: 1.5.0\ncompiled: ")) << version;
    EXPECT_TRUE(
        version.EndsWith(wxString::Format("\nUnicode compiled\nThis program uses "
                                          "wxWidgets\nwxWidgets version: %d.%d.%d\nUnicode "
                                          "compiled",
                                          wxMAJOR_VERSION, wxMINOR_VERSION, wxRELEASE_NUMBER)))
        << version;
    EXPECT_EQ(box->AgencyLink()->GetLabel(), "www.geobasis.example/veskar");
    EXPECT_EQ(box->AgencyLink()->GetAddress(), "http://www.geobasis.example/veskar");
    EXPECT_EQ(box->MakerLink()->GetAddress(), "http://www.veskar.example");
    EXPECT_TRUE(box->HasFlag(wxSTAY_ON_TOP));
    EXPECT_TRUE(box->HasFlag(wxFRAME_NO_TASKBAR));
    // The box is a local here, outside the care of InfoBoxTest, so the test removes it itself.
    box->Destroy();
}

// The keys as a user types them: real key events of the display, which reach
// whichever window holds the keyboard focus (with a window manager too, see
// the ctest entry that runs this test under one).
TEST_F(FrameTest, F1OpensTheAboutBoxWithTheFocusEscapeAndReturnCloseIt) {
    ASSERT_TRUE(Build());
    frame->Show();
    wxUIActionSimulator keys;
    for (int key : {WXK_ESCAPE, WXK_RETURN}) {
        SCOPED_TRACE(key);
        frame->Raise();
        // A simulated key goes to whichever window has the focus, so F1 sent before the frame is
        // active would be lost or land elsewhere.
        ASSERT_TRUE(WaitFor([&] { return frame->IsActive(); })) << "the frame has no focus";
        keys.Char(WXK_F1);
        CKvInfoBox* box = nullptr;
        // The lambda stores the box it finds, so the failure text can tell a box without focus
        // from no box at all.
        ASSERT_TRUE(WaitFor([&] { return (box = FindInfoBox()) && box->IsActive(); }))
            << (box ? "the about box has no focus" : "no about box");
        keys.Char(key);
        EXPECT_TRUE(WaitFor([] { return FindInfoBox() == nullptr; })) << "the box stays open";
        // A box left open by a failed round is removed, so that the second round does not find it
        // in place of its own.
        if (FindInfoBox()) FindInfoBox()->Destroy();
    }
}

TEST_F(InfoBoxTest, WithoutTheAgencyLinkOnlyTheMakerLinkExists) {
    box = new CKvInfoBox(nullptr, "t", false);
    EXPECT_EQ(box->GetTitle(), "Produktinformation");
    EXPECT_EQ(box->AgencyLink(), nullptr);
    EXPECT_EQ(box->FindWindow(ID_INFO_AGENCY_LINK), nullptr);
    // With no agency link in the box, this call has to pass without effect; the maker link set
    // next must still work.
    box->SetAgencyLink("www.geobasis.example");
    box->SetMakerLink("www.veskar.example");
    EXPECT_EQ(box->MakerLink()->GetLabel(), "www.veskar.example");
    EXPECT_EQ(box->MakerLink()->GetForegroundColour(), wxColour("BLUE"));
    EXPECT_TRUE(box->MakerLink()->GetFont().GetUnderlined());
}

TEST_F(InfoBoxTest, EscapeAndReturnCloseOtherKeysAreSwallowed) {
    for (int key : {WXK_ESCAPE, WXK_RETURN}) {
        SCOPED_TRACE(key);
        box = new CKvInfoBox(nullptr, "t", true);
        box->Show();
        // Ordinary keys come first to show that they leave the box open, before the closing key is
        // tried on the same box.
        Key(box, 'a');
        Key(box, WXK_TAB);
        EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(box));
        Key(box, key);
        EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(box));
        // Deletes the scheduled box, so the pointer is cleared before the next round creates
        // another.
        wxTheApp->ProcessIdle();
        box = nullptr;
    }
}

TEST_F(InfoBoxTest, OkButtonCloses) {
    box = new CKvInfoBox(nullptr, "t", true);
    wxCommandEvent click(wxEVT_BUTTON, ID_INFO_OK);
    // The event goes to the button and, being a command event, travels up to the box if the button
    // does not handle it.
    box->FindWindow(ID_INFO_OK)->ProcessWindowEvent(click);
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(box));
    box = nullptr;
}

TEST_F(LinkTest, WebAddressOpensThroughTheRegisteredProgram) {
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    link->SetAddress("http://www.veskar.example");
    // Pressing the left button is enough to open the link; no release event is sent.
    link->ProcessWindowEvent(click);
    EXPECT_EQ(Opened(), "http://www.veskar.example\n");
    EXPECT_TRUE(link->IsVisited());
    EXPECT_EQ(link->GetForegroundColour(), wxColour("PURPLE"));
}

TEST_F(LinkTest, MailAddressAsksForTheMailProgram) {
    // The address reaches the mail program whole, with its "mailto:" prefix.
    link->OpenLink("mailto:info@veskar.example");
    EXPECT_EQ(Opened(), "mail mailto:info@veskar.example\n");
}

TEST_F(LinkTest, PlainNamesAreFilesOrMessages) {
    wxTEST_DIALOG(link->OpenLink(home.Path() + "/nothing-here"),
                  ExpectMessage("File does not exist or does not contain \"http://\"."));
    const std::string unknown = home.Path() + "/notes.zzqq";
    // The file must exist to get past the first message; its unknown extension then leads to the
    // second one.
    WriteBytes(unknown, "x");
    wxTEST_DIALOG(link->OpenLink(unknown),
                  ExpectMessage("Unknown file type.\n\nCould not open link"));
}
