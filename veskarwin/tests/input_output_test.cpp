/*
 * Tests the file run and the grid view of point files. FileRun writes an input file, lets
 * CInputOutput transform it through a fake service, and offers the output, the protocol and the
 * progress values for checking. FileViewCase lets FillGrid load a file into a real grid. Message
 * boxes are part of the expected behaviour: wxTEST_DIALOG names them in order, and a missing or
 * additional one fails the test. Protocol and output are read after the run object has gone out of
 * scope where FileRun does the run.
 */
#include "input_output.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/grid.h>

#include <regex>
#include <string>
#include <vector>

#include "fake_service.h"
#include "gui_harness.h"
#include "text_table.h"
#include "veskar_daten.h"
#include "veskar_settings.h"

namespace {

// The values go into a vector owned by the test, because the run holds this object through a
// unique_ptr and it may be gone when the test looks.
class RecordingProgress : public RunProgress {
  public:
    explicit RecordingProgress(std::vector<int>& values) : m_values(values) {}
    void Update(int value) override { m_values.push_back(value); }

  private:
    std::vector<int>& m_values;
};

// A file run from Landessystem GK to ETRS89 geographic through the fake.
struct FileRun {
    // Comes first so that HOME already points at an empty directory when the other members are set
    // up; the protocol of an earlier test is then not found there.
    ScopedHome home;
    ScopedFakeService fake;
    SSettings settings;
    CVeskarDaten request;
    std::string dir = MakeTempDir();
    std::string input = dir + "/in.gkh";
    std::string output = dir + "/out.llh";
    std::vector<int> progress;
    int progressDialogs = 0;

    FileRun() {
        // The same numbers as in the library test: system 2 with type 2 is Gauss-Krueger, system 0
        // with type 1 is ETRS89 geographic.
        settings[SSettings::m_nInFrame] = 2;
        settings[SSettings::m_nInCoordType] = 2;
        settings[SSettings::m_nOutFrame] = 0;
        settings[SSettings::m_nOutCoordType] = 1;
        request.SetSettings(&settings);
        request.SetInputLand("NISA7P_P53");
    }

    // Writes the input anew and builds a new CInputOutput on each call, with the same paths. Two
    // calls therefore act like two separate runs by a user, which the test for appended blocks
    // relies on.
    int Run(const std::string& content, bool twoDimensional, bool projectedOutput = true) {
        WriteBytes(input, content);
        CInputOutput run(input, output, twoDimensional);
        // Counts how often the run asks for a progress object, so a test can tell one dialog from
        // none.
        run.SetProgressFactory([this] {
            ++progressDialogs;
            return std::make_unique<RecordingProgress>(progress);
        });
        wxArrayString in, out;
        in.Add("LS");
        // The empty entry checks that blank parts are left out: the protocol shows "LS/GK", not
        // "LS//GK".
        in.Add("");
        in.Add("GK");
        out.Add("ETRF89");
        run.SetSystemTexts(in, out);
        logName = run.GetLogFileName()->GetFullPath().utf8_string();
        // The fake service stands behind the run, so no real handle is passed.
        return run.TransformFile(nullptr, &request, projectedOutput, true);
    }
    std::string Log() const { return ReadBytes(logName); }
    std::string logName;
};

std::string Repeat(const std::string& pattern, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += pattern;
    return out;
}

// The heights differ so that a fake can pick out one point by its z value.
const std::string kThreePoints =
    "P1 3550000.0 5800000.0 50.0\n"
    "P2 3550010.0 5800010.0 51.0\n"
    "P3 3550020.0 5800020.0 52.0\n";

}  // namespace

