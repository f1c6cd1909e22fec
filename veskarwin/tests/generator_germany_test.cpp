// The Germany generator panel: its inputs, the UTM extent and plot area it
// reads from the tools' files, a whole generation with the stand-in tools,
// and the view of an existing generation.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/TransverseMercator.hpp>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "fake_service.h"
#include "generator_fixture.h"
#include "patch_modul_d.h"
#include "patch_values.h"
#include "platform/batch.h"

namespace fs = std::filesystem;
using GeographicLib::Geocentric;
using GeographicLib::TransverseMercator;

namespace {

// A few Niedersachsen points on ETRS89 (degrees, metres).
struct Station {
    const char* name;
    double lat, lon, h;
};
// The expected numbers rest on where these points lie. GOET has the smallest latitude and OLDB the
// largest, so the latitudes run from 51.5413 to 53.1435; OLDB is the westernmost point and BRAU
// the easternmost. Moving, adding or removing a point can change the plot start and the grid
// counts that GenerationFromGeographicInput expects.
const Station kStations[] = {
    {"HANN", 52.3744, 9.7386, 55.2},
    {"BRAU", 52.2689, 10.5268, 75.8},
    {"OLDB", 53.1435, 8.2146, 10.1},
    {"GOET", 51.5413, 9.9158, 150.3},
};

// Semi-major axis in metres and flattening. The points are given on GRS80 while the expected UTM
// extent is on Bessel, so the helpers below need both ellipsoids.
const Geocentric kGrs80(6378137.0, 1 / 298.257222101);
const Geocentric kBessel(6377397.155, 1 / 299.1528128);

// Splits an angle by rounding down twice and keeps the rest as seconds: 52.3744 gives 52, then
// floor(22.464) = 22, then 27.84, written as "52 22 27.84000". Five decimals of a second stay
// below a millimetre on the ground. m is a double, so m / 60 keeps its fraction. The split holds
// only for angles of zero or more, because floor goes downwards.
std::string Dms(double degrees) {
    const double d = std::floor(degrees), m = std::floor((degrees - d) * 60);
    return wxString::Format("%d %d %.5f", int(d), int(m), (degrees - d - m / 60) * 3600)
        .utf8_string();
}

// The ETRF points as an ".llh" file (degrees, minutes, seconds).
std::string LlhFile() {
    // The leading # line makes the reader of the .llh file meet a comment line too; XyzFile writes
    // none.
    std::string text = "# ETRF89 Niedersachsen\n";
    for (const Station& s : kStations)
        text += std::string(s.name) + " " + Dms(s.lat) + " " + Dms(s.lon) +
                wxString::Format(" %.4f\n", s.h).utf8_string();
    return text;
}

// The ETRF points as an ".xyz" file.
std::string XyzFile() {
    std::string text;
    for (const Station& s : kStations) {
        double x, y, z;
        // Forward takes degrees and the height above the ellipsoid and gives geocentric metres, so
        // this file describes the same places as LlhFile and both inputs should lead to the same
        // extent.
        kGrs80.Forward(s.lat, s.lon, s.h, x, y, z);
        text += wxString::Format("%s %.4f %.4f %.4f\n", s.name, x, y, z).utf8_string();
    }
    return text;
}

// The same points in Gauss-Krüger of the 3rd strip (Bessel), for the Land file.
std::string GkhFile() {
    // Gauss-Krüger has the scale 1.0 on its central meridian, unlike the 0.9996 of UTM in
    // ExpectedUtmStart.
    const TransverseMercator gk(6377397.155, 1 / 299.1528128, 1.0);
    std::string text;
    for (const Station& s : kStations) {
        double x, y;
        gk.Forward(9, s.lat, s.lon, x, y);
        // The 3rd strip has its central meridian at 9 degrees and the easting offset 3500000,
        // strip number first. OLDB at 8.2146 lies west of the meridian and comes out below
        // 3500000, HANN at 9.7386 above it. Latitude and longitude are used on Bessel as they are,
        // without a datum shift.
        text += wxString::Format("%s %.4f %.4f %.4f\n", s.name, 3500000 + x, y, s.h).utf8_string();
    }
    return text;
}

// What the panel's tool chain gives as UTM extent: the cartesian points
// read on Bessel, then UTM zone 32 on Bessel.
void ExpectedUtmStart(double& east, double& north) {
    const TransverseMercator utm(6377397.155, 1 / 299.1528128, 0.9996);
    // Larger than any UTM coordinate, so the first point always replaces it.
    east = north = 1e12;
    for (const Station& s : kStations) {
        double x, y, z, lat, lon, h, e, n;
        kGrs80.Forward(s.lat, s.lon, s.h, x, y, z);
        // Reading GRS80 cartesian coordinates on Bessel moves latitude, longitude and height. The
        // shift is wanted here: computing directly from s.lat and s.lon would give another
        // northing than the tool chain does.
        kBessel.Reverse(x, y, z, lat, lon, h);
        utm.Forward(9, lat, lon, e, n);
        // Forward counts the easting from the central meridian, so the UTM offset of 500000 is
        // added; northings north of the equator need none. The two minima are taken separately and
        // come from different stations, the easting from OLDB and the northing from GOET.
        east = std::min(east, e + 500000);
        north = std::min(north, n);
    }
}

// The start of the values within 1 m of the extent by GeographicLib.
void ExpectUtmStart(const GermanyValues& values) {
    double east, north;
    ExpectedUtmStart(east, north);
    // The panel keeps whole metres, cutting off the fraction of the first point and rounding the
    // others, so a start value can differ from the exact one by almost a metre. stod throws on an
    // empty value, which also fails the test.
    EXPECT_NEAR(std::stod(values[GV_START_X].utf8_string()), east, 1.0);
    EXPECT_NEAR(std::stod(values[GV_START_Y].utf8_string()), north, 1.0);
}

// A panel in a frame of its own, with two states in the fake service and a fixed clock. The
// members are built in the order of their declaration, so the fake service and the frame exist
// before the panel is created on the frame. The panel is not deleted here, because a wx window
// belongs to its parent.
class GermanyPanel {
  public:
    GermanyPanel() : panel(new CKvPatchModulD(frame.frame, 10078)) {
        // The braces set the whole records to zero, so the fields not filled below are zero and
        // not random.
        SStateInfo ni{}, sh{};
        std::snprintf(ni.name, sizeof ni.name, "Niedersachsen");
        std::snprintf(ni.code, sizeof ni.code, "NI");
        std::snprintf(sh.name, sizeof sh.name, "Schleswig-Holstein");
        std::snprintf(sh.code, sizeof sh.code, "SH");
        // The states must be in the fake service before FillStateList asks for them. Niedersachsen
        // comes first, so selection 0 stands for "NI".
        fake->states = {ni, sh};
        panel->CreateControls();
        int handle = 0;
        panel->FillStateList(&handle);
        // The work directory is named by the minute of this clock, here 20250513_1009. With the
        // real clock the tests could not know the path.
        panel->Shell().SetClock([] { return wxDateTime(13, wxDateTime::May, 2025, 10, 9); });
    }
    // SetValue also sends the text event, as typing would, so handlers bound to the field run;
    // ChangeValue would not send it.
    void Field(int id, const wxString& text) {
        wxStaticCast(panel->FindWindow(id), wxTextCtrl)->SetValue(text);
    }
    // Calls the handler directly instead of clicking, so it runs even if the button is disabled.
    // The tests call WaitForChildren afterwards, before they look at the results.
    void Start() {
        wxCommandEvent press(wxEVT_BUTTON, ID_GERMANY_START);
        panel->OnStart(press);
    }
    // The inputs of a generation with a mesh width of 1000 m.
    void Choose(const std::string& ls, const std::string& etrf, const char* width) {
        // The Land selection is left as the constructor made it. The print width is a parameter so
        // that both "29,7" and "29.7" can be tried. The ETRF file must end in .llh or .xyz,
        // otherwise SetEtrfFile opens a dialog that no caller of Choose expects.
        Field(ID_MESH_WIDTH, "1000");
        Field(ID_PRINT_WIDTH, width);
        Field(ID_PRINT_LENGTH, "21.0");
        panel->SetLsFile(ls);
        panel->SetEtrfFile(etrf);
    }
    // IsEnabled is also false when a parent window is disabled, not only the button itself.
    bool ControlEnabled() const { return panel->FindWindow(ID_SHOW_CONTROL)->IsEnabled(); }

