// The plot dialog: the batch files of its buttons, what reaches the plotting
// tool, and what is left in the work directory.
#include <gtest/gtest.h>

#include <filesystem>

#include "generator_fixture.h"
#include "patch_control.h"
#include "patch_values.h"

namespace fs = std::filesystem;

namespace {

// The dialog in a work directory, with a "ravik" first on PATH that keeps a
// copy of the batch file that called it before it runs the stand-in.
class PlotDialog {
  public:
    // The wrapper directory goes in front of the old PATH rather than replacing it, since the
    // script itself still needs tools such as cp.
    PlotDialog() : work(MakeTempDir()), dialog(new CKvPatchControl(nullptr, "Kontrolle")) {
        const std::string wrapper = MakeTempDir();
        WriteBytes(wrapper + "/ravik",
                   "#!/bin/sh\nfor f in text*.bat; do cp \"$f\" seen.bat; done\n"
                   "[ -f trash ] && cp trash seen.trash\nexec " GENTOOLS_DIR "/ravik \"$@\"\n");
        fs::permissions(wrapper + "/ravik", fs::perms::owner_all);
        setenv("PATH", (wrapper + ":" + env_path).c_str(), 1);
        dialog->CreateControls();
        values[GV_BUNDESLAND] = "NI.xyz";
        values[GV_PLOT_FRMT_WIDTH] = "29.7";
        values[GV_PLOT_FRMT_HEIGHT] = "21.0";
        dialog->SetValues(values);
        dialog->SetWorkDir(work);
        WriteBytes(work + "/points_filtert.xyz", "P1 1 2 3\n");
        WriteBytes(work + "/NI.xyz", "P2 4 5 6\n");
    }
    ~PlotDialog() {
        setenv("PATH", env_path.c_str(), 1);
        // PATH and the current directory belong to the whole process, so both go back to their old
        // values for the tests that follow.
        fs::current_path(cwd);
        dialog->Destroy();
    }
    // The handler runs inside this call, so a test can read the files left behind as soon as Press
    // returns.
    void Press(int id) {
        wxCommandEvent press(wxEVT_BUTTON, id);
        press.SetEventObject(dialog->FindWindow(id));
        dialog->ProcessWindowEvent(press);
    }

    // Members are initialised before the constructor body runs, so cwd and env_path hold the state
    // from before PATH is changed.
    std::string cwd = fs::current_path().string();
    std::string env_path = std::getenv("PATH");
    std::string work;
    wxString values[kGermanyValueCount];
    CKvPatchControl* dialog;
};

}  // namespace

TEST(GeneratorPlot, SizedPlotWritesItsCommandAsThirdLine) {
    PlotDialog plot;
    plot.Press(20054);
    const std::vector<std::string> batch = FileLines(plot.work + "/seen.bat");
    const std::vector<std::string> expected = {
        "export KV_OUT=GL", "",
        "ravik db_aus_ls.xyz -mdb_aus_et.xyz,1 -r -cGermany.dat -s1100001 -d29.7,21.0 -lor "
        "-tdifferences_with_german_VESKAR"};
    EXPECT_EQ(batch, expected);
    EXPECT_EQ(FileLines(plot.work + "/ravik_calls.log"),
              (std::vector<std::string>{"KV_OUT=GL db_aus_ls.xyz -mdb_aus_et.xyz,1 -r "
                                        "-cGermany.dat -s1100001 -d29.7,21.0 -lor "
                                        "-tdifferences_with_german_VESKAR"}));
    // The second plot overwrites seen.bat, so from here on the copy shows the batch file of button
    // 20057.
    plot.Press(20057);
    EXPECT_EQ(FileLines(plot.work + "/seen.bat")[2],
              "ravik db_aus_et.xyz -mdb_aus_ls_functrans.xyz,1 -cGermany.dat -s1100001 -lru "
              "-d29.7,21.0  -tErgebnis_in_Stuetzpunkten_FuncTrans_hori -h -r");
    // rfind with position 0 matches at the start of the name alone, so this checks for the prefix
    // "text" and lets names such as seen.bat pass.
    for (const std::string& name : DirEntries(plot.work))
        EXPECT_EQ(name.rfind("text", 0), std::string::npos) << name;
}

TEST(GeneratorPlot, EtrfInputPlotJoinsTheFilesAndRemovesTrash) {
    PlotDialog plot;
    plot.Press(20052);
    EXPECT_EQ(FileLines(plot.work + "/seen.bat")[1], "cat points_filtert.xyz NI.xyz > trash");
    EXPECT_EQ(ReadBytes(plot.work + "/seen.trash"), "P1 1 2 3\nP2 4 5 6\n");
    // The width is 29.0 although the dialog holds 29.7, so this plot does not take its width from
    // GV_PLOT_FRMT_WIDTH.
    EXPECT_EQ(FileLines(plot.work + "/ravik_calls.log"),
              (std::vector<std::string>{"KV_OUT=GL trash -d29.0,21.0 -g6"}));
    // The full listing shows that trash and the batch file are gone, while their copies remain.
    EXPECT_EQ(DirEntries(plot.work),
              (std::vector<std::string>{"NI.xyz", "points_filtert.xyz", "ravik_calls.log",
                                        "seen.bat", "seen.trash"}));
}

TEST(GeneratorPlot, ClosingHidesTheDialogForReuse) {
    PlotDialog plot;
    plot.dialog->Show();
    plot.Press(20063);
    EXPECT_FALSE(plot.dialog->IsShown());
    plot.dialog->Show();
    plot.dialog->Close();
    EXPECT_FALSE(plot.dialog->IsShown());
    // A plot still works after closing, so Close must hide the window and leave the object alive;
    // the fixture's destructor also relies on that pointer.
    plot.Press(20051);
    EXPECT_EQ(FileLines(plot.work + "/ravik_calls.log"),
              (std::vector<std::string>{"KV_OUT=GL points.xyz"}));
}
