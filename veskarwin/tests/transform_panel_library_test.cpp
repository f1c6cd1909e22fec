// The transformation panel on the service library itself, in the test
// installation of library_service: its Land list, single points and files
// against direct calls of the library, and the terrain height of the
// 2D-to-3D handle.
#include <wx/combobox.h>
#include <wx/sstream.h>

#include <GeographicLib/UTMUPS.hpp>
#include <algorithm>
#include <string>
#include <vector>

#include "datumcalc.h"
#include "file_panels.h"
#include "library_service.h"
#include "panel_fixture.h"
#include "protocol_file.h"
#include "text_table.h"
#include "trafokern/kv_point.h"
#include "trafokern/lusk_sys_dtm.h"

namespace {

using library_service::kDeg;
using library_service::Record;

// Compares two routes to one result: the panel, filled in and started through its controls, and
// Direct, which gives the library the same numbers. The printed list is read back into doubles for
// that.
class LibraryPanelTest : public PanelFixture {
  protected:
    // The library's answer for one point of NISA7P_P53.
    DB_koord Direct(const char* mode, const DB_koord& in, int* code = nullptr,
                    bool twoDimensional = false) {
        library_service::Handle handle(twoDimensional);
        DB_koord out{};
        const int r =
            service->VeskarStructEx(handle.get(), "NISA7P_P53", mode, 0, 0, 0.0, &in, &out, 0, 0);
        // A caller that passes code expects a failure and judges it itself; without it, a nonzero
        // result fails the test here.
        if (code)
            *code = r;
        else
            EXPECT_EQ(r, 0) << mode;
        return out;
    }
    // The three numbers of the first line of a list, behind "  1  ".
    std::vector<double> FirstLineNumbers(int id) {
        const wxString line = Text(id)->GetLineText(0);
        EXPECT_TRUE(line.StartsWith("  1  ")) << line;
        std::vector<double> numbers;
        // Columns are two blanks apart, so splitting at one blank leaves empty parts, which are
        // skipped. Text that isn't a number is dropped too; the count in ExpectPrinted then
        // reveals it.
        for (const wxString& part : wxSplit(line.Mid(5), ' ')) {
            double value = 0;
            if (!part.empty() && part.ToCDouble(&value)) numbers.push_back(value);
        }
        return numbers;
    }
    // Printed with four decimals: within half a unit of the last one.
    static void ExpectPrinted(const std::vector<double>& printed, double x, double y, double z) {
        // The count is asserted first because the indexes below would run past a shorter vector.
        // Rounding to four decimals is off by at most 0.00005; the bound adds a little for binary
        // fractions.
        ASSERT_EQ(printed.size(), 3u);
        EXPECT_NEAR(printed[0], x, 0.51e-4);
        EXPECT_NEAR(printed[1], y, 0.51e-4);
        EXPECT_NEAR(printed[2], z, 0.51e-4);
    }

    // As a member it is constructed before the test body calls Build, so the installation is in
    // place when the panel opens its handles and stays for the direct calls.
    library_service::ScopedLibraryService service;
};

// The ETRS89 side's projection as the request makes it (the datum
// library's UTM on WGS84, the zone from the point), so that the panel is
// compared with the library's own result at the printed precision; the
// projection itself agrees with GeographicLib to 0.1 mm here.
void Utm(const DB_koord& geographic, double& easting, double& northing) {
    CXLuskSysDtm system("WGS84");
    system.SetProjParams("UTM", 0, 0);
    system.FillLuskSys();
    DB_koord projected;
    ASSERT_EQ(tr_BLh2HRh(&geographic, system.GetSys(), &projected, nullptr), 0);
    // In geodetic order x points north and y east, so the projected record is read crosswise. The
    // geographic record has latitude in x and longitude in y, in radians, while GeographicLib
    // below takes degrees.
    easting = projected.y;
    northing = projected.x;
    int zone;
    bool north;
    double e, n, gamma, k;
    GeographicLib::UTMUPS::Forward(geographic.x / kDeg, geographic.y / kDeg, zone, north, e, n,
                                   gamma, k);
    // The library's easting carries the zone in front: zone 32 and 549829.8579 m make
    // 32549829.8579. GeographicLib returns the two apart.
    EXPECT_NEAR(easting, zone * 1e6 + e, 1e-4);
    EXPECT_NEAR(northing, n, 1e-4);
}

DB_koord FromUtm(double easting, double northing, double height) {
    CXLuskSysDtm system("WGS84");
    system.SetProjParams("UTM", 0, 0);
    system.FillLuskSys();
    // Northing goes first here, the reverse of the entry order on the panel and of the
    // Gauss-Krueger records, where x is the easting.
    const DB_koord projected = Record(northing, easting, height);
    DB_koord geographic;
    EXPECT_EQ(tr_HRh2BLh(&projected, system.GetSys(), &geographic, nullptr), 0);
    return geographic;
}

}  // namespace

TEST_F(LibraryPanelTest, LandListHoldsTheLibrarysPatchesSorted) {
    Build();
    auto* land = static_cast<wxComboBox*>(Control(10013));
    std::vector<std::string> names;
    for (const library_service::PatchName& patch : library_service::kPatches)
        names.push_back(patch.name);
    std::sort(names.begin(), names.end());
    ASSERT_EQ(land->GetCount(), names.size());
    for (unsigned i = 0; i < land->GetCount(); ++i) {
        EXPECT_EQ(land->GetString(i).utf8_string(), names[i]);
        // The record attached to an item has to move with its name when the list is sorted;
        // otherwise the panel would show one Land and hold the data of another.
        const auto* record = static_cast<const SStateInfo*>(land->GetClientData(i));
        EXPECT_EQ(wxString::FromUTF8(record->name), land->GetString(i));
    }
    EXPECT_EQ(static_cast<const SStateInfo*>(land->GetClientData(0))->code,
              std::string("NISA7P_P53"));
}

