/*
 * Runs the main frame's self-test from its input file to its result file, then checks the reader
 * of that input by itself. The fixture lays out a temporary source tree, points QD_SRC at it and
 * lets the fake answer with one fixed position, so the expected differences are known beforehand.
 * A frame test writes the input, starts the self-test inside wxTEST_DIALOG, whose expected
 * messages must come in the order listed, and then looks at the result file and at the calls the
 * fake has counted. The last tests need no frame and call ReadSelfTestFile and ParseSelfTestRow
 * directly.
 */
#include <wx/app.h>
#include <wx/filename.h>

#include <GeographicLib/UTMUPS.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "frame_support.h"
#include "self_test_input.h"
#include "transform_modul.h"

namespace {

// Radians in one degree. The fake hands out angles in radians, so 52.5 degrees leave it as about
// 0.9163.
constexpr double kDeg = 3.141592653589793 / 180;

// The self-test in the main frame with its input in a source tree (QD_SRC);
// the fake answers every point with one ETRS89 position.
class SelfTest : public FrameTest {
  protected:
    // The tree, QD_SRC and the fake's answer must stand before a test calls Build or starts the
    // self-test. The target coordinates are computed here from the same position the fake returns,
    // so a consistent row differs by rounding alone.
    void SetUp() override {
        FrameTest::SetUp();
        source = MakeTempDir();
        setenv("QD_SRC", source.c_str(), 1);
        dir = source + "/sourcen/post/veskar/veskar_win/veskarwin/Selbsttest";
        std::filesystem::create_directories(dir);
        // The input point is ignored: x takes the latitude, y the longitude and z the height. The
        // 45.25 is also the height typed in rows r2 and r4, so it has to change together with
        // them.
        fake->ex2Output = [](const FakeHandle*, const DB_koord&, DB_koord& out) {
            out.x = 52.5 * kDeg;
            out.y = 9.5 * kDeg;
            out.z = 45.25;
        };
        double gamma, k;
        int zone;
        bool north;
        GeographicLib::UTMUPS::Forward(52.5, 9.5, zone, north, easting, northing, gamma, k);
        // The zone number goes in front of the easting: 9.5 degrees east lies in zone 32, so about
        // 533900 m becomes about 32533900.
        easting += zone * 1e6;
    }
    // The variable belongs to the whole process; left set, it would lead later tests to this
    // test's tree.
    void TearDown() override {
        unsetenv("QD_SRC");
        FrameTest::TearDown();
    }
    // Uses dir as it is at the time of the call, as Result does, so a test that points dir
    // elsewhere moves both files together.
    void WriteInput(const std::string& text) { WriteBytes(dir + "/InputKoordinaten.txt", text); }
    std::string Result() const { return ReadBytes(dir + "/Ergebnis.txt"); }
    // The Land row, its correct ETRS89 UTM target and a wrong one for a second
    // Land, an approximate-height row and a main-meridian row.
    std::string Rows() const {
        // Four decimals of a metre round by at most 0.05 mm, which the tolerance in the comparison
        // has to allow for.
        const wxString utm = wxString::Format("%.4f %.4f", easting, northing);
        const wxString wrong = wxString::Format("%.4f %.4f", easting + 5, northing);
        // The first line is the number of rows. For r1 and r3 the number behind # names the row
        // with the target, counted from 1: r1 is compared with row 2, r3 with row 4. For r6 the 9
        // is the main meridian, and the 50 of r5 is its approximate height.
        return std::string("6\n") +
               "r1 LS PROJ GK NISA7P_P53 - - 3550000 5817000 41 # 2\n"
               "r2 ETRF89 PROJ UTM - NISA7P_P53 - " +
               utm.ToStdString() +
               " 45.25 #\n"
               "r3 LS PROJ GK NISA7P_P54 - - 3550000 5817000 41 # 4\n"
               "r4 ETRF89 PROJ UTM - NISA7P_P54 - " +
               wrong.ToStdString() +
               " 45.25 #\n"
               "r5 LS PROJ GK - NAHH - 3550000 5817000 50 #\n"
               "r6 DB_REF PROJ GK - FOST - 1 2 3 # 9\n";
    }
    // Gives false without starting anything when the frame cannot be built. StartSelfTest asks its
    // question at once, so call this inside wxTEST_DIALOG.
    bool RunSelfTest() {
        if (!Build()) return false;
        frame->TransformModul()->StartSelfTest();
        return true;
    }

