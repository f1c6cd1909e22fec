// The writers' exact lines, reading them back, and the diagnostic listings.
#include <gtest/gtest.h>
#include <wx/txtstrm.h>

#include <clocale>
#include <cmath>
#include <functional>
#include <string>

#include "locale_scope.h"
#include "point_test_streams.h"

namespace {

using Writer = std::function<void(const CXKvPoint&, wxTextOutputStream&)>;

// 52 30 15.12345 N, 13 24 36 E, with awkward accuracies.
CXKvPoint Geographic() {
    // Angles go in as radians. The first accuracy has more digits than the writers print:
    // 0.0123456789012345 becomes 1.2345678901235e-02.
    CXKvPoint p("P1", Rad(52 + 30.0 / 60 + 15.12345 / 3600), Rad(13 + 24.0 / 60 + 36.0 / 3600),
                123.4567, 0.0123456789012345, 0.02, 0.03, -0.5, 0.25, 0.125);
    return p;
}

// y has five decimals and the writers print four, so 3456789.01234 shows up as 3456789.0123. The
// negative rxz checks that a sign keeps the columns in place.
CXKvPoint Plane() {
    return CXKvPoint("Punkt-7", 5812345.6789, 3456789.01234, 45.6, 0.01, 0.02, 0.03, 0.1, -0.2,
                     0.3);
}

TEST(PointWriter, GoldenLines) {
    // The points below are copies of the two base points, changed only in what their case is
    // about, so a difference in the output points to that change.
    CXKvPoint flagged = Plane();
    flagged.SetStochFlag(true);
    CXKvPoint noHeight = Plane();
    noHeight.SetZ(-1e9);
    CXKvPoint lowHeight = Plane();
    // Just above the marker -1e9, so a writer that tested for "about -1e9" or rounded first would
    // drop this height.
    lowHeight.SetZ(-999999999.9999);
    CXKvPoint south = Geographic();
    // -0.5 degrees has 0 whole degrees, which cannot carry a sign, so it is written as 0 -30
    // 0.00000. The longitude of -3.6 seconds has 0 minutes as well, and the sign moves on to the
    // seconds.
    south.SetX(Rad(-0.5));
    south.SetY(Rad(-(3.6 / 3600)));
    CXKvPoint geoFlaggedNoHeight = Geographic();
    geoFlaggedNoHeight.SetStochFlag(true);
    geoFlaggedNoHeight.SetZ(-1e9);
    CXKvPoint longName = Plane();
    // 300 characters, of which 256 are kept: the 250 a's and the first 6 b's. The change of letter
    // makes the place of the cut visible.
    longName.SetName(std::string(250, 'a') + std::string(50, 'b'));

    // In the long forms the first bool asks for the accuracies and the second leaves out the
    // height, and with it sz, rxz and ryz. The short forms take both decisions from the point, by
    // its flag and by z = -1e9. The stochastic LLh texts end in a blank before the line end and
    // the Sol texts do not; the comparison is exact, so both have to stay that way.
    const struct {
        const char* label;
        CXKvPoint point;
        Writer write;
        std::string expected;
    } cases[] = {
        {"LLh stochastic with height", Geographic(),
         [](auto& p, auto& out) { p.PunktOutLLh(out, true, false); },
         "          P1   52 30 15.12345   13 24 36.00000    123.4567 \\\n"
         "       1.2345678901235e-02   2.0000000000000e-02   3.0000000000000e-02 \\\n"
         "      -5.0000000000000e-01   2.5000000000000e-01   1.2500000000000e-01 \n"},
        {"LLh with height", Geographic(),
         [](auto& p, auto& out) { p.PunktOutLLh(out, false, false); },
         "          P1   52 30 15.12345   13 24 36.00000    123.4567\n"},
        {"LLh stochastic without height", Geographic(),
         [](auto& p, auto& out) { p.PunktOutLLh(out, true, true); },
         "          P1   52 30 15.12345   13 24 36.00000 \\\n"
         "       1.2345678901235e-02   2.0000000000000e-02 \\\n"
         "      -5.0000000000000e-01 \n"},
        {"LLh without height", Geographic(),
         [](auto& p, auto& out) { p.PunktOutLLh(out, false, true); },
         "          P1   52 30 15.12345   13 24 36.00000\n"},
        {"LLh sign on the first component that is not 0", south,
         [](auto& p, auto& out) { p.PunktOutLLh(out, false, true); },
         "          P1    0 -30  0.00000    0  0 -3.60000\n"},
        {"Sol stochastic with height", Plane(),
         [](auto& p, auto& out) { p.PunktOutSol(out, true, false); },
         "     Punkt-7   5812345.6789  3456789.0123     45.6000 \\\n"
         "       1.0000000000000e-02   2.0000000000000e-02   3.0000000000000e-02 \\\n"
         "       1.0000000000000e-01  -2.0000000000000e-01   3.0000000000000e-01\n"},
        {"Sol with height", Plane(), [](auto& p, auto& out) { p.PunktOutSol(out, false, false); },
         "     Punkt-7   5812345.6789  3456789.0123     45.6000\n"},
        {"Sol stochastic without height", Plane(),
         [](auto& p, auto& out) { p.PunktOutSol(out, true, true); },
         "     Punkt-7   5812345.6789  3456789.0123 \\\n"
         "       1.0000000000000e-02   2.0000000000000e-02 \\\n"
         "       1.0000000000000e-01\n"},
        {"Sol without height", Plane(), [](auto& p, auto& out) { p.PunktOutSol(out, false, true); },
         "     Punkt-7   5812345.6789  3456789.0123\n"},
        {"Sol short form, flag set", flagged, [](auto& p, auto& out) { p.PunktOutSol(out); },
         "     Punkt-7   5812345.6789  3456789.0123     45.6000 \\\n"
         "       1.0000000000000e-02   2.0000000000000e-02   3.0000000000000e-02 \\\n"
         "       1.0000000000000e-01  -2.0000000000000e-01   3.0000000000000e-01\n"},
        {"Sol short form, the bool is not used", Plane(),
         [](auto& p, auto& out) { p.PunktOutSol(out, true); },
         "     Punkt-7   5812345.6789  3456789.0123     45.6000\n"},
        {"Sol short form, z = -1e9 is no height", noHeight,
         [](auto& p, auto& out) { p.PunktOutSol(out); },
         "     Punkt-7   5812345.6789  3456789.0123\n"},
        {"Sol short form, z = -999999999.9999 is a height", lowHeight,
         [](auto& p, auto& out) { p.PunktOutSol(out); },
         "     Punkt-7   5812345.6789  3456789.0123  -999999999.9999\n"},
        {"LLh short form: the flag and z = -1e9, not the bool", geoFlaggedNoHeight,
         [](auto& p, auto& out) { p.PunktOutLLh(out, false); },
         "          P1   52 30 15.12345   13 24 36.00000 \\\n"
         "       1.2345678901235e-02   2.0000000000000e-02 \\\n"
         "      -5.0000000000000e-01 \n"},
        {"name cut after 256 characters", longName,
         [](auto& p, auto& out) { p.PunktOutSol(out, false, true); },
         std::string(250, 'a') + std::string(6, 'b') + "   5812345.6789  3456789.0123\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(WrittenText([&](wxTextOutputStream& out) { c.write(c.point, out); }), c.expected);
    }
}

// Half a unit of the written decimals.
constexpr double kHalfSecondDecimal = 0.5e-5 / 3600 * 3.141592653589793 / 180;
// Heights are written with four decimals. The plane coordinates are too, so the tests use this
// tolerance for them as well.
constexpr double kHalfHeightDecimal = 0.5e-4;

// Starts at index 3, behind the coordinates. Thirteen decimals in exponent form leave an error of
// at most half a unit, 5e-14, in a mantissa of at least 1, so the bound is relative to the value.
// For a written 0 the tolerance is 0 and the value read has to be exactly 0.
void ExpectAccuraciesRoundTrip(const CXKvPoint& read, const CXKvPoint& written) {
    const Values r = ValuesOf(read), w = ValuesOf(written);
    for (int i = 3; i < 9; ++i) EXPECT_NEAR(r[i], w[i], 5e-14 * std::fabs(w[i])) << "value " << i;
}

TEST(PointRoundTrip, StochasticGeographicPointsWithHeight) {
    // Germany, the sign on the minutes or seconds near 0, and the far east.
    const double angles[][2] = {
        {52 + 30.0 / 60 + 15.12345 / 3600, 13 + 24.0 / 60 + 36.0 / 3600},
        {-(30.0 / 60 + 15.0 / 3600), -(3.6 / 3600)},
        {-52.1234567891, 139.7512345678},
        {89.99999999, -179.99999999},
    };
    for (const auto& a : angles) {
        SCOPED_TRACE(testing::Message() << a[0] << " " << a[1]);
        // -12.34567 is written as -12.3457, which is 0.00003 off and within kHalfHeightDecimal.
        // Accuracies as small as 1e-20 survive because they are written with an exponent.
        const CXKvPoint written("Mess-1", Rad(a[0]), Rad(a[1]), -12.34567, 0.0123456789012345,
                                1.2e-7, 3.3333333333333333, -0.987654321098765, 1e-20, 0.5);
        const std::string text =
            WrittenText([&](wxTextOutputStream& out) { written.PunktOutLLh(out, true, false); });
        CXKvPoint read;
        // The writer spreads the point over three lines joined by backslashes. The reader has to
        // see them as one line of 14 tokens: the name, six for the angles, the height, three
        // accuracies and three correlations.
        ASSERT_EQ(ReadOnePoint(text, ReadMode::k3D, read), 0) << text;
        EXPECT_EQ(read.GetName(), "Mess-1");
        EXPECT_NEAR(read.x(), written.x(), kHalfSecondDecimal);
        EXPECT_NEAR(read.y(), written.y(), kHalfSecondDecimal);
        EXPECT_NEAR(read.z(), written.z(), kHalfHeightDecimal);
        ExpectAccuraciesRoundTrip(read, written);
        EXPECT_TRUE(read.GetStochFlag());
    }
}

TEST(PointRoundTrip, PointsWithoutHeightReadWithTwoDimensionalLinesAllowed) {
    // sz = 0.001 and the zeros for rxz and ryz are what the reader fills in for a line without a
    // height. The writer leaves these three out, so other values here would not come back.
    const CXKvPoint south("S1", Rad(-0.5), Rad(-(30.0 / 60 + 15.0 / 3600)), -1e9, 0.01, 0.02, 0.001,
                          0.3, 0, 0);
    const CXKvPoint plane("E1", 5812345.6789, 3456789.0123, -1e9, 0.01, 0.02, 0.001, 0.3, 0, 0);
    const struct {
        const char* label;
        // A reference to the points above, which have to outlive the table.
        const CXKvPoint& point;
        bool stochastic;
        bool geographic;
    } cases[] = {
        {"LLh", south, false, true},
        {"LLh stochastic", south, true, true},
        {"Sol", plane, false, false},
        {"Sol stochastic", plane, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string text = WrittenText([&](wxTextOutputStream& out) {
            if (c.geographic)
                c.point.PunktOutLLh(out, c.stochastic, true);
            else
                c.point.PunktOutSol(out, c.stochastic, true);
        });
        // The text holds 7 or 10 tokens for LLh and 3 or 6 for Sol. kAllow2D is needed, as k3D
        // accepts none of these without a height.
        CXKvPoint read;
        ASSERT_EQ(ReadOnePoint(text, ReadMode::kAllow2D, read), 0) << text;
        const double tolerance = c.geographic ? kHalfSecondDecimal : kHalfHeightDecimal;
        EXPECT_NEAR(read.x(), c.point.x(), tolerance);
        EXPECT_NEAR(read.y(), c.point.y(), tolerance);
        // Compared exactly: the text holds no height, so the reader sets the marker itself and no
        // rounding comes in.
        EXPECT_EQ(read.z(), -1e9);
        EXPECT_EQ(read.GetStochFlag(), c.stochastic);
        // Without accuracies in the text the reader sets its defaults, 0.001 and 0, which differ
        // from the 0.01, 0.02 and 0.3 of the points.
        if (c.stochastic) ExpectAccuraciesRoundTrip(read, c.point);
    }
}

TEST(PointLocale, GermanLocaleStillWritesAndReadsPoints) {
    const LocaleScope german("de_DE.UTF-8");
    if (!german.active()) GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    // Makes sure that the C library really uses a decimal comma now; with a point the rest of the
    // test would pass without showing anything.
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    const CXKvPoint written = Plane();
    const std::string text =
        WrittenText([&](wxTextOutputStream& out) { written.PunktOutSol(out, true, false); });
    // The first 53 characters are the name and three coordinates, 12 + 15 + 14 + 12, up to the
    // blank before the backslash. With a comma from the locale this would differ, and the reader
    // refuses such a number.
    EXPECT_EQ(text.substr(0, 53), "     Punkt-7   5812345.6789  3456789.0123     45.6000");
    CXKvPoint read;
    ASSERT_EQ(ReadOnePoint(text, ReadMode::k3D, read), 0);
    // Doubles of this size lie about 9.3e-10 apart, so the tolerance allows one step.
    EXPECT_NEAR(read.x(), 5812345.6789, 1e-9);
    EXPECT_DOUBLE_EQ(read.rxz(), -0.2);
}

TEST(PointListing, DiagnosticPrintsToStandardOutput) {
    CXKvPoint p = Plane();
    p.set_objkey(4);
    // Capturing has to start before the first listing. GetCapturedStdout ends it and returns the
    // text of all four calls together.
    testing::internal::CaptureStdout();
    p.punkt_out_sol(true);
    p.punkt_out_sol(false);
    p.punkt_out();
    // With a name given, the coordinates have six decimals: y shows as 3456789.012340, where the
    // form without a name prints 3456789.0123. In punkt_out_sol the backslash follows the height
    // without a blank, unlike in PunktOutSol.
    p.punkt_out("F1");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "     Punkt-7   5812345.6789  3456789.0123     45.6000\\\n"
              "       1.0000000000000e-02   2.0000000000000e-02   3.0000000000000e-02 \\\n"
              "       1.0000000000000e-01  -2.0000000000000e-01   3.0000000000000e-01 \n"
              "     Punkt-7   5812345.6789  3456789.0123     45.6000\n"
              "Objkey: 4     Name: Punkt-7      X: 5812345.6789 Y: 3456789.0123 Z: 45.600000 \n"
              "\t\t\t\t sX:      0.0100 sY:      0.0200 sZ:      0.0300 \n"
              "\t\t\t\t rX:       0.1000 rY:      -0.2000 rZ:       0.3000 \n"
              "Flaeche: F1 Objkey: 4     Name: Punkt-7      X: 5812345.678900 Y: 3456789.012340 "
              "Z: 45.600000 \n"
              "\t\t\t\t sX: 0.010000 sY: 0.020000 sZ: 0.030000 \n"
              "\t\t\t\t rX: 0.100000 rY: -0.200000 rZ: 0.300000 \n");
}

}  // namespace