TEST_F(LibraryPanelTest, GaussKruegerToEtrs89AndBackEqualTheLibrary) {
    Build();
    const DB_koord gk = Record(3549920.7523, 5804981.7696, 56.3615);
    Type(10019, "3549920,7523", "5804981.7696", "56.3615");
    Press(10041);
    const DB_koord geographic = Direct("LSET", gk);
    double e, n;
    Utm(geographic, e, n);
    ExpectPrinted(FirstLineNumbers(10037), e, n, geographic.z);
    Screenshot("panel_library_single.png");
    panel->Destroy();
    panel = nullptr;
    Destroy();

    // Back: the UTM position typed on the ETRS89 side.
    settings[SSettings::m_nInFrame] = 0;
    // Frame 0 is ETRS89 and 2 the Land's system, so the direction is now reversed and the direct
    // call uses ETLS instead of LSET. It is set before Build, which brings up a new panel with
    // these settings.
    settings[SSettings::m_nOutFrame] = 2;
    Build();
    const wxString easting = wxString::Format("%.4f", e), northing = wxString::Format("%.4f", n);
    Type(10019, easting.utf8_str(), northing.utf8_str(), "100");
    Press(10041);
    // The typed text has four decimals, so the reference starts from the numbers read back out of
    // it and not from e and n, which can differ by up to 0.05 mm.
    double typedE = 0, typedN = 0;
    easting.ToCDouble(&typedE);
    northing.ToCDouble(&typedN);
    const DB_koord back = Direct("ETLS", FromUtm(typedE, typedN, 100));
    ExpectPrinted(FirstLineNumbers(10037), back.x, back.y, back.z);
}

TEST_F(LibraryPanelTest, PointOutsideThePatchShowsTheLibrarysText) {
    Build();
    int code = 0;
    Direct("LSET", Record(library_service::kOutsideEasting, library_service::kOutsideNorthing, 50),
           &code);
    ASSERT_NE(code, 0);
    char text[1024] = {};
    service->VeskarGetErrorMsg(code, text, sizeof text);
    Type(10019, "3550000", "4000000", "50");
    wxTEST_DIALOG(Press(10041), ExpectMessage(wxString::FromUTF8(text)));
    EXPECT_EQ(Text(10037)->GetValue(), "");
}

TEST_F(LibraryPanelTest, TwoDimensionalHandleGivesTheTerrainHeight) {
    settings[SSettings::m_nInFrame] = 0;
    settings[SSettings::m_nOutFrame] = 2;
    Build();
    // The box is switched before the point is entered: it selects the two-dimensional handle, with
    // which an empty height is accepted.
    Select(10016, 1);
    Type(10019, "32549829.8579", "5803100.3377", "");
    Press(10041);
    const std::vector<double> printed = FirstLineNumbers(10037);
    // Height 0 takes the place of the empty field, and true selects the same kind of handle as the
    // box did. With a null code, Direct checks for success itself.
    const DB_koord direct = Direct("ETLS", FromUtm(32549829.8579, 5803100.3377, 0), nullptr, true);
    EXPECT_EQ(direct.z, library_service::kTerrainHeight);
    ExpectPrinted(printed, direct.x, direct.y, direct.z);
}

TEST_F(LibraryPanelTest, FileRunWritesWhatTheLibraryGives) {
    const std::string dir = MakeTempDir();
    const std::string input = dir + "/points.gkh", output = dir + "/points.utm";
    WriteBytes(input,
               "P1 3549920.7523 5804981.7696 56.3615\n"
               "P2 3550120.5000 5805181.2500 60.0000\n");
    Build();
    Select(10005, 1);
    static_cast<CKvFilePanel*>(Control(10020))->SetPath(wxString::FromUTF8(input));
    static_cast<CKvFilePanel*>(Control(10036))->SetPath(wxString::FromUTF8(output));
    wxTEST_DIALOG(Press(10041), ExpectMessage(VeskarText(411)));

    wxStringInputStream written(wxString::FromUTF8(ReadBytes(output)));
    const DB_koord inputs[] = {Record(3549920.7523, 5804981.7696, 56.3615),
                               Record(3550120.5, 5805181.25, 60)};
    // The stream keeps its position between calls, so the points are compared in file order: the
    // first ReadPoint yields P1, the next P2.
    for (const DB_koord& in : inputs) {
        CXKvPoint point;
        ASSERT_EQ(point.ReadPoint(written, false, false, nullptr), 0) << ReadBytes(output);
        const DB_koord geographic = Direct("LSET", in);
        double e, n;
        Utm(geographic, e, n);
        const DB_koord got = point.get_db_koord();
        EXPECT_NEAR(got.x, e, 0.51e-4);
        EXPECT_NEAR(got.y, n, 0.51e-4);
        EXPECT_NEAR(got.z, geographic.z, 0.51e-4);
    }
    // The systems as the panel names them, with the Land's name from the library.
    const std::string protocol = ReadBytes(TodaysProtocolFile().GetFullPath().utf8_string());
    EXPECT_NE(protocol.find("Eingabesystem: \"DHDN/Projektion/GK/Aurich\"  \n"
                            "Ausgabesystem: \"ETRS89/Projektion/UTM\"  \n"
                            "\nVon 2 Punkten wurden 2 Punkte erfolgreich transformiert.\n"),
              std::string::npos)
        << protocol;
    Screenshot("panel_library_file.png");
}