    std::string source;
    // Folder of the input and the result; a test may set it to the place below the user directory.
    std::string dir;
    // Target easting in metres with the zone in front, filled by SetUp.
    double easting = 0;
    double northing = 0;
};

// The three differences of the combination line of input row `in`.
bool Differences(const std::string& result, int in, double d[3]) {
    // The row number is padded to four places as in the result file, so row 1 is searched as
    // "Input:    1 -> Output: ".
    const std::string head = wxString::Format("Input: %4d -> Output: ", in).ToStdString();
    const size_t at = result.find(head);
    if (at == std::string::npos) return false;
    int out = 0;
    // Four values must be read: the output row and three differences in millimetres. If fewer are
    // found the result is false and d may be partly filled, so callers assert before they use it.
    return std::sscanf(result.c_str() + at + head.size(), "%d   |  dx = %lf   dy = %lf   dz = %lf",
                       &out, &d[0], &d[1], &d[2]) == 4;
}

}  // namespace

TEST_F(SelfTest, WritesEveryComparedCombination) {
    WriteInput(Rows());
    // Started from the Japan generator: the test's first event reaches the
    // frame, which shows the transformation module.
    StoreSettings({{SSettings::m_nModule, 1}});
    wxTEST_DIALOG(ASSERT_TRUE(RunSelfTest()),
                  ExpectMessage("Soll der Selbsttest gestartet werden?", wxID_YES),
                  ExpectMessage("Der Test wurde erfolgreich beendet"));
    EXPECT_EQ(frame->GetCurrentModule(), 0);
    const std::string result = Result();
    const std::string rule = std::string(55, '-') + " \n\n";
    // Searching backwards from position 0 can match at the start alone, so this checks that the
    // file begins with the heading.
    EXPECT_EQ(result.rfind("Kombination aller sinnvollen M\xC3\xB6glichkeiten \n" + rule, 0), 0u)
        << result;
    EXPECT_EQ(result.find('\r'), std::string::npos);
    double d[3];
    // The consistent row: the shown result has four decimals, so the
    // difference to the reference's rounding stays within 0.1 mm.
    ASSERT_TRUE(Differences(result, 1, d)) << result;
    for (double v : d) EXPECT_LE(std::fabs(v), 0.1 + 1e-6);
    EXPECT_NE(result.find("Input:    1 -> Output:    2   |  "), std::string::npos);
    EXPECT_NE(result.find("|  DHDN Projektion GK Niedersachsen Weser -> ETRS89 Projektion UTM\n"),
              std::string::npos);
    // The wrong row is 5 m off in easting.
    ASSERT_TRUE(Differences(result, 3, d));
    // The target was typed 5 m too far east and the difference comes out positive, so it is target
    // minus result, in millimetres: 5 m gives 5000.
    EXPECT_NEAR(d[0], 5000, 0.1);
    EXPECT_NE(result.find("\n\nTesten der Naeherungsh\xC3\xB6he \n" + rule), std::string::npos);
    EXPECT_NE(result.find("N\xC3\xA4herungsh\xC3\xB6he:               50   |   Rechtswert: "),
              std::string::npos);
    EXPECT_NE(result.find("\n\nTesten der Abbildung auf den Meridian \n" + rule),
              std::string::npos);
    // The values 1, 2 and 3 are the coordinates of r6, printed back as the target.
    EXPECT_NE(result.find("Soll-Wert:           |   Rechtswert:                1   Hochwert:       "
                          "         2    H\xC3\xB6he:                3 \n"),
              std::string::npos);
    EXPECT_NE(result.find("Hauptmeridian:   9   |   Rechtswert: "), std::string::npos);
    // The approximate-height row was typed without a height, with its
    // approximate height.
    bool approximate = false;
    for (const FakeSetup& setup : fake->setups)
        if (setup.heightGiven && setup.height == 50) approximate = true;
    EXPECT_TRUE(approximate);
}

TEST_F(SelfTest, NoChangesNothing) {
    // The input is complete, so the answer No is the one thing that keeps the test from running.
    WriteInput(Rows());
    wxTEST_DIALOG(ASSERT_TRUE(RunSelfTest()),
                  ExpectMessage("Soll der Selbsttest gestartet werden?", wxID_NO));
    EXPECT_FALSE(std::filesystem::exists(dir + "/Ergebnis.txt"));
    EXPECT_EQ(fake->ex2Count, 0);
}

