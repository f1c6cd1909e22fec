// The Japan generator panel: its input checks, a whole run with the stand-in
// tools, a failing run, and a cancelled one.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include <chrono>
#include <filesystem>

#include "generator_fixture.h"
#include "patch_modul.h"
#include "platform/child_process.h"
#include "text_table.h"

namespace fs = std::filesystem;

namespace {

// The contents of the input fields as typed. The numbers are strings too, so that cases such as
// "+5", "0x3f" or an empty day can be expressed.
struct JapanInputs {
    std::string jgd, week, month, day, year, output, comment, id;
};

// The frame is declared before the panel because the panel is created on it. CreateControls runs
// in the constructor, since Field finds the input fields by their ids and needs them to exist.
class JapanPanel {
  public:
    JapanPanel() : panel(new CKvPatchModul(frame.frame, 10077)) { panel->CreateControls(); }

    // Writes all eight fields, so a panel used for several cases keeps nothing from the one
    // before.
    void Set(const JapanInputs& in) {
        Field(ID_JGD_FILE, in.jgd);
        Field(ID_WEEK_FILE, in.week);
        Field(ID_WEEK_MONTH, in.month);
        Field(ID_WEEK_DAY, in.day);
        Field(ID_WEEK_YEAR, in.year);
        Field(ID_OUTPUT_PATH, in.output);
        Field(ID_COMMENT, in.comment);
        Field(ID_PATCH_ID, in.id);
    }
    void Start() {
        wxCommandEvent press(wxEVT_BUTTON, ID_JAPAN_START);
        panel->OnStart(press);
    }

    TestFrame frame;
    CKvPatchModul* panel;

  private:
    void Field(int id, const std::string& text) {
        wxStaticCast(panel->FindWindow(id), wxTextCtrl)->SetValue(wxString::FromUTF8(text));
    }
};

// Two small coordinate files and an output directory in `dir`.
JapanInputs Inputs(const std::string& dir, const std::string& output) {
    // The first file has one point below a comment line and the second has two points, which gives
    // the "points 1 2" expected in the patch. The directory `dir` must already exist; only
    // `output` is created here.
    WriteBytes(dir + "/jgd.xyz", "# JGD2000\nP1 -3957000.1 3310000.2 3737000.3\n");
    WriteBytes(dir + "/week.xyz", "P1 -3957000.2 3310000.1 3737000.4\nP2 1 2 3\n");
    fs::create_directories(output);
    return {dir + "/jgd.xyz", dir + "/week.xyz", "05", "13", "2025", output, "first patch", "7"};
}

// The id is not padded here: 7 gives JGD2000_7, while the patch file is called Patch_07.bin. The
// path depends on the id alone, so a second run with the same id meets the directory of the first.
std::string WorkDir(const GeneratorEnv& env, int id) {
    return env.UserDir() + "/components/veskar/exec/generator_japan/JGD2000_" + std::to_string(id);
}

// The width in pixels of the area in which a single-line text control on GTK
// draws its text (inside its padding and frame), asked of the toolkit that
// the program has loaded; 0 when that toolkit has no such call.
int TextAreaWidth(wxTextCtrl* field) {
    // Laid out as four ints like the toolkit's own rectangle, because the call writes into it
    // through a plain pointer.
    struct Rectangle {
        int x, y, width, height;
    } area{};
    using TextArea = void (*)(void*, Rectangle*);
    // Looks the function up among the libraries already loaded, so the test needs neither the GTK
    // headers nor a link against GTK.
    auto textArea = reinterpret_cast<TextArea>(dlsym(RTLD_DEFAULT, "gtk_entry_get_text_area"));
    if (!textArea) return 0;
    // For a single-line wxTextCtrl the handle is the GtkEntry that the call expects; a multi-line
    // control has another widget behind it.
    textArea(field->GetHandle(), &area);
    return area.width;
}

}  // namespace

TEST(GeneratorJapan, MonthAndDayFieldsShowTwoDigits) {
    GeneratorEnv env;
    JapanPanel japan;
    japan.frame.frame->Fit();
    for (int id : {ID_WEEK_MONTH, ID_WEEK_DAY}) {
        SCOPED_TRACE(id);
        auto* field = wxStaticCast(japan.panel->FindWindow(id), wxTextCtrl);
        field->SetValue("30");
        const int digits = field->GetTextExtent("30").GetWidth();
        int width = 0;
        // The toolkit gives the field its final size only while events are handled, so the width
        // is asked repeatedly. The lambda stores it in `width`, so that a failure prints the last
        // width measured.
        EXPECT_TRUE(WaitFor([&] { return (width = TextAreaWidth(field)) >= digits; }, 5))
            << "text area " << width << " px for " << digits << " px of digits";
    }
}