TEST(FileRun, ProtocolBlockOfARunWithOneRefusedPoint) {
    FileRun run;
    // Refuses P2, the one point with height 51.0, with code 13 and lets the other two pass.
    run.fake->ex2Result = [](int, const DB_koord& in) { return in.z == 51.0 ? 13 : 0; };
    wxTEST_DIALOG(EXPECT_EQ(run.Run(kThreePoints, false), 0),
                  ExpectMessage(VeskarText(412) + "\n" + VeskarText(413)));
    // regex_match has to cover the whole protocol, so an additional or missing line fails. Only
    // the time stamp and the duration are left open.
    const std::string pattern = Repeat("\\*", 95) +
                                "\n"
                                "Datum/Uhrzeit: .+  \n"
                                "Eingabedatei : \"" +
                                run.input +
                                "\"  \n"
                                "Ausgabedatei : \"" +
                                run.output +
                                "\"  \n"
                                "Eingabesystem: \"LS/GK\"  \n"
                                "Ausgabesystem: \"ETRF89\"  \n"
                                "P2:      3D-Transformation ist nicht moeglich\n"
                                "\nVon 3 Punkten wurden 2 Punkte erfolgreich transformiert.\n"
                                "Berechnungsdauer: [0-9]+ Millisekunden\n";
    EXPECT_TRUE(std::regex_match(run.Log(), std::regex(pattern))) << run.Log();
    const std::string out = ReadBytes(run.output);
    EXPECT_NE(out.find("P1"), std::string::npos);
    EXPECT_EQ(out.find("P2"), std::string::npos);
    // P3 must follow P1: the refused point leaves no trace in the output and the order of the
    // input is kept.
    EXPECT_LT(out.find("P1"), out.find("P3"));
}

TEST(FileRun, TwoRunsAppendTwoBlocks) {
    FileRun run;
    wxTEST_DIALOG(run.Run(kThreePoints, false), ExpectMessage(VeskarText(411)));
    wxTEST_DIALOG(run.Run(kThreePoints, false), ExpectMessage(VeskarText(411)));
    const std::string log = run.Log();
    // The first block starts at position 0. The search below asks for a line end before the stars,
    // which the first star line lacks, so a hit must be the second block.
    EXPECT_EQ(log.find(std::string(95, '*')), 0u);
    EXPECT_NE(log.find("\n" + std::string(95, '*') + "\n", 1), std::string::npos);
}

TEST(FileRun, EmptyFileGivesZeroCountsAndNoProgress) {
    FileRun run;
    // Comments and empty lines give no point, yet the run succeeds with the usual message. With
    // nothing to count, no progress dialog is asked for.
    wxTEST_DIALOG(EXPECT_EQ(run.Run("# only a comment\n\n", false), 0),
                  ExpectMessage(VeskarText(411)));
    EXPECT_NE(run.Log().find("\nVon 0 Punkten wurden 0 Punkte erfolgreich transformiert.\n"),
              std::string::npos);
    EXPECT_EQ(run.progressDialogs, 0);
}

TEST(FileRun, ThreeDimensionalFileInATwoDimensionalRunSwitchesOnce) {
    FileRun run;
    // The first point already has a height, so the run tells the user and continues with all three
    // points. A second notice for P2 or P3 would be a dialog nobody expected and fail the test.
    wxTEST_DIALOG(EXPECT_EQ(run.Run(kThreePoints, true), 0),
                  ExpectMessage(wxString::FromUTF8(
                      "Die Koordinaten sind dreidimensional.\nDie Höheninformationen werden "
                      "ignoriert!")),
                  ExpectMessage(VeskarText(411)));
    EXPECT_NE(run.Log().find("Von 3 Punkten wurden 3 Punkte erfolgreich transformiert.\n"
                             "Die Koordinaten sind dreidimensional.\nDie H\xC3\xB6heninformationen "
                             "wurden ignoriert!\n"),
              std::string::npos);
}

// The first line fixes the file as two-dimensional, so a height in the second line is a format
// error and not a reason to switch. The run returns 1 and its protocol ends with the abort text in
// place of the summary, but P1, written before the abort, stays in the output.
TEST(FileRun, LaterThreeDimensionalLineInATwoDimensionalRunAborts) {
    FileRun run;
    wxTEST_DIALOG(
        EXPECT_EQ(run.Run("P1 3550000.0 5800000.0\nP2 3550010.0 5800010.0 51.0\n", true), 1),
        ExpectMessage(VeskarText(412) + "\n" + VeskarText(413)));
    const std::string log = run.Log();
    const std::string abort =
        "\nDie Transformation wurde abgebrochen. Die Datei hat nicht das richtige Format!\n";
    // Without this check a shorter log would make the unsigned subtraction below wrap around.
    ASSERT_GE(log.size(), abort.size());
    EXPECT_EQ(log.substr(log.size() - abort.size()), abort);
    EXPECT_EQ(log.find("Von "), std::string::npos);
    EXPECT_NE(ReadBytes(run.output).find("P1"), std::string::npos);
}