    ScopedFakeService fake;
    TestFrame frame;
    CKvPatchModulD* panel;
};

}  // namespace

// The kind comes from the extension alone, without regard to case, and the files need not exist.
// The refused .txt follows an accepted .xyz, so the checks after it show that the earlier kind and
// path are cleared and not kept.
TEST(GeneratorGermany, EtrfKindFollowsTheExtension) {
    GermanyPanel germany;
    germany.panel->SetEtrfFile("/d/points.LLH");
    EXPECT_EQ(germany.panel->GetEtrfKind(), CKvPatchModulD::EtrfKind::Geographic);
    germany.panel->SetEtrfFile("/d/points.xyz");
    EXPECT_EQ(germany.panel->GetEtrfKind(), CKvPatchModulD::EtrfKind::Cartesian);
    wxTEST_DIALOG(germany.panel->SetEtrfFile("/d/points.txt"),
                  ExpectMessage("Bitte waehlen Sie eine Datei mit der Endung *.llh oder *.xyz"));
    EXPECT_EQ(germany.panel->GetEtrfKind(), CKvPatchModulD::EtrfKind::Invalid);
    EXPECT_EQ(wxStaticCast(germany.panel->FindWindow(ID_ETRF_FILE), wxTextCtrl)->GetValue(), "");
    // Only the patterns lose their surrounding blanks. The descriptions before them keep theirs,
    // as in "ETRF *.xyz |".
    EXPECT_EQ(TrimWildcardPatterns("ETRF *.xyz | *.xyz|ETRF *.llh | *.llh"),
              "ETRF *.xyz |*.xyz|ETRF *.llh |*.llh");
}