// CheckInputs returns true when it refuses. The refused cases start from good inputs and spoil one
// thing, so the message tells which check stopped them.
TEST(GeneratorJapan, CheckInputsRefusesInOrder) {
    GeneratorEnv env;
    const std::string dir = MakeTempDir();
    const JapanInputs good = Inputs(dir, dir + "/out");
    struct Case {
        const char* what;
        JapanInputs in;
        int message;  // 0: accepted
        const char* patchName;
    };
    // Copies the good inputs before changing them, so the cases do not influence one another.
    auto with = [&](auto change) {
        JapanInputs in = good;
        change(in);
        return in;
    };
    // The date is checked as a whole: February 30 is refused, 29 February 2024 is accepted. The ID
    // is read like a C number and must lie between 0 and 63: "0x3f" is 63, "010" is octal and
    // gives 8, and "10" stays 10. The file name has at least two digits.
    const Case cases[] = {
        {"accepted", good, 0, "Patch_07.bin"},
        {"no JGD file", with([](JapanInputs& i) { i.jgd += ".none"; }), 500, ""},
        {"no 2-week file", with([](JapanInputs& i) { i.week = ""; }), 501, ""},
        {"month 13", with([](JapanInputs& i) { i.month = "13"; }), 502, ""},
        {"no day", with([](JapanInputs& i) { i.day = ""; }), 502, ""},
        {"February 30", with([](JapanInputs& i) { i.month = "2", i.day = "30"; }), 502, ""},
        {"leap day", with([](JapanInputs& i) { i.month = "2", i.day = "29", i.year = "2024"; }), 0,
         "Patch_07.bin"},
        {"signed month", with([](JapanInputs& i) { i.month = "+5"; }), 502, ""},
        {"empty ID", with([](JapanInputs& i) { i.id = ""; }), 503, ""},
        {"ID -1", with([](JapanInputs& i) { i.id = "-1"; }), 503, ""},
        {"ID 64", with([](JapanInputs& i) { i.id = "64"; }), 503, ""},
        {"ID 7x", with([](JapanInputs& i) { i.id = "7x"; }), 503, ""},
        {"ID 0x3f", with([](JapanInputs& i) { i.id = "0x3f"; }), 0, "Patch_63.bin"},
        {"ID 010 octal", with([](JapanInputs& i) { i.id = "010"; }), 0, "Patch_08.bin"},
        {"ID 10", with([](JapanInputs& i) { i.id = "10"; }), 0, "Patch_10.bin"},
        {"ID 0", with([](JapanInputs& i) { i.id = "0"; }), 0, "Patch_00.bin"},
    };
    JapanPanel japan;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        japan.Set(c.in);
        if (c.message == 0) {
            // There is no work directory for these ids yet, so no question about overwriting comes
            // up.
            EXPECT_FALSE(japan.panel->CheckInputs());
            EXPECT_EQ(japan.panel->GetPatchFile(), good.output + "/" + c.patchName);
        } else {
            wxTEST_DIALOG(EXPECT_TRUE(japan.panel->CheckInputs()),
                          ExpectMessage(VeskarText(c.message)));
        }
    }
}

TEST(GeneratorJapan, AsksBeforeOverwritingTheWorkDirectoryOfTheId) {
    GeneratorEnv env;
    const std::string dir = MakeTempDir();
    JapanPanel japan;
    japan.Set(Inputs(dir, dir + "/out"));
    // The directory alone is enough to bring up the question; it need not contain anything.
    fs::create_directories(WorkDir(env, 7));
    const wxString question = "Patch with ID 7 already exists!\nOverwrite?";
    // The answer No counts as a refusal and gives true, so the run does not start. Yes gives
    // false, as for a new id.
    wxTEST_DIALOG(EXPECT_TRUE(japan.panel->CheckInputs()), ExpectAnswer(question, wxID_NO));
    wxTEST_DIALOG(EXPECT_FALSE(japan.panel->CheckInputs()), ExpectAnswer(question, wxID_YES));
}