TEST_F(SelfTest, WithoutEitherVariableThereIsNoPlaceToLook) {
    // The frame is built while the variables are still set and they are removed afterwards, so
    // their absence meets the self-test alone. RunSelfTest would do both in one go and cannot be
    // used here.
    ASSERT_TRUE(Build());
    unsetenv("QD_SRC");
    unsetenv("TARVO_USER_DIR");
    wxTEST_DIALOG(frame->TransformModul()->StartSelfTest(),
                  ExpectMessage("Soll der Selbsttest gestartet werden?", wxID_YES),
                  ExpectMessage("Cannot find environment variable"));
    EXPECT_EQ(fake->ex2Count, 0);
}

// Both variables set, no input at either place: the message names both.
TEST_F(SelfTest, AMissingInputIsNamedAtEveryPlaceLookedAt) {
    // The second place searched; the message lists it after the one below QD_SRC.
    const std::string user = home.Path() + "/components/veskar/selbsttest/InputKoordinaten.txt";
    wxTEST_DIALOG(ASSERT_TRUE(RunSelfTest()),
                  ExpectMessage("Soll der Selbsttest gestartet werden?", wxID_YES),
                  ExpectMessage("Cannot find the self-test input file:\n" + dir +
                                "/InputKoordinaten.txt\n" + user));
    EXPECT_EQ(fake->ex2Count, 0);
}

// A directory in the input's place cannot be read, by root either; the test
// names it and does not go on with the input of the other place.
TEST_F(SelfTest, AnUnreadableInputIsNamed) {
    std::filesystem::create_directories(dir + "/InputKoordinaten.txt");
    const std::string user = home.Path() + "/components/veskar/selbsttest";
    std::filesystem::create_directories(user);
    // A good input at the second place: if the self-test went on to it, the fake would count calls
    // and a result would appear in this folder.
    WriteBytes(user + "/InputKoordinaten.txt", Rows());
    wxTEST_DIALOG(
        ASSERT_TRUE(RunSelfTest()),
        ExpectMessage("Soll der Selbsttest gestartet werden?", wxID_YES),
        ExpectMessage("Cannot read the self-test input file:\n" + dir + "/InputKoordinaten.txt"));
    EXPECT_EQ(fake->ex2Count, 0);
    EXPECT_FALSE(std::filesystem::exists(user + "/Ergebnis.txt"));
}

TEST_F(SelfTest, InputBelowTheUserDirectoryAndAnUnwritableResult) {
    // Without QD_SRC the user directory is the place that remains.
    unsetenv("QD_SRC");
    dir = home.Path() + "/components/veskar/selbsttest";
    // A directory with the name of the result file keeps that file from being opened for writing.
    std::filesystem::create_directories(dir + "/Ergebnis.txt");
    WriteInput(Rows());
    wxTEST_DIALOG(ASSERT_TRUE(RunSelfTest()),
                  ExpectMessage("Soll der Selbsttest gestartet werden?", wxID_YES),
                  ExpectMessage("Fehler beim Selbsttest"));
    // The points are computed although the result cannot be stored, so the failure shows up after
    // the transformation calls.
    EXPECT_GT(fake->ex2Count, 0);
}

TEST_F(SelfTest, AutoStateLandsAreNeverSelected) {
    // Last in the sorted Land lists: the approximate-height and meridian
    // sections pick item 0 of them as they stand.
    fake->states.push_back(FakeStateRecord("Niedersachsen West (AutoState)", "NISA7P_P99", 1));
    WriteInput(Rows());
    wxTEST_DIALOG(ASSERT_TRUE(RunSelfTest()),
                  ExpectMessage("Soll der Selbsttest gestartet werden?", wxID_YES),
                  ExpectMessage("Der Test wurde erfolgreich beendet"));
    // With no setups recorded the loop below would pass without checking anything.
    ASSERT_FALSE(fake->setups.empty());
    for (const FakeSetup& setup : fake->setups) EXPECT_NE(setup.land, "NISA7P_P99");
}

TEST_F(SelfTest, HugeRowCountReadsOnlyTheRowsThatFollow) {
    std::string rows = Rows();
    // Replaces the count 6 by the largest 32-bit number and keeps all from the first line end on,
    // so six rows follow a count of over four thousand million.
    WriteInput("4294967295" + rows.substr(rows.find('\n')));
    SelfTestInput input;
    ASSERT_TRUE(ReadSelfTestFile(dir + "/InputKoordinaten.txt", input));
    EXPECT_EQ(input.rowCount, 4294967295ul);
    EXPECT_EQ(input.rows.size(), 6u);
    wxTEST_DIALOG(ASSERT_TRUE(RunSelfTest()),
                  ExpectMessage("Soll der Selbsttest gestartet werden?", wxID_YES),
                  ExpectMessage("Der Test wurde erfolgreich beendet"));
    double d[3];
    EXPECT_TRUE(Differences(Result(), 1, d));
}