TEST(GeneratorGermany, SwitchingModesDisablesTheResultsButton) {
    GermanyPanel germany;
    const std::string dir = MakeTempDir();
    WriteBytes(dir + "/mkmodel.bat",
               "set PLOT_PHI_FR=52.5\nset PLOT_LAM_FR=8.5\nset PLOT_PHI_TO=53.5\n"
               "set PLOT_LAM_TO=10.5\nset PLOT_FRMT_WIDTH=29.7\nset PLOT_FRMT_HEIGHT=21\n"
               "set FILE_ETRF89=p.xyz\n");
    // Setting a wxRadioButton from code sends no event, so the handler would not run. The event is
    // therefore built by hand, with 1 for a checked button.
    auto click = [&](int id) {
        wxStaticCast(germany.panel->FindWindow(id), wxRadioButton)->SetValue(true);
        wxCommandEvent event(wxEVT_RADIOBUTTON, id);
        event.SetInt(1);
        germany.panel->ProcessWindowEvent(event);
    };
    // A fresh panel starts in the mode for a new patch, where the field of an existing generation
    // is locked.
    EXPECT_FALSE(germany.panel->FindWindow(ID_GENERATION)->IsEnabled());
    click(ID_VIEW_EXISTING);
    EXPECT_TRUE(germany.panel->FindWindow(ID_GENERATION)->IsEnabled());
    EXPECT_FALSE(germany.panel->FindWindow(ID_GERMANY_START)->IsEnabled());
    // The directory holds a complete mkmodel.bat, so the results button becomes enabled. Without
    // that, the check after switching back would prove nothing.
    germany.panel->ViewGenerationDir(dir);
    EXPECT_TRUE(germany.ControlEnabled());
    click(ID_NEW_PATCH);
    // Going back to a new patch drops the viewed generation: the button is locked and the path is
    // emptied, so old results cannot be taken for those of the new patch.
    EXPECT_FALSE(germany.ControlEnabled());
    EXPECT_TRUE(germany.panel->FindWindow(ID_GERMANY_START)->IsEnabled());
    EXPECT_FALSE(germany.panel->FindWindow(ID_GENERATION)->IsEnabled());
    EXPECT_EQ(wxStaticCast(germany.panel->FindWindow(ID_GENERATION), wxTextCtrl)->GetValue(), "");
}

