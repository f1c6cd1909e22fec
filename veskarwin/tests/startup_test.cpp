/*
 * Runs the program's start with different arguments and environments and checks what it leaves
 * behind: variables, windows, messages and the settings file. StartWith builds the argument list
 * as main would get it and returns the result of Run, which is false when the program should end.
 * The start changes the environment of the test process itself, so tests that get that far remove
 * TARVO_GLOBAL_DIR at their end.
 */
#include <wx/app.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "frame_support.h"
#include "main_layout.h"
#include "platform/install_root.h"
#include "veskar_start.h"

namespace {

// The root lies one level above the folder of the running program: /opt/x/bin/prog gives /opt/x.
// The link is resolved first, so the path has no symbolic links in it.
std::string ProgramRoot() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().string();
}

// The marker tells a variable that is not set from one that is set but empty.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "<unset>";
}

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Runs the start-up over the arguments; its result.
bool StartWith(CVeskarStart& start, std::vector<wxString> args) {
    args.insert(args.begin(), "veskarwin");
    std::vector<wxChar*> argv;
    // These pointers lead into the strings of args, so args must not change from here until Run
    // returns. The closing null pointer is not part of the count.
    for (wxString& arg : args) argv.push_back(const_cast<wxChar*>(arg.wc_str()));
    argv.push_back(nullptr);
    return start.Run(static_cast<int>(args.size()), argv.data());
}

}  // namespace

TEST_F(FrameTest, StartUpPublishesTheInstallationRoot) {
    const std::string root = ProgramRoot();
    std::string upper = root;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    struct Case {
        const char* previous;  // null: unset
        size_t warnings;
    } cases[] = {{nullptr, 0}, {upper.c_str(), 0}, {"/elsewhere", 1}};
    // The root written in capitals counts as the same place and gives no warning; a different
    // folder gives one. In all three cases the start replaces the old value.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.previous ? c.previous : "unset");
        if (c.previous)
            setenv("TARVO_GLOBAL_DIR", c.previous, 1);
        else
            unsetenv("TARVO_GLOBAL_DIR");
        // Set beforehand so that its absence afterwards shows that the start removes it.
        setenv("GEOID_PATH", "/geoids", 1);
        CVeskarStart start;
        testing::internal::CaptureStderr();
        // An unknown option ends the start after the environment step.
        EXPECT_FALSE(StartWith(start, {"-x"}));
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Count(err, platform::kInstallRootWarning), c.warnings);
        EXPECT_EQ(Env("TARVO_GLOBAL_DIR"), root);
        EXPECT_EQ(Env("TARVO_USER_DIR"), root);
        EXPECT_EQ(Env("GEOID_PATH"), "<unset>");
        EXPECT_EQ(start.Frame(), nullptr);
    }
    unsetenv("TARVO_GLOBAL_DIR");
}

TEST_F(FrameTest, SurplusParametersEndWithoutAWindow) {
    // Windows of earlier tests may still be in this list, so the number before the start is
    // compared, not zero.
    const size_t windows = wxTopLevelWindows.size();
    for (const char* arg : {"/selbsttest", "selbsttest", "-selbsttest=1"}) {
        SCOPED_TRACE(arg);
        CVeskarStart start;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(StartWith(start, {arg}));
        // Ends the capture; it has to be closed before the next round may open another.
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(wxTopLevelWindows.size(), windows);
    }
}

TEST_F(FrameTest, SelfTestSwitchAsksBeforeTheTest) {
    for (const char* arg : {"-selbsttest", "--selbsttest"}) {
        SCOPED_TRACE(arg);
        CVeskarStart start;
        // The answer No skips the test but not the program: the start still succeeds and the frame
        // stays.
        wxTEST_DIALOG(EXPECT_TRUE(StartWith(start, {arg})),
                      ExpectMessage("Soll der Selbsttest gestartet werden?", wxID_NO));
        ASSERT_NE(start.Frame(), nullptr);
        start.Frame()->Destroy();
        // Destroy merely marks the frame; idle processing deletes it before the next round starts.
        wxTheApp->ProcessIdle();
    }
    unsetenv("TARVO_GLOBAL_DIR");
}

TEST_F(FrameTest, StartShowsTheFrameAndCloseStoresTheSettings) {
    CVeskarStart start;
    ASSERT_TRUE(StartWith(start, {}));
    CVeskarFrame* shown = start.Frame();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->IsShown());
    EXPECT_EQ(shown->GetTitle(), wxString::FromUTF8("Tarvo® / OSTAV VESKAR_NI / Pirel-Mode "));
    ASSERT_NE(shown->GetStatusBar(), nullptr);
    EXPECT_EQ(shown->GetStatusBar()->GetFieldsCount(), 1);
    EXPECT_TRUE(shown->GetStatusBar()->HasFlag(wxST_SIZEGRIP));
    EXPECT_EQ(shown->GetMenuBar()->GetMenuCount(), 2u);
    EXPECT_EQ(shown->GetMenuBar()->FindItem(ID_MENU_INFO)->GetItemLabel(), "Info\tF1");
    // A forced close cannot be refused. The settings are written on this way, not at the start.
    shown->Close(true);
    wxTheApp->ProcessIdle();
    EXPECT_EQ(ReadBytes(SettingsFile()).size(), 72u);
    unsetenv("TARVO_GLOBAL_DIR");
}

TEST_F(FrameTest, UnreadableSettingsAreReportedAndKept) {
    StoreSettings({});
    // Cut in the middle of the fields, after a valid version number, so loading raises the
    // exception instead of falling back to the defaults.
    const std::string broken = ReadBytes(SettingsFile()).substr(0, 40);
    WriteBytes(SettingsFile(), broken);
    CVeskarStart start;
    const wxString expected =
        "Exception while reading settings (incompatible settings?)\n\n" + SettingsFile();
    const size_t windows = wxTopLevelWindows.size();
    wxTEST_DIALOG(EXPECT_FALSE(StartWith(start, {})), ExpectMessage(expected));
    wxTheApp->ProcessIdle();
    EXPECT_EQ(wxTopLevelWindows.size(), windows);
    // The damaged file must survive the failed start byte for byte; saving defaults over it would
    // lose the user's data.
    EXPECT_EQ(ReadBytes(SettingsFile()), broken);
    unsetenv("TARVO_GLOBAL_DIR");
}