TEST(SelfTestInput, RowsTakeTextsAndNumbers) {
    // A row has up to fourteen texts, T[0] to T[13], and then numbers. A # ends the texts early:
    // "# 3 12abc x" leaves T[10] empty and gives 3, 12 and 0. Without it, "50 1 2.5 7 4 5" fills
    // T[10] to T[13] and leaves 4 and 5 as numbers. Missing numbers stay 0, and one too large for
    // an int becomes 2147483647.
    struct Case {
        const char* line;
        const char* t10;
        const char* t13;
        int n[3];
    } cases[] = {
        {"a b c d e f g h i j # 3 12abc x", "", "", {3, 12, 0}},
        {"a b c d e f g h i j 50 1 2.5 7 4 5", "50", "7", {4, 5, 0}},
        {"a\tb c d e f g h i j #\t-2", "", "", {-2, 0, 0}},
        {"a b c", "", "", {0, 0, 0}},
        {"a b c d e f g h i j # 99999999999", "", "", {2147483647, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const SSelfTestRow row = ParseSelfTestRow(c.line);
        EXPECT_EQ(row.T[0], "a");
        EXPECT_EQ(row.T[10], c.t10);
        EXPECT_EQ(row.T[13], c.t13);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(row.N[i], c.n[i]) << i;
    }
    // Eleven numbers for a row: the eleventh must not replace the tenth.
    const SSelfTestRow many = ParseSelfTestRow("a b c d e f g h i j # 1 2 3 4 5 6 7 8 9 10 11");
    EXPECT_EQ(many.N[9], 10);
}

TEST(SelfTestInput, CountLimitsTheRowsAndTheEncodingIsRecognised) {
    const std::string dir = MakeTempDir();
    const std::string file = dir + "/InputKoordinaten.txt";
    WriteBytes(file, "2\nr1 X\nr2 Y\nr3 Z\n");
    SelfTestInput input;
    ASSERT_TRUE(ReadSelfTestFile(file, input));
    ASSERT_EQ(input.rows.size(), 2u);
    EXPECT_EQ(input.rows[1].T[1], "Y");
    // UTF-16 with its mark, CR LF line ends.
    const char utf16[] =
        "\xFF\xFE"
        "1\0\r\0\n\0"
        "\xFC\0 \0L\0S\0";
    // The explicit size keeps the zero bytes inside the text and drops the one that ends the
    // literal. The literal is split after the mark because a hex escape would otherwise take the
    // following 1 as one of its digits.
    WriteBytes(file, std::string(utf16, sizeof utf16 - 1));
    ASSERT_TRUE(ReadSelfTestFile(file, input));
    // The same object held two rows before, so one row here also shows that reading replaces the
    // old rows.
    ASSERT_EQ(input.rows.size(), 1u);
    EXPECT_EQ(input.rows[0].T[0], wxString::FromUTF8("\xC3\xBC"));
    EXPECT_EQ(input.rows[0].T[1], "LS");
    EXPECT_FALSE(ReadSelfTestFile(dir + "/missing.txt", input));
    EXPECT_FALSE(ReadSelfTestFile(dir, input));
}

TEST(SelfTestInput, AZeroByteEndsNoRow) {
    const std::string dir = MakeTempDir();
    const std::string file = dir + "/InputKoordinaten.txt";
    // The length is given because the text would otherwise end at its first zero byte, after 16 of
    // the 27 bytes. That byte also stands between the CR and the LF, so the two are no pair and
    // each ends a row.
    WriteBytes(file, std::string("4294967295\nr1 X\n\0\r\0\n\0a\0 \0b\0", 27));
    SelfTestInput input;
    ASSERT_TRUE(ReadSelfTestFile(file, input));
    EXPECT_EQ(input.rowCount, 4294967295ul);
    EXPECT_EQ(input.rows.size(), 4u);  // "r1 X", "\0", "\0", "\0a\0 \0b\0"
    EXPECT_EQ(input.rows[0].T[1], "X");
}