TEST(FileRun, SetUpIsRepeatedUntilAPointSucceeds) {
    struct Case {
        int failingFirst;
        size_t expectedSetups;
    } cases[] = {{0, 1}, {2, 3}};
    // With two failures the set-up happens before the first, second and third point, which makes
    // three; the third point succeeds, so the remaining three need none. Without a failure, the
    // first set-up serves all six.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failingFirst);
        FileRun run;
        const int failing = c.failingFirst;
        run.fake->ex2Result = [failing](int index, const DB_koord&) {
            // The index counts from 0, so with failing at 2 the calls 0 and 1 are refused.
            return index < failing ? 7 : 0;
        };
        wxTEST_DIALOG(
            run.Run(Repeat(kThreePoints, 2), false),
            ExpectMessage(c.failingFirst == 0 ? VeskarText(411)
                                              : VeskarText(412) + "\n" + VeskarText(413)));
        EXPECT_EQ(run.fake->setups.size(), c.expectedSetups);
        EXPECT_EQ(run.fake->ex2Count, 6);
    }
}

TEST(FileRun, ProgressShowsEveryFifthPercentUpToNinetyThenHundred) {
    FileRun run;
    std::string content;
    for (int i = 0; i < 30; ++i) content += "P" + std::to_string(i) + " 3550000.0 5800000.0 50.0\n";
    wxTEST_DIALOG(run.Run(content, false), ExpectMessage(VeskarText(411)));
    std::vector<int> expected;
    // Gives the 19 values 0, 5, 10 to 90. The final 100 is added separately because 95 is not
    // shown, and 30 points are enough to reach each step.
    for (int v = 0; v <= 90; v += 5) expected.push_back(v);
    expected.push_back(100);
    EXPECT_EQ(run.progress, expected);
    EXPECT_EQ(run.progressDialogs, 1);
}

TEST(FileRun, SameInputAndOutputIsRefusedBeforeAnythingIsOpened) {
    ScopedHome home;
    ScopedFakeService fake;
    const std::string dir = MakeTempDir();
    const std::string path = dir + "/points.gkh";
    WriteBytes(path, kThreePoints);
    SSettings settings;
    CVeskarDaten request;
    request.SetSettings(&settings);
    // The second path differs as text but names the same file, so comparing the two strings would
    // not be enough.
    for (const std::string& other : {path, dir + "/./points.gkh"}) {
        CInputOutput run(path, other, false);
        wxTEST_DIALOG(
            EXPECT_EQ(run.TransformFile(nullptr, &request, true, true), 1),
            ExpectMessage(VeskarText(416) + "\nEingabe- und Ausgabedatei sind identisch."));
        EXPECT_FALSE(wxFileName::FileExists(run.GetLogFileName()->GetFullPath()));
    }
    // The points must still be there: opening the file for output would have emptied it.
    EXPECT_EQ(ReadBytes(path), kThreePoints);
}

TEST(FileRun, MissingInputIsReportedWithoutAProtocolBlock) {
    FileRun run;
    // Uses the folder and request of the fixture but not its Run, which would create the input
    // file first.
    CInputOutput io(run.dir + "/missing.gkh", run.output, false);
    wxTEST_DIALOG(EXPECT_EQ(io.TransformFile(nullptr, &run.request, true, true), 1),
                  ExpectMessage(VeskarText(415)));
    EXPECT_FALSE(wxFileName::FileExists(io.GetLogFileName()->GetFullPath()));
}