TEST(GeneratorJapan, RunWritesThePatchWithValuesAsTyped) {
    GeneratorEnv env;
    env.InstallTemplates("japan");
    // Blanks, command substitutions and quotes in every value that reaches
    // the batch files.
    const std::string dir = MakeTempDir() + "/in $(touch PWNED) dir";
    // Blanks, a command substitution and an apostrophe have to survive as plain text. Were one of
    // these values put into a batch file unquoted, the shell would run touch and leave a file
    // PWNED behind.
    const std::string output = dir + "/out `touch PWNED` it's";
    fs::create_directories(dir);
    JapanInputs in = Inputs(dir, output);
    in.comment = "x'; touch PWNED; echo '";
    JapanPanel japan;
    japan.Set(in);
    japan.Start();
    ASSERT_TRUE(WaitForChildren());

    const std::string work = WorkDir(env, 7);
    for (const char* name : {"mkraster.bat", "prepare.bat", "mkmodel.bat", "doall.bat", "Pol.cfg",
                             "dummy.dat", "log.txt", "jgd_points.txt", "week_points.txt"})
        EXPECT_TRUE(Exists(work + "/" + name)) << name;
    for (const char* name : {"mkraster.bat", "prepare.bat", "mkmodel.bat", "doall.bat"}) {
        const std::string check = "sh -n '" + work + "/" + name + "'";
        EXPECT_EQ(std::system(check.c_str()), 0) << name;
    }
    const wxString status = japan.frame.Status();
    // The process id is not known beforehand, so it is read from the status text, and the whole
    // text is then compared with it.
    EXPECT_EQ(status, wxString::Format("Process %ld finished successful!", PidInStatus(status)));
    EXPECT_NE(ReadBytes(work + "/log.txt").find("mkmodel: patch 7"), std::string::npos);
    const std::vector<std::string> patch = FileLines(output + "/Patch_07.bin");
    // The input files appear without their extension .xyz, and the comment stands there exactly as
    // typed, with its quotes.
    const std::vector<std::string> expected = {"patch 7", "comment " + in.comment,
                                               "jgd " + dir + "/jgd", "week " + dir + "/week",
                                               "points 1 2"};
    EXPECT_EQ(patch, expected);
    // touch gets a name without a path, so the file would appear in whatever directory the shell
    // was in. The test's own directory is therefore checked as well.
    for (const std::string& place : {work, dir, output, fs::current_path().string()})
        EXPECT_FALSE(Exists(place + "/PWNED")) << place;
    KeepForReview(work, "japan");
    KeepForReview(output, "japan_output");
}

TEST(GeneratorJapan, FailingRunShowsItsExitCode) {
    GeneratorEnv env;
    const std::string templates = env.InstallTemplates("japan");
    // mkmodel.bat is the last command in doall.bat, so its exit code becomes that of the whole run
    // and reaches the status text.
    WriteBytes(templates + "/mkmodel.temp.bat", "exit 3\n");
    const std::string dir = MakeTempDir();
    JapanPanel japan;
    japan.Set(Inputs(dir, dir + "/out"));
    japan.Start();
    ASSERT_TRUE(WaitForChildren());
    const wxString status = japan.frame.Status();
    EXPECT_EQ(status, wxString::Format("Process %ld failed with ExitCode 3", PidInStatus(status)));
}

TEST(GeneratorJapan, MissingTemplatesAreReportedBeforeAnyRun) {
    GeneratorEnv env;
    const std::string dir = MakeTempDir();
    JapanPanel japan;
    japan.Set(Inputs(dir, dir + "/out"));
    // No templates were installed, so the batch files cannot be made and the message must come
    // before a process is started.
    wxTEST_DIALOG(japan.Start(), ExpectMessage(VeskarText(511)));
    EXPECT_EQ(platform::ChildProcess::LiveCount(), 0);
}

TEST(GeneratorJapan, ConfirmedCancelEndsTheWholeRun) {
    GeneratorEnv env;
    const std::string templates = env.InstallTemplates("japan");
    // One sleep runs in the background and one in the foreground. Ending only the shell would
    // leave them running, so the test shows whether the whole process group is ended.
    WriteBytes(templates + "/mkraster.temp.bat", "sleep 30 &\nsleep 30\n");
    const std::string dir = MakeTempDir();
    JapanPanel japan;
    japan.Set(Inputs(dir, dir + "/out"));
    const wxString question = VeskarText(520);
    const auto started = std::chrono::steady_clock::now();
    {
        // Must exist before Start, because both questions have to come up while Start is still
        // running.
        CancelClicker clicker(1000, 2);
        // The first cancel is answered No and the run goes on; the second Yes.
        wxTEST_DIALOG(japan.Start(), ExpectAnswer(question, wxID_NO),
                      ExpectAnswer(question, wxID_YES));
        EXPECT_EQ(clicker.Clicks(), 2);
    }
    // Well below the 30 seconds of the sleeps, so the run was really ended and did not just
    // finish.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
    const wxString status = japan.frame.Status();
    const long pid = PidInStatus(status);
    EXPECT_EQ(status, wxString::Format("Process %ld terminated", pid));
    ASSERT_TRUE(WaitForChildren());
    bool alive = true;
    // The processes can take a moment to disappear after the signal, so the group is asked up to
    // 100 times, 50 ms apart, which is about five seconds.
    for (int i = 0; i < 100 && alive; ++i, wxMilliSleep(50)) alive = GroupAlive(pid);
    EXPECT_FALSE(alive);
}
