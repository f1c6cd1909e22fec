/*
 * Checks the overview from configuration text to canvas state: how lines are parsed, which
 * directory the environment selects, what a Land's file applies to the window and how points
 * arrive and are cleared. Tests built on Overview write real files into a temporary directory that
 * TARVO_USER_DIR points to, then read the results back through the window and the entries.
 * Environment changes made through ScopedEnv are undone when their scope ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "grafical_overview.h"
#include "gui_harness.h"
#include "overview_config.h"
#include "scroll_window.h"
#include "text_table.h"
#include "viewer_test_support.h"

namespace {

// Sets or removes an environment variable for the object's life.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // The old value is copied before the change, since setenv and unsetenv may invalidate the
        // pointer from getenv. m_had keeps a variable that was set but empty apart from one that
        // was not set.
        if (const char* old = std::getenv(name)) m_old = old, m_had = true;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_had)
            setenv(m_name.c_str(), m_old.c_str(), 1);
        else
            unsetenv(m_name.c_str());
    }

  private:
    std::string m_name, m_old;
    bool m_had = false;
};

const char* kBlock =
    "2 2\n2557575 5678450\n-2556778.138397428\n-0.156943779944413\n"
    "-928.5090282122565\n0.005377465357014\n-5677298.262770114\n"
    "-1071.966357312274\n-0.61499594007546\n-0.000615315962932\n";

// An overview with the Länder NI (projection 1) and BB (2) whose
// configuration directory is TARVO_USER_DIR/conf/veskar/pelmor.
struct Overview {
    ScopedHome home;
    std::string user = MakeTempDir();
    std::string dir = user + "/conf/veskar/pelmor";
    // Members are built in the order declared, so user has its value before it goes into the
    // environment. The overview is destroyed first, while the variable is still set.
    ScopedEnv userDir{"TARVO_USER_DIR", user.c_str()};
    CGraficalOverview overview;

    Overview() {
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(overview.CreateGraficWindow());
        // Creating the window empties the entry list, so the Länder are registered after it. NI
        // becomes entry 0 and BB entry 1, the indexes that Id takes.
        overview.AddGraficInfo("ni", 1);
        overview.AddGraficInfo("BB", 2);
        overview.ScanConfigFiles();
    }
    std::string Write(const std::string& name, const std::string& text) {
        WriteBytes(dir + "/" + name, text);
        return dir + "/" + name;
    }
    CScrollWindow* Canvas() { return overview.GetWindow()->GetCanvas(); }
    int Id(int entry) { return overview.GetEntries()[entry]->id; }
};

}  // namespace

TEST(ViewerOverview, ConfigurationLines) {
    // Keys are case-sensitive and need the blanks around the equals sign, so "gf = ", "GF=" and
    // "CV =2" leave the defaults. A version followed by other text keeps its leading number but is
    // logged as defective: 1.7x gives 1.7, abc gives 0.
    const struct {
        const char* text;
        double version;
        bool block;
        const char* picture;
        bool logged;
    } cases[] = {
        {"## comment\nGF = map.png\nCF = ref.txt\nSystem = GK\nCV = 2.0\n", 2.0, false, "map.png",
         false},
        {"GF = a.png\n", 1.0, false, "a.png", false},
        {"CV = abc\n", 0.0, false, "", true},
        {"CV = 1.7x\n", 1.7, false, "", true},
        {"gf = low.png\nGF=tight.png\nCV =2\n", 1.0, false, "", false},
        {"2 2 x\n1 2\n3\n4\n5\n6\n7\n8\n9\n10\n", 1.0, true, "", false},
        {"2\n1 2\n", 1.0, false, "", false},
        {"GF = first.png\nGF = second.png\n", 1.0, false, "second.png", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ClearLog();
        SOverviewConfig config;
        const wxArrayString lines = wxSplit(c.text, '\n', 0);
        for (const wxString& line : lines) config.TakeLine(line);
        EXPECT_DOUBLE_EQ(config.version, c.version);
        EXPECT_EQ(config.georeference.HasValues(), c.block);
        EXPECT_EQ(config.picture, c.picture);
        EXPECT_EQ(LogContains("defekte Konfigurationsdatei in Config-File-Version"), c.logged);
        if (c.block) EXPECT_EQ(config.georeference.Values()[9], 10.0);
    }
}

TEST(ViewerOverview, ConfigurationDirectoryFromTheEnvironment) {
    ScopedHome home;
    CGraficalOverview overview;
    {
        ScopedEnv user("TARVO_USER_DIR", "/u//user");
        overview.ScanConfigFiles();
        EXPECT_EQ(overview.GetConfigDirectory().GetPath(), "/u/user/conf/veskar/pelmor");
    }
    {
        // An empty variable counts as not set, so the root directory is used, which gets no conf
        // level.
        ScopedEnv user("TARVO_USER_DIR", "");
        ScopedEnv root("TARVO_ROOT_DIR", "/opt/tarvo");
        overview.ScanConfigFiles();
        EXPECT_EQ(overview.GetConfigDirectory().GetPath(), "/opt/tarvo/veskar/pelmor");
    }
    ScopedEnv user("TARVO_USER_DIR", nullptr);
    ScopedEnv root("TARVO_ROOT_DIR", nullptr);
    wxTEST_DIALOG(overview.ScanConfigFiles(), ExpectMessage(VeskarText(523)));
    // This is still the result of the scan before: a scan that finds neither variable leaves the
    // directory alone.
    EXPECT_EQ(overview.GetConfigDirectory().GetPath(), "/opt/tarvo/veskar/pelmor");
}

TEST(ViewerOverview, LandConfigurationGivesPictureGeoreferenceAndReferencePoints) {
    Overview o;
    wxImage image(60, 40);
    ASSERT_TRUE(image.SaveFile(o.dir + "/ni.png", wxBITMAP_TYPE_PNG));
    o.Write("ref.txt", "A 2557575 5678450 10\nB 2558575 5679450 20\n");
    // No configuration line names this file; it is found beside ref.txt by its stem and supplies
    // the one residual series.
    o.Write("ref.resv", "A 2557575.01 5678450 10\n");
    o.Write("NI.cfg", std::string("GF = ni.png\nCF = ref.txt\nCV = 1.5\n") + kBlock);
    EXPECT_FALSE(o.overview.IsWindowShown());
    o.overview.ReadConfigFile("NI");
    EXPECT_EQ(o.Id(0), 1);
    EXPECT_EQ(o.Canvas()->GetProjectionType(), 1);
    EXPECT_EQ(o.Canvas()->GetGeoreference().size(), 10u);
    EXPECT_EQ(o.Canvas()->GetExtent(), wxSize(60, 40));
    EXPECT_EQ(o.Canvas()->GetReferenceCoords().size(), 2u);
    EXPECT_EQ(o.Canvas()->GetResidualSeriesCount(), 1);

    // The picture stays loaded even when its file changes.
    wxImage larger(90, 70);
    ASSERT_TRUE(larger.SaveFile(o.dir + "/ni.png", wxBITMAP_TYPE_PNG));
    o.overview.ReadConfigFile("NI");
    EXPECT_EQ(o.Canvas()->GetExtent(), wxSize(60, 40));

    o.overview.ShowWindow();
    EXPECT_TRUE(o.overview.IsWindowShown());
    // Closing hides the window and empties the reference points but does not destroy it, so it can
    // still be queried.
    EXPECT_TRUE(o.overview.CloseWindow());
    EXPECT_FALSE(o.overview.IsWindowShown());
    EXPECT_TRUE(o.Canvas()->GetReferenceCoords().empty());
}

TEST(ViewerOverview, ConfigurationProblemsAreReportedOneByOne) {
    Overview o;
    // Entries are stored in upper case and the name is compared as given, so "ni" finds nothing
    // although NI is registered.
    wxTEST_DIALOG(o.overview.ReadConfigFile("ni"),
                  ExpectMessage("ReadConfigFile(...) No GraficInfo found"));
    wxTEST_DIALOG(o.overview.ReadConfigFile("BB"),
                  ExpectMessage("Config-Datei '" + o.dir + "/BB.cfg' nicht gefunden!"));
    wxImage image(20, 20);
    ASSERT_TRUE(image.SaveFile(o.dir + "/bb.PNG", wxBITMAP_TYPE_PNG));
    // Reading goes on after a missing picture or coordinate file, so each configuration from here
    // on lacks just one of the two; otherwise a second box would open.
    o.Write("BB.cfg", "GF = bb.PNG\nCF = none.txt\nCV = 1.4\n");
    wxTEST_DIALOG(
        o.overview.ReadConfigFile("BB"),
        ExpectMessage("Referenz-Koordianten-Datei '" + o.dir + "/none.txt' nicht gefunden!"));
    EXPECT_EQ(o.Id(1), -1);
    EXPECT_FALSE(o.overview.GetEntries()[1]->picture.IsOk());  // upper-case extension
    // A later file of version 2 does not bring the projection back.
    o.Write("ref.txt", "A 2557575 5678450 10\n");
    o.Write("BB.cfg", "GF = gone.png\nCF = ref.txt\nCV = 2\n");
    wxTEST_DIALOG(o.overview.ReadConfigFile("BB"),
                  ExpectMessage("Bild-Datei '" + o.dir + "/gone.png' nicht gefunden!"));
    EXPECT_EQ(o.Id(1), -1);
    EXPECT_EQ(o.Canvas()->GetProjectionType(), -1);
    // Without a "CV = " line the file counts as version 1.0.
    o.Write("NI.cfg", "CF = ref.txt\n");
    wxTEST_DIALOG(o.overview.ReadConfigFile("NI"),
                  ExpectMessage("Bild-Datei '" + o.dir + "/' nicht gefunden!"));
    EXPECT_EQ(o.Id(0), -1);
}

TEST(ViewerOverview, TransformedPointsFromLinesAndFiles) {
    Overview o;
    wxArrayString lines;
    lines.Add("P1 2557575 5678450");  // three tokens: skipped
    lines.Add("P2 2557600 5678460 12.5");
    lines.Add("P3 2557700 5678470 13 extra");  // five: skipped
    // Tab, CR and LF separate tokens too, so this line has four, and 2557800x is read as 2557800.
    lines.Add("P4\t2557800x 5678480 14\r\n");
    o.overview.AddPoints(lines);
    // A reference to the canvas's own list, so the sizes checked further down follow the clearing
    // and reading in between.
    const SViewCoordList& points = o.Canvas()->GetTransformedCoords();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0]->point->GetName(), "P2");
    EXPECT_EQ(points[0]->point->GetZ(), 12.5);
    EXPECT_EQ(points[1]->point->GetX(), 2557800.0);
    EXPECT_EQ(o.Canvas()->GetCursorIndex(), 0);

    o.overview.ClearPoints();
    EXPECT_TRUE(o.Canvas()->GetTransformedCoords().empty());
    EXPECT_EQ(o.overview.GetWindow()->GetTransformedList().GetCount(), 0u);

    // In a file the height may be missing, whereas AddPoints skips a line of three tokens.
    const std::string file =
        o.Write("t.txt", "# comment\nQ1 2557575 5678450 1\nQ2 2557600 5678460\n");
    o.overview.ReadPointFile(file);
    EXPECT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1]->point->GetZ(), -1e9);  // height missing
    // Points are appended: the 2 from before and Q3, read ahead of the faulty Q4, make 3.
    const std::string bad = o.Write("bad.txt", "Q3 2557575 5678450 1\nQ4 x 5678460 2\n");
    wxTEST_DIALOG(o.overview.ReadPointFile(bad), ExpectMessage(VeskarText(419)));
    EXPECT_EQ(points.size(), 3u);  // what was read stays
}
