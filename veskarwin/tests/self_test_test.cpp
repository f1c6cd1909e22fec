#include <wx/app.h>
#include <wx/filename.h>

#include <GeographicLib/UTMUPS.hpp>
#include <cstdlib>
#include <filesystem>

#include "frame_support.h"
#include "self_test_input.h"
#include "transform_modul.h"

namespace {

constexpr double kDeg = 3.141592653589793 / 180;

// The self-test in the main frame with its input in a source tree (QD_SRC);
// the fake answers every point with one ETRS89 position.
class SelfTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        source = MakeTempDir();
        setenv("QD_SRC", source.c_str(), 1);
        dir = source + "/sourcen/post/veskar/veskar_win/veskarwin/Selbsttest";
        std::filesystem::create_directories(dir);
        fake->ex2Output = [](const FakeHandle*, const DB_koord&, DB_koord& out) {
            out.x = 52.5 * kDeg;
            out.y = 9.5 * kDeg;
            out.z = 45.25;
        };
        double gamma, k;
        int zone;
        bool north;
        GeographicLib::UTMUPS::Forward(52.5, 9.5, zone, north, easting, northing, gamma, k);
        easting += zone * 1e6;
    }
    void TearDown() override {
        unsetenv("QD_SRC");
        FrameTest::TearDown();
    }
    void WriteInput(const std::string& text) { WriteBytes(dir + "/InputKoordinaten.txt", text); }
    std::string Result() const { return ReadBytes(dir + "/Ergebnis.txt"); }
    // The Land row, its correct ETRS89 UTM target and a wrong one for a second
    // Land, an approximate-height row and a main-meridian row.
    std::string Rows() const {
        const wxString utm = wxString::Format("%.4f %.4f", easting, northing);
        const wxString wrong = wxString::Format("%.4f %.4f", easting + 5, northing);
        return std::string("6\n") +
               "r1 LS PROJ GK NISA7P_P53 - - 3550000 5817000 41 # 2\n"
               "r2 ETRF89 PROJ UTM - NISA7P_P53 - " + utm.ToStdString() + " 45.25 #\n"
               "r3 LS PROJ GK NISA7P_P54 - - 3550000 5817000 41 # 4\n"
               "r4 ETRF89 PROJ UTM - NISA7P_P54 - " + wrong.ToStdString() + " 45.25 #\n"
               "r5 LS PROJ GK - NAHH - 3550000 5817000 50 #\n"
               "r6 DB_REF PROJ GK - FOST - 1 2 3 # 9\n";
    }
    bool RunSelfTest() {
        if (!Build()) return false;
        frame->TransformModul()->StartSelfTest();
        return true;
    }

    std::string source;
    std::string dir;
    double easting = 0;
    double northing = 0;
};

}  // namespace

TEST_F(SelfTest, WritesEveryComparedCombination) {
    WriteInput(Rows());
    wxTEST_DIALOG(ASSERT_TRUE(RunSelfTest()),
                  ExpectMessage("Soll der Selbsttest gestartet werden?", wxID_YES),
                  ExpectMessage("Der Test wurde erfolgreich beendet"));
    const std::string result = Result();
    std::printf("%s", result.c_str());
}