// CollectInputs returns true when it refuses the inputs and false when the record is filled. The
// refused cases have one wrong input each, and the last case passes all checks.
TEST(GeneratorGermany, CollectInputsChecksInOrderAndFillsTheRecord) {
    GeneratorEnv env;
    const std::string dir = MakeTempDir();
    WriteBytes(dir + "/points.xyz", XyzFile());
    WriteBytes(dir + "/empty.xyz", "# no points\n");
    WriteBytes(dir + "/land.gkh", GkhFile());
    struct Case {
        const char* what;
        const char* mesh;
        const char* etrf;
        const char* land;
        const char* width;
        const char* message;  // null: accepted
    };
    // One panel serves all the cases, so the loop sets mesh width, print width and both files anew
    // in each round and nothing carries over from the case before.
    const Case cases[] = {
        {"mesh not a number", "1x", "points.xyz", "land.gkh", "29,7",
         "Bitte geben Sie einen ganzzahligen Wert fuer die Maschenweite ein!"},
        {"mesh 0", "0", "points.xyz", "land.gkh", "29,7",
         "Bitte geben Sie einen ganzzahligen Wert fuer die Maschenweite ein!"},
        {"mesh negative", "-200", "points.xyz", "land.gkh", "29,7",
         "Bitte geben Sie einen ganzzahligen Wert fuer die Maschenweite ein!"},
        {"no ETRF file", "1000", "", "land.gkh", "29,7", "Waehlen Sie eine Datei im ETRF-System."},
        {"no ETRF point", "1000", "empty.xyz", "land.gkh", "29,7",
         "Die Umrechnung der ETRF-Punkte ergab keine Punkte."},
        {"no Land file", "1000", "points.xyz", "", "29,7",
         "Waehlen Sie eine Datei im Landessystem."},
        {"no print width", "1000", "points.xyz", "land.gkh", "", "Geben Sie Laenge und Breite an!"},
        {"accepted", "1000", "points.xyz", "land.gkh", "29,7", nullptr},
    };
    GermanyPanel germany;
    wxStaticCast(germany.panel->FindWindow(ID_LAND), wxChoice)->SetSelection(0);
    germany.Field(ID_PRINT_LENGTH, "21,0");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        germany.Field(ID_MESH_WIDTH, c.mesh);
        germany.Field(ID_PRINT_WIDTH, c.width);
        germany.panel->SetLsFile(*c.land ? dir + "/" + c.land : "");
        if (*c.etrf) {
            germany.panel->SetEtrfFile(dir + "/" + c.etrf);
        } else {
            // An empty path has no valid extension, so the setter itself opens a dialog first. It
            // must be expected here, apart from the message that CollectInputs then gives for the
            // missing file.
            wxTEST_DIALOG(germany.panel->SetEtrfFile(""),
                          ExpectMessage("Bitte waehlen Sie eine Datei mit der Endung *.llh oder "
                                        "*.xyz"));
        }
        // A new record for each case, so the checks of the accepted case cannot see values from a
        // refused one.
        GermanyValues values;
        if (c.message) {
            wxTEST_DIALOG(EXPECT_TRUE(germany.panel->CollectInputs(values)),
                          ExpectMessage(c.message));
            continue;
        }
        ASSERT_FALSE(germany.panel->CollectInputs(values));
        EXPECT_EQ(values[GV_LS_FILE], dir + "/land.gkh");
        EXPECT_EQ(values[GV_ETRF_FILE], dir + "/points.xyz");
        EXPECT_EQ(values[GV_BUNDESLAND], "NI");
        EXPECT_EQ(values[GV_SCALE_X], "1000");
        EXPECT_EQ(values[GV_PROJRTO], "boms");
        // The plot area is still unknown at this point; ReadAreaFiles fills it later from the
        // output of the first run.
        EXPECT_EQ(values[GV_PLOT_PHI_FR], "");
        // The decimal commas typed as "29,7" and "21,0" become points, since the values go into
        // batch files.
        EXPECT_EQ(values[GV_PLOT_FRMT_WIDTH], "29.7");
        EXPECT_EQ(values[GV_PLOT_FRMT_HEIGHT], "21.0");
        ExpectUtmStart(values);
        // The stations span a little over 150 km from west to east, which at a mesh width of 1000
        // m gives more than 150 columns.
        EXPECT_GT(std::stol(values[GV_COUNT_X].utf8_string()), 100);
        // No temporary file is left beside the inputs.
        EXPECT_EQ(DirEntries(dir),
                  (std::vector<std::string>{"empty.xyz", "land.gkh", "points.xyz"}));
    }
}

