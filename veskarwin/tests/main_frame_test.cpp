/*
 * Runs the main frame through start, menu commands and close, and checks the outcome in the
 * settings record, the visible module and the language texts. Most tests store settings or write
 * language files first, then build the frame, since those are read during the build. What a close
 * leaves behind is read back from the stored settings. Message boxes are answered by expectations
 * wrapped around the call that opens them, and a fake service supplies failures and version
 * numbers.
 */
#include <wx/app.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include <cstdlib>
#include <memory>

#include "frame_support.h"
#include "main_layout.h"
#include "patch_modul.h"
#include "text_table.h"
#include "transform_modul.h"

namespace {

// UTF-16 little endian with its mark.
std::string Utf16(const wxString& text) {
    std::string bytes = "\xFF\xFE";
    for (wxUniChar c : text) {
        // One 16-bit unit per character, low byte first, so the text must stay within U+FFFF: ß
        // (U+00DF) becomes DF 00.
        const unsigned value = c.GetValue();
        bytes += static_cast<char>(value & 0xFF);
        bytes += static_cast<char>(value >> 8);
    }
    return bytes;
}

}  // namespace

TEST_F(FrameTest, FirstStartShowsTheTransformationInGerman) {
    ASSERT_TRUE(Build());
    const SSettings& s = *frame->GetSettings();
    EXPECT_EQ(frame->GetCurrentModule(), 0);
    EXPECT_EQ(s[SSettings::m_nModule], 0);
    EXPECT_EQ(s[SSettings::m_nLanguage], 1);
    EXPECT_EQ(s[SSettings::m_nOutFrame], 0);
    EXPECT_TRUE(frame->TransformModul()->IsShown());
    EXPECT_FALSE(frame->JapanModul()->IsShown());
    EXPECT_EQ(frame->GetLanguageFile().GetFullPath(), LanguageDir() + "/german.lng");
    EXPECT_EQ(frame->GetMenuBar()->GetMenuLabel(0), "&Datei");
    EXPECT_EQ(frame->GetMenuBar()->GetMenuLabel(1), "&Hilfe");
    EXPECT_EQ(frame->GetTitle(), wxString::FromUTF8("Tarvo® / OSTAV VESKAR_NI / Pirel-Mode "));
    // The frame never asks for its tool bar.
    EXPECT_EQ(frame->GetToolBar(), nullptr);
}

TEST_F(FrameTest, StoredInputFrameAndOutputFrameAreResetOnEveryStart) {
    // Both values differ from what the start must leave, so a record that was merely loaded would
    // fail.
    StoreSettings({{SSettings::m_nInFrame, 0}, {SSettings::m_nOutFrame, 1}});
    ASSERT_TRUE(Build());
    // Field 1 became the Land system (2) before the panel took the record.
    EXPECT_EQ((*frame->GetSettings())[SSettings::m_nInFrame], 2);
    EXPECT_EQ((*frame->GetSettings())[SSettings::m_nOutFrame], 0);
}