// A point file with CONTENT in a fresh folder and a grid for it to fill, as
// the file content frame holds one.
struct FileViewCase {
    // The path and the grid are ready here, since members are initialised before the body. The
    // size given to CreateGrid is just a start; FillGrid adapts the rows and columns.
    explicit FileViewCase(const std::string& content) {
        WriteBytes(path, content);
        grid->CreateGrid(1, 4);
    }
    ScopedHome home;
    const std::string path = MakeTempDir() + "/view.txt";
    wxFrame frame{nullptr, wxID_ANY, "view"};
    // The frame is the parent and deletes the grid, so there is no delete here.
    wxGrid* grid = new wxGrid(&frame, wxID_ANY);
};

// Kind 1 needs a name, three columns each for degrees, minutes and seconds of both angles, and the
// height: 1 + 3 + 3 + 1 = 8. The other kinds used here need a name and three values, so 4.
// Accuracies add six columns even if the file gives just three of them, hence 14 and 10.
TEST(FileView, ColumnsAndLabelsFollowTheKind) {
    struct Case {
        int kind;
        const char* content;
        int columns;
        const char* firstAccuracyLabel;  // label of the first accuracy column, or null
    } cases[] = {
        {1, "P1 52 30 0.0 9 45 0.0 50.0\n", 8, nullptr},
        {1, "P1 52 30 0.0 9 45 0.0 50.0 0.01 0.02 0.03\n", 14, "sB [\xC2\xB0]"},
        {3, "P1 550000.0 5800000.0 50.0 0.01 0.02 0.03\n", 10, "sE [m]"},
        {0, "P1 3800000.0 650000.0 5000000.0\n", 4, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        FileViewCase view(c.content);
        wxGrid* grid = view.grid;
        // Column 0 keeps its own label; the headers passed in start at column 1, where "X" is
        // expected.
        grid->SetColLabelValue(0, "Name");
        wxArrayString headers;
        for (const char* h : {"X", "Y", "Z"}) headers.Add(h);
        CInputOutput reader(view.path, false);
        EXPECT_EQ(reader.FillGrid(grid, headers, c.kind), 0);
        EXPECT_EQ(grid->GetNumberCols(), c.columns);
        EXPECT_EQ(grid->GetColLabelValue(1), "X");
        EXPECT_EQ(grid->GetCellValue(0, 0), "P1");
        if (c.firstAccuracyLabel) {
            // The accuracies begin right after the height, at column 8 for angles and at column 4
            // otherwise.
            const int first = c.kind == 1 ? 8 : 4;
            EXPECT_EQ(grid->GetColLabelValue(first), wxString::FromUTF8(c.firstAccuracyLabel));
            EXPECT_EQ(grid->GetCellValue(0, first), "0.0100");
        }
        if (c.kind == 1) {
            // Column 7 is the last one before the accuracies, so the height there shows that both
            // angles were split into three cells.
            EXPECT_EQ(grid->GetCellValue(0, 7), "50.0000");
        }
    }
}

// Each row is the point the file run reads there, whatever stands between
// the points: comments, empty lines, a point continued on the next line,
// CR LF line ends, no final line end, UTF-16 with its mark.
TEST(FileView, RowsAreThePointsWhateverStandsBetweenThem) {
    std::string utf16 = "\xFF\xFE";
    // Stores each ASCII character as two bytes with the low one first, matching the mark FF FE:
    // "A" becomes 41 00. The braces build a string of two characters, so the zero byte is kept.
    for (char c : std::string("A 1 2 3\nB 4 5 6\nC 7 8 9\n")) utf16 += std::string{c, '\0'};
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"mixed", "# head\r\nA 1 2 3\r\n\r\n# mid\r\nB 4 \\\r\n5 6\r\n\r\nC 7 8 9"},
        {"utf-16", utf16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FileViewCase view(c.content);
        wxGrid* grid = view.grid;
        CInputOutput reader(view.path, false);
        ASSERT_EQ(reader.FillGrid(grid, wxArrayString(), 0), 0);
        ASSERT_EQ(grid->GetNumberRows(), 3);
        // Asked out of order, as a scrolled grid asks.
        for (int row : {2, 0, 1}) {
            // Row 0 is A with the third value 3, row 1 is B with 6 and row 2 is C with 9, as 3 *
            // row + 3 gives. In the mixed file, B is spread over two lines and must still be one
            // row.
            EXPECT_EQ(grid->GetCellValue(row, 0), wxString(wxUniChar('A' + row)));
            EXPECT_EQ(grid->GetCellValue(row, 3), wxString::Format("%d.0000", 3 * row + 3));
        }
    }
}