// P1 is cut to 100 and 5000, P2 is rounded to 901 and 5601, and P3 gives 300 and 4999. So the
// easting starts at P1 and the northing at P3. The comment line, the empty line and the line of
// blanks are skipped.
TEST(GeneratorGermany, UtmExtentTruncatesTheFirstPointAndRoundsTheOthers) {
    const std::string dir = MakeTempDir();
    WriteBytes(
        dir + "/a.txt",
        "# boms BESSEL zone 32\n\n   \nP1 100.4 5000.4 1\nP2 900.6 5600.5 2\nP3 300 4999.4 3\n");
    UtmExtent extent;
    ASSERT_TRUE(ReadUtmExtent(dir + "/a.txt", 200, 100, extent));
    EXPECT_EQ(extent.startX, 100);
    EXPECT_EQ(extent.startY, 4999);
    // Whole-number division drops the remainder: 801 / 200 is 4 and 602 / 100 is 6, and one is
    // added to each.
    EXPECT_EQ(extent.countX, 5);  // (901 - 100) / 200 + 1
    EXPECT_EQ(extent.countY, 7);  // (5601 - 4999) / 100 + 1
    // A line with a value no UTM coordinate can have is no data line.
    WriteBytes(dir + "/c.txt", "P0 9e70 -9e70 1\nP1 100.4 5000.4 1\nP2 nan 5000 1\n");
    // P0 and P2 are skipped because of 9e70 and nan. P1 is then the first point and the only one,
    // so its fraction is cut off and the count is (100 - 100) / 200 + 1 = 1.
    ASSERT_TRUE(ReadUtmExtent(dir + "/c.txt", 200, 100, extent));
    EXPECT_EQ(extent.startX, 100);
    EXPECT_EQ(extent.countX, 1);
    WriteBytes(dir + "/b.txt", "# boms BESSEL zone 32\n");
    // A file without a data line and a file that does not exist both give false, so the caller
    // never works with an empty extent.
    EXPECT_FALSE(ReadUtmExtent(dir + "/b.txt", 200, 100, extent));
    EXPECT_FALSE(ReadUtmExtent(dir + "/none.txt", 200, 100, extent));
}