TEST_F(FrameTest, StoredModuleChoosesPanelLanguageAndSizeFields) {
    // Stored modules 2 and 7 fall back to module 0, which runs in German whatever language was
    // stored. Module 1 turns a stored 1 into 2 but keeps a stored 3.
    struct Case {
        int stored;
        int storedLanguage;
        int module;
        int language;
        int widthField;  // where the size goes at close
    } cases[] = {
        {0, 0, 0, 1, SSettings::m_nTransformWidth}, {1, 1, 1, 2, SSettings::m_nPatchWidth},
        {1, 3, 1, 3, SSettings::m_nPatchWidth},     {2, 2, 0, 1, SSettings::m_nTransformWidth},
        {7, 1, 0, 1, SSettings::m_nTransformWidth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored module " << c.stored);
        StoreSettings({{SSettings::m_nModule, c.stored},
                       {SSettings::m_nLanguage, c.storedLanguage},
                       {SSettings::m_nTransformWidth, 1010},
                       {SSettings::m_nPatchWidth, 1020}});
        ASSERT_TRUE(Build());
        EXPECT_EQ(frame->GetCurrentModule(), c.module);
        EXPECT_EQ((*frame->GetSettings())[SSettings::m_nLanguage], c.language);
        EXPECT_EQ(frame->JapanModul()->IsShown(), c.module == 1);
        EXPECT_EQ(frame->TransformModul()->IsShown(), c.module == 0);
        frame->SetSize(1111, 777);
        frame->Move(10, 20);
        // The size is read back instead of taken as 1111 x 777, because the window system or a
        // minimum size may alter the request.
        const wxSize size = frame->GetSize();
        // Closing writes the settings and ends this round's frame, before the next round stores
        // its own record and builds again.
        CloseFrame();
        const SSettings stored = StoredSettings();
        EXPECT_EQ(stored[c.widthField], size.GetWidth());
        // Relies on each height field directly following its width field in the settings.
        EXPECT_EQ(stored[c.widthField + 1], size.GetHeight());
        EXPECT_EQ(stored[SSettings::m_nModule], c.module);
    }
}

// One negative coordinate is enough: x is -40 while y stays at 30. The sizes of both modules go
// back to the start values, including the one not shown.
TEST_F(FrameTest, NegativePositionAtCloseGivesTheStartGeometry) {
    ASSERT_TRUE(Build());
    frame->Move(-40, 30);
    // Some window systems move the frame back on screen, and then the case cannot be produced.
    if (frame->GetPosition().x >= 0) GTEST_SKIP() << "display refuses negative positions";
    CloseFrame();
    const SSettings s = StoredSettings();
    EXPECT_EQ(s[SSettings::m_nTransformWidth], 804);
    EXPECT_EQ(s[SSettings::m_nTransformHeight], 652);
    EXPECT_EQ(s[SSettings::m_nPatchWidth], 804);
    EXPECT_EQ(s[SSettings::m_nPatchHeight], 652);
    EXPECT_EQ(s[SSettings::m_nFrameX], 0);
    EXPECT_EQ(s[SSettings::m_nFrameY], 0);
}

TEST_F(FrameTest, SwitchingFromTheJapanGeneratorStoresItsSize) {
    StoreSettings({{SSettings::m_nModule, 1},
                   {SSettings::m_nTransformWidth, 1000},
                   {SSettings::m_nTransformHeight, 800}});
    ASSERT_TRUE(Build());
    frame->SetSize(900, 700);
    const wxSize size = frame->GetSize();
    // The switch has two halves: the current size goes to the fields of the module being left,
    // then the frame takes the stored size of the module it enters.
    Command(ID_TOOL_TRANSFORMATION);
    const SSettings& s = *frame->GetSettings();
    EXPECT_EQ(s[SSettings::m_nPatchWidth], size.GetWidth());
    EXPECT_EQ(s[SSettings::m_nPatchHeight], size.GetHeight());
    EXPECT_EQ(frame->GetCurrentModule(), 0);
    EXPECT_EQ(s[SSettings::m_nLanguage], 1);
    // A minimum width above the stored 1000 wins.
    EXPECT_EQ(frame->GetSize().GetWidth(), std::max(1000, frame->GetMinSize().GetWidth()));
}

// The commands are sent by id, and each step starts from the state the last one left.
// ID_MENU_FILE, for example, has to leave module 1 as well as set the mode.
TEST_F(FrameTest, HandlersWithoutControlsAnswerTheirEvents) {
    ASSERT_TRUE(Build());
    Command(ID_MENU_GENERATOR_JAPAN);
    EXPECT_EQ(frame->GetCurrentModule(), 1);
    EXPECT_EQ((*frame->GetSettings())[SSettings::m_nLanguage], 2);
    Command(ID_MENU_FILE);
    EXPECT_EQ(frame->GetCurrentModule(), 0);
    EXPECT_EQ((*frame->GetSettings())[SSettings::m_nMode], 1);
    Command(ID_MENU_SINGLE_POINT);
    EXPECT_EQ((*frame->GetSettings())[SSettings::m_nMode], 0);
    Command(ID_TOOL_GENERATOR_JAPAN);
    EXPECT_EQ(frame->GetCurrentModule(), 1);
    Command(ID_MENU_JAPANESE);
    EXPECT_EQ((*frame->GetSettings())[SSettings::m_nLanguage], 3);
    EXPECT_EQ(frame->GetLanguageFile().GetFullName(), "japanese.lng");
    Command(ID_MENU_ENGLISH);
    EXPECT_EQ(frame->GetLanguageFile().GetFullName(), "english.lng");
    Command(ID_MENU_GERMAN);
    EXPECT_EQ(frame->GetLanguageFile().GetFullName(), "german.lng");
}

TEST_F(FrameTest, LanguageFilesOverlayTheTableAndRelabelTheMenus) {
    // A line holds r, the text number and the text, separated by tabs. This file is plain bytes
    // and the German one UTF-16 with a mark, so both encodings are read.
    WriteBytes(LanguageDir() + "/english.lng", "r\t500\tJGD file missing\nr\t300\t&File\n");
    WriteBytes(LanguageDir() + "/german.lng",
               Utf16(wxString::FromUTF8("r\t304\tSchließen (neu)\nr\t300\t&Datei\n")));
    // Module 1 starts in English, so the English file is laid over the table first and the German
    // one later.
    StoreSettings({{SSettings::m_nModule, 1}});
    ASSERT_TRUE(Build());
    EXPECT_EQ(VeskarText(500), "JGD file missing");
    EXPECT_EQ(frame->GetMenuBar()->GetMenuLabel(0), "&File");
    Command(ID_MENU_GERMAN);
    // German has no 500: the English text stays.
    EXPECT_EQ(VeskarText(500), "JGD file missing");
    EXPECT_EQ(frame->GetMenuBar()->GetMenuLabel(0), "&Datei");
    wxMenuItem* close = frame->GetMenuBar()->FindItem(ID_MENU_CLOSE);
    // GetItemLabelText drops the mnemonic and the key, leaving only the text to compare.
    EXPECT_EQ(close->GetItemLabelText(), wxString::FromUTF8("Schließen (neu)"));
    // The relabelled item keeps its key.
    std::unique_ptr<wxAcceleratorEntry> accel(close->GetAccel());
    // A label that lost its key would give null, so this comes before the key code is read.
    ASSERT_NE(accel, nullptr);
    EXPECT_EQ(accel->GetKeyCode(), 'Q');
    // Neither file has 650, so the built-in text remains.
    EXPECT_EQ(VeskarText(650), "www.veskar.example");
}

TEST_F(FrameTest, MissingLanguageDirectoryIsReported) {
    // Both variables must go, as the root directory serves as the fallback for the user directory.
    unsetenv("TARVO_USER_DIR");
    unsetenv("TARVO_ROOT_DIR");
    // The frame's message, then the overview's (which looks for the same
    // variables).
    wxTEST_DIALOG(Build(), ExpectMessage("Cannot find environment variable"),
                  ExpectMessage("Cannot find environment variable"));
    // Without a directory the bare file name remains.
    EXPECT_EQ(frame->GetLanguageFile().GetFullPath(), "german.lng");
}

TEST_F(FrameTest, LanguageDirectoryFallsBackToTheRootDirectory) {
    unsetenv("TARVO_USER_DIR");
    setenv("TARVO_ROOT_DIR", home.Path().c_str(), 1);
    ASSERT_TRUE(Build());
    EXPECT_EQ(frame->GetLanguageFile().GetFullPath(), home.Path() + "/veskar/lang/german.lng");
    // The environment belongs to the whole process, so the variable would carry over into later
    // tests.
    unsetenv("TARVO_ROOT_DIR");
}

TEST_F(FrameTest, FailingServiceGivesNoLayoutAndNoGenerators) {
    fake->initStatus = {4, 4};
    // Build returns false but still leaves a frame, which the lookups below search for module
    // panels. The status 4 comes back as the number in front of the message.
    wxTEST_DIALOG(EXPECT_FALSE(Build()), ExpectMessage("4: Returncode ist nicht definiert"));
    EXPECT_EQ(frame->FindWindow(ID_MODULE_TRANSFORM), nullptr);
    EXPECT_EQ(frame->FindWindow(ID_MODULE_JAPAN), nullptr);
    EXPECT_EQ(frame->FindWindow(ID_MODULE_GERMANY), nullptr);
}

TEST_F(FrameTest, DllInfoShowsTheTerrainLibraryVersion) {
    ASSERT_TRUE(Build());
    // Set after the build, so the test passes only if the version is asked for when the command
    // runs.
    fake->dgmVersion = 204;
    wxTEST_DIALOG(
        Command(ID_MENU_DLL_INFO),
        ExpectMessage("No Dlls loaded\nLoaded third party DLLs:\n     OSTAVDGM.dll (Vers. 204)"));
}

TEST_F(FrameTest, ToolBarHookOffersTwoTools) {
    ASSERT_TRUE(Build());
    // wxFrame::CreateToolBar calls the virtual OnCreateToolBar, which is how the frame's own bar
    // gets made here.
    wxToolBar* bar = frame->CreateToolBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetName(), "toolBar");
    // Separators count as tools too, so 2 also rules those out.
    EXPECT_EQ(bar->GetToolsCount(), 2u);
    EXPECT_NE(bar->FindById(ID_TOOL_TRANSFORMATION), nullptr);
    EXPECT_NE(bar->FindById(ID_TOOL_GENERATOR_JAPAN), nullptr);
    EXPECT_EQ(bar->FindById(ID_TOOL_PATCH_GENERATOR), nullptr);
    EXPECT_EQ(bar->GetToolShortHelp(ID_TOOL_GENERATOR_JAPAN), "Generator Japan");
}

TEST(ToolBitmaps, SizesAndMasks) {
    struct Case {
        int index;
        int side;
        bool mask;
    } cases[] = {{2, 30, true}, {3, 30, true}, {4, 29, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const wxBitmap bitmap = GetToolBitmap(c.index);
        ASSERT_TRUE(bitmap.IsOk());
        EXPECT_EQ(bitmap.GetWidth(), c.side);
        EXPECT_EQ(bitmap.GetHeight(), c.side);
        ASSERT_NE(bitmap.GetMask(), nullptr);
        const wxImage image = bitmap.ConvertToImage();
        // The corner must be masked out and the centre must not, which catches a mask that is
        // inverted or covers everything.
        EXPECT_TRUE(image.IsTransparent(0, 0));
        EXPECT_FALSE(image.IsTransparent(c.side / 2, c.side / 2));
    }
    EXPECT_TRUE(GetToolBitmap(0).IsOk());
    EXPECT_TRUE(GetToolBitmap(1).IsOk());
    // An index on either side of the range gives an invalid bitmap.
    EXPECT_FALSE(GetToolBitmap(5).IsOk());
    EXPECT_FALSE(GetToolBitmap(-1).IsOk());
}