// Two-dimensional points lose the height column; three-dimensional ones in a
// two-dimensional view are read in three dimensions after the message, every
// row of them.
TEST(FileView, TwoDimensionalViewsHaveNoHeightColumn) {
    const struct {
        const char* content;
        bool threeDimensional;
    } cases[] = {{"A 1 2\nB 3 4\n", false}, {"A 1 2 10\nB 3 4 20\n", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        FileViewCase view(c.content);
        wxGrid* grid = view.grid;
        wxArrayString headers;
        for (const char* h : {"R", "H", "h"}) headers.Add(h);
        CInputOutput reader(view.path, true);
        // The message is expected once for the whole file, although both of its points have a
        // height.
        if (c.threeDimensional) {
            wxTEST_DIALOG(
                ASSERT_EQ(reader.FillGrid(grid, headers, 2), 0),
                ExpectMessage(wxString::FromUTF8("Die Koordinaten sind dreidimensional.\n"
                                                 "Die Höheninformationen werden ignoriert!")));
        } else {
            ASSERT_EQ(reader.FillGrid(grid, headers, 2), 0);
        }
        // The columns are the name and two coordinates. The third header "h" is dropped, and of "B
        // 3 4 20" the 20 does not show up.
        ASSERT_EQ(grid->GetNumberCols(), 3);
        EXPECT_EQ(grid->GetColLabelValue(2), "H");
        EXPECT_EQ(grid->GetCellValue(1, 0), "B");
        EXPECT_EQ(grid->GetCellValue(1, 2), "4.0000");
    }
}

TEST(FileView, MissingFileAndBadContentAreReported) {
    ScopedHome home;
    const std::string dir = MakeTempDir();
    wxFrame frame(nullptr, wxID_ANY, "view");
    auto* grid = new wxGrid(&frame, wxID_ANY);
    grid->CreateGrid(1, 4);
    CInputOutput missing(dir + "/none.gkh", false);
    // The message holds the bare file name between the two texts, not the full path.
    wxTEST_DIALOG(EXPECT_EQ(missing.FillGrid(grid, wxArrayString(), 2), 1),
                  ExpectMessage(VeskarText(420) + " none.gkh " + VeskarText(421)));
    // The first line is a valid point, so the error comes from the second line and the view as a
    // whole is refused.
    WriteBytes(dir + "/bad.gkh", "P1 1 2 3\nthis is no point\n");
    CInputOutput bad(dir + "/bad.gkh", false);
    wxTEST_DIALOG(EXPECT_EQ(bad.FillGrid(grid, wxArrayString(), 2), 1),
                  ExpectMessage(VeskarText(419)));
}

TEST(FileRun, AnOutputFileThatCannotBeWrittenWholeIsNoSuccess) {
    // Writing to this device fails for lack of space although opening it succeeds, which cannot be
    // had everywhere; elsewhere the test is skipped.
    if (!wxFileName::Exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    FileRun run;
    run.output = "/dev/full";
    wxTEST_DIALOG(EXPECT_EQ(run.Run(kThreePoints, false), 1),
                  ExpectMessage(VeskarText(412) + "\n" + VeskarText(413)));
    const std::string log = run.Log();
    // The summary still counts three points, because the transformation itself worked. The failed
    // write shows in the result 1, in the message and in the line after the duration.
    EXPECT_NE(log.find("\nVon 3 Punkten wurden 3 Punkte erfolgreich transformiert.\n"),
              std::string::npos);
    EXPECT_NE(log.find("Millisekunden\nDie Ausgabedatei konnte nicht vollständig geschrieben "
                       "werden!\n"),
              std::string::npos)
        << log;
}