// ReadAreaFiles returns 0 on success, 1 for an unusable area file or input path, and 2 for an
// unusable header template. Only the last of these opens a dialog.
TEST(GeneratorGermany, ReadAreaTable) {
    const std::string dir = MakeTempDir();
    // The two widths differ on purpose, so that the counts show which width belongs to which
    // direction.
    const std::string header = "set PLOT_GRID_WIDTH_X=0.5\nset PLOT_GRID_WIDTH_Y=0.25\n";
    // An area line must have exactly nine parts. The fifth to eighth are the southern latitude,
    // the western longitude, the northern latitude and the eastern longitude.
    const std::string nine = "area of 4 points 52.0 8.0 53.0 10.0 deg\n";
    struct Case {
        const char* what;
        std::string area, header, ls, etrf;
        int result;
        const char* message;
    };
    const Case cases[] = {
        {"nine parts", nine, header, "/d/land.gk", "/d/points.xyz", 0, nullptr},
        {"eight parts", "a b c d 52 8 53 10\n", header, "/d/l.gk", "/d/p.xyz", 1, nullptr},
        {"ten parts", "a b c d 52 8 53 10 e f\n", header, "/d/l.gk", "/d/p.xyz", 1, nullptr},
        {"grid width 0", nine, "set PLOT_GRID_WIDTH_X=0\nset PLOT_GRID_WIDTH_Y=0.5\n", "/d/l.gk",
         "/d/p.xyz", 2,
         "Die Template-Datei mkheader.temp.bat ist nicht korrekt!\nPatch-Erzeugung nicht "
         "moeglich!"},
        {"empty template", nine, "", "/d/l.gk", "/d/p.xyz", 2,
         "Die Template-Datei mkheader.temp.bat ist nicht korrekt!\nPatch-Erzeugung nicht "
         "moeglich!"},
        {"backslashes", nine, header, "C:\\daten\\land.gk", "C:\\daten\\points.xyz", 0, nullptr},
        {"no separator", nine, header, "land.gk", "/d/points.xyz", 1, nullptr},
        {"extent no grid count can hold", "area of 4 points 52.0 8.0 1e300 10.0 deg\n", header,
         "/d/l.gk", "/d/p.xyz", 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(dir + "/ravik_area.out", c.area);
        WriteBytes(dir + "/mkheader.temp.bat", c.header);
        wxString values[kGermanyValueCount];
        values[GV_LS_FILE] = c.ls;
        values[GV_ETRF_FILE] = c.etrf;
        // No valid result is -1, so a call that did not happen cannot pass as one.
        int result = -1;
        if (c.message) {
            wxTEST_DIALOG(
                result = ReadAreaFiles(dir + "/ravik_area.out", dir + "/mkheader.temp.bat", values),
                ExpectMessage(c.message));
        } else {
            result = ReadAreaFiles(dir + "/ravik_area.out", dir + "/mkheader.temp.bat", values);
        }
        EXPECT_EQ(result, c.result);
        if (result != 0) continue;
        // The accepted cases share the same area and differ only in their paths. The four edges
        // move by 0.5, the longitudes too, although their grid width is 0.25.
        EXPECT_EQ(values[GV_PLOT_PHI_FR], "52.5000");
        EXPECT_EQ(values[GV_PLOT_LAM_FR], "8.5000");
        EXPECT_EQ(values[GV_PLOT_PHI_TO], "53.5000");
        EXPECT_EQ(values[GV_PLOT_LAM_TO], "10.5000");
        // The X width belongs to the latitude and the Y width to the longitude: (53 - 52) / 0.5 +
        // 0.5 = 2.5 is cut to 2, and (10 - 8) / 0.25 + 0.5 = 8.5 is cut to 8.
        EXPECT_EQ(values[GV_CNT_PHI], "2");
        EXPECT_EQ(values[GV_CNT_LAM], "8");
        // Only the file name stays, whether the path was written with slashes or backslashes. A
        // path without any separator gives 1 instead.
        EXPECT_EQ(values[GV_LS_FILE], "land.gk");
        EXPECT_EQ(values[GV_ETRF_FILE], "points.xyz");
    }
    wxString values[kGermanyValueCount];
    EXPECT_EQ(ReadAreaFiles(dir + "/none.out", dir + "/mkheader.temp.bat", values), 1);
}

TEST(GeneratorGermany, GenerationFromGeographicInput) {
    GeneratorEnv env;
    env.InstallTemplates("germany_patch");
    // The blank in the directory name shows that the paths reach the shell commands quoted.
    const std::string dir = MakeTempDir() + "/ETRF input";
    fs::create_directories(dir);
    WriteBytes(dir + "/points.llh", LlhFile());
    WriteBytes(dir + "/land.gkh", GkhFile());
    GermanyPanel germany;
    germany.Choose(dir + "/land.gkh", dir + "/points.llh", "29,7");
    germany.Start();
    ASSERT_TRUE(WaitForChildren());

    const std::string work =
        env.UserDir() + "/components/veskar/exec/generator_germany_patch/20250513_1009";
    for (const char* name :
         {"mkraster.bat", "pol.cfg", "dummy.dat", "mkmodel.bat", "mkheader.bat", "patch_gen.log",
          "ravik_area.out", "points.xyz", "points_filtert.xyz", "db_aus_ls.xyz", "db_aus_et.xyz",
          "db_aus_ls_functrans.xyz", "db_aus_ls_functrans_restklpr.xyz", "patch_NI.txt"})
        EXPECT_TRUE(Exists(work + "/" + name)) << name;
    for (const char* name : {"mkraster.bat", "mkmodel.bat", "mkheader.bat"}) {
        // sh -n only checks the syntax and runs nothing, so a value that broke the quoting would
        // show up here.
        const std::string check = "sh -n '" + work + "/" + name + "'";
        EXPECT_EQ(std::system(check.c_str()), 0) << name;
    }
    // The converted file and the temporary files are gone; the inputs stay.
    EXPECT_EQ(DirEntries(dir), (std::vector<std::string>{"land.gkh", "points.llh"}));
    // ShownValues may be null, so the test must stop here before the pointer is used.
    ASSERT_NE(germany.panel->ShownValues(), nullptr);
    const GermanyValues& values = *germany.panel->ShownValues();
    EXPECT_EQ(values[GV_LS_FILE], "land.gkh");
    // The geographic input is converted to cartesian first, and the record then names the
    // converted file instead of points.llh.
    EXPECT_TRUE(values[GV_ETRF_FILE].EndsWith(".xyz"));
    ExpectUtmStart(values);
    // The smallest ETRF latitude (from the GRS80 points) plus one half.
    EXPECT_EQ(values[GV_PLOT_PHI_FR], wxString::Format("%.4f", 51.5413 + 0.5));
    // In numbers: 1.6022 / 0.5 + 0.5 = 3.7044, which is cut to 3.
    EXPECT_EQ(values[GV_CNT_PHI], "3");  // (53.1435 - 51.5413) / 0.5 + 0.5
    const std::vector<std::string> patch = FileLines(work + "/patch_NI.txt");
    ASSERT_EQ(patch.size(), 3u);
    EXPECT_EQ(patch[2], "grid 3 5 print 29.7 21.0");
    EXPECT_TRUE(germany.ControlEnabled());
    EXPECT_EQ(germany.frame.Status(), "");
    KeepForReview(work, "germany");
}

TEST(GeneratorGermany, FailingFirstRunGoesOnAndIsLogged) {
    GeneratorEnv env;
    const std::string templates = env.InstallTemplates("germany_patch");
    // Overwrites the installed template, so it has to come after InstallTemplates. The batch file
    // made from it ends with exit code 3 and leaves no area file.
    WriteBytes(templates + "/mkraster.temp.bat", "ravik -area /nonexistent\nexit 3\n");
    const std::string dir = MakeTempDir();
    WriteBytes(dir + "/points.xyz", XyzFile());
    WriteBytes(dir + "/land.gkh", GkhFile());
    GermanyPanel germany;
    germany.Choose(dir + "/land.gkh", dir + "/points.xyz", "29.7");
    // Empties the log first, so that a message of an earlier test cannot satisfy the check below.
    ClearLog();
    germany.Start();
    ASSERT_TRUE(WaitForChildren());
    EXPECT_TRUE(LogContains("Es sind Probleme aufgetreten, bitte schauen Sie in die Log-Datei"));
    // Without an area file the generation stops after the first run, and the
    // plot dialog still has the record.
    const std::string work =
        env.UserDir() + "/components/veskar/exec/generator_germany_patch/20250513_1009";
    EXPECT_FALSE(Exists(work + "/mkmodel.bat"));
    EXPECT_NE(germany.panel->ShownValues(), nullptr);
    EXPECT_FALSE(germany.ControlEnabled());
}

TEST(GeneratorGermany, ViewModeReadsTheValuesOfAGeneration) {
    const std::string dir = MakeTempDir();
    // The blank and the apostrophe force shell_quote to quote the name, so the view has to undo
    // the quoting to show it as it was.
    const std::string etrf = "my points's.xyz";
    const std::string complete =
        "set PLOT_PHI_FR=52.5\nset PLOT_LAM_FR=8.5\nset PLOT_PHI_TO=53.5\n"
        "set PLOT_LAM_TO=10.5\nset PLOT_FRMT_WIDTH=29.7\n"
        "set PLOT_FRMT_HEIGHT=21\nset FILE_ETRF89=" +
        platform::shell_quote(etrf) + "\n";
    GermanyPanel germany;
    WriteBytes(dir + "/mkmodel.bat", complete);
    germany.panel->ViewGenerationDir(dir);
    ASSERT_NE(germany.panel->ShownValues(), nullptr);
    const GermanyValues& values = *germany.panel->ShownValues();
    // In this mode the entry for the state holds the name of the ETRF file, not a state code.
    EXPECT_EQ(values[GV_BUNDESLAND], wxString::FromUTF8(etrf));
    EXPECT_EQ(values[GV_PLOT_PHI_FR], "52.5000");
    EXPECT_EQ(values[GV_PLOT_LAM_TO], "10.5000");
    EXPECT_EQ(values[GV_PLOT_FRMT_HEIGHT], "21.0000");
    EXPECT_TRUE(germany.ControlEnabled());
    EXPECT_EQ(wxStaticCast(germany.panel->FindWindow(ID_GENERATION), wxTextCtrl)->GetValue(), dir);

    // Incomplete values leave the button as it was, without a message.
    const std::string other = MakeTempDir();
    WriteBytes(other + "/mkmodel.bat", "set PLOT_PHI_FR=52.5\nset FILE_ETRF89=p.xyz\n");
    germany.panel->ViewGenerationDir(other);
    EXPECT_TRUE(germany.ControlEnabled());
    // The incomplete record is thrown away as a whole: its latitude was readable, yet the values
    // of the first directory stay.
    EXPECT_EQ((*germany.panel->ShownValues())[GV_BUNDESLAND], wxString::FromUTF8(etrf));

    wxTEST_DIALOG(germany.panel->ViewGenerationDir(MakeTempDir()),
                  ExpectMessage("Die Datei 'mkmodel.bat' kann im angegebenen Pfad nicht gefunden "
                                "werden!\nAnzeigen der Ergebnisse nicht moeglich!"));
    // Unlike incomplete values, a missing mkmodel.bat does lock the button.
    EXPECT_FALSE(germany.ControlEnabled());
}
