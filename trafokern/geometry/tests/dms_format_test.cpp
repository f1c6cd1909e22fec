/*
 * Checks how angles become text: from radians as separate strings for degrees, minutes and
 * seconds, and from degrees as one string laid out by flag bits. Tables pin exact texts for
 * rounding, signs and special values, while a random run adds the parts up again and compares the
 * sum with the input. The last test repeats both conversions under a German locale.
 */
#include "trafokern/dms_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <random>
#include <string>

#include "trafokern/kv_koord.h"

namespace {

constexpr double kPi = 3.141592653589793;

double Radians(double degrees) {
    return degrees * kPi / 180;
}

struct DmsCase {
    double radians;
    const char *degrees, *minutes, *seconds;
};

// With five decimals the carry is decided at half of 0.00001 seconds: 0.4 units below 52.5 degrees
// is 59.999996 seconds and becomes 52 30 0.00000, while 0.6 units below is 59.999994 and stays 52
// 29 59.99999. A minus sign stands on the first part that is not zero, so -0.5 degrees gives "0"
// and "-30". Angles beyond a half turn wrap: 190 becomes -170.
TEST(D2DMS, Cases) {
    const DmsCase cases[] = {
        {0.9162978572970231, "52", "30", "0.00000"},
        // Seconds that round up to 60.00000 carry into the minutes.
        {Radians(52.5 - 1e-10), "52", "30", "0.00000"},
        {Radians(52.5 - 0.4 / 3600 / 1e5), "52", "30", "0.00000"},
        {Radians(52.5 - 0.6 / 3600 / 1e5), "52", "29", "59.99999"},
        {Radians(-0.5), "0", "-30", "0.00000"},
        {Radians(-0.001), "0", "0", "-3.60000"},
        {Radians(-10.25), "-10", "15", "0.00000"},
        {Radians(190.0), "-170", "0", "0.00000"},
        {Radians(180.0), "180", "0", "0.00000"},
        {Radians(-180.0), "180", "0", "0.00000"},
        // A rounded -180 is written as +180.
        {Radians(-180.0 + 1e-12), "180", "0", "0.00000"},
        {Radians(0.0), "0", "0", "0.00000"},
        {NAN, "nan", "nan", "nan"},
        {-INFINITY, "-inf", "-inf", "-inf"},
    };
    for (const auto& c : cases) {
        wxString d, m, s;
        CXKvKoord::D2DMS(c.radians, d, m, s, 5);
        EXPECT_EQ(d, c.degrees) << c.radians;
        EXPECT_EQ(m, c.minutes) << c.radians;
        EXPECT_EQ(s, c.seconds) << c.radians;
    }
}

TEST(D2DMS, DecimalsOfTheSeconds) {
    wxString d, m, s;
    // The angle lies 1.25 seconds past 52 degrees 30 minutes, so no decimals gives "1" and two
    // give "1.25".
    CXKvKoord::D2DMS(Radians(52.5 + 1.25 / 3600), d, m, s, 0);
    EXPECT_EQ(s, "1");
    CXKvKoord::D2DMS(Radians(52.5 + 1.25 / 3600), d, m, s, 2);
    EXPECT_EQ(s, "1.25");
    // All the decimals that an angle can carry: nine.
    CXKvKoord::D2DMS(Radians(52.5), d, m, s, -1);
    EXPECT_EQ(s, "0.000000000");
}

// The whole fraction is rounded once: no part reads 60, and the parts add up
// to the angle within half a unit of the last decimal. Every other angle lies
// within 1e-5 arc seconds of a whole minute, where the carry happens.
TEST(D2DMS, RandomAnglesNeverShowSixty) {
    // The fixed seed repeats the same angles with the same library, so a failure can be
    // reproduced.
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> anywhere(-180.0, 180.0);
    // 10799 is 180 * 60 - 1: these angles stay about a minute short of a half turn, where a
    // rounded -180 turns into +180 and the sum below would not match.
    std::uniform_int_distribution<int> minute(-10799, 10799);
    std::uniform_real_distribution<double> nearby(-1e-5, 1e-5);
    for (int i = 0; i < 100000; ++i) {
        const double degrees =
            i % 2 ? anywhere(random) : minute(random) / 60.0 + nearby(random) / 3600;
        const double radians = Radians(degrees);
        wxString d, m, s;
        CXKvKoord::D2DMS(radians, d, m, s, 5);
        ASSERT_NE(m, "60") << degrees;
        ASSERT_NE(m, "-60") << degrees;
        ASSERT_FALSE(s.StartsWith("60") || s.StartsWith("-60")) << degrees;
        double dd, mm, ss;
        ASSERT_TRUE(d.ToCDouble(&dd) && m.ToCDouble(&mm) && s.ToCDouble(&ss)) << degrees;
        // The sign may stand on any of the three parts, and a "0" in front of it carries none. It
        // is therefore looked for in the texts, and the magnitudes are added without it.
        const bool negative = d.StartsWith("-") || m.StartsWith("-") || s.StartsWith("-");
        const double total =
            (negative ? -1 : 1) * (std::fabs(dd) + std::fabs(mm) / 60 + std::fabs(ss) / 3600);
        // The difference is in degrees, so 3600 turns it into arc seconds. 0.5e-5 is half of the
        // fifth decimal, and 1e-9 leaves room for floating-point error.
        ASSERT_LE(std::fabs(total - radians * 180 / kPi) * 3600, 0.5e-5 + 1e-9) << degrees;
    }
}

// Rows that differ in one flag show its effect: adding 256 to 3 + 128 turns "52d30m00.00s" into
// "52d30'00.00\"", and adding 2048 keeps the sign out of the padded width, "-005" instead of
// "-05".
TEST(DmsFormatEnc, Flags) {
    const struct {
        double degrees;
        int decimals;
        unsigned flags;
        const char* text;
    } cases[] = {
        {52.5, 2, 3, "52 30 00.00"},
        {52.5, 2, 3 + 128, "52d30m00.00s"},
        {52.5, 2, 3 + 128 + 256, "52d30'00.00\""},
        {-52.5, 0, 1 + 4 + 64 + 1024, "S52 30"},
        {52.5, 0, 1 + 4 + 64 + 1024, "N52 30"},
        {-9.75, 1, 1 + 8 + 64 + 1024, "W009 45.0"},
        {9.75, 3, 3 + 8 + 64 + 128 + 512, "0094500.000"},
        {-5.5, 0, 3 + 8 + 64 + 2048, "-005 30 00"},
        {-5.5, 0, 3 + 8 + 64, "-05 30 00"},
        {-5.5, 0, 3 + 8 + 16 + 64, " -5 30  0"},
        {52.5, 4, 3 + 16 + 32, "52 30 0.0000"},
        {-52.25, 3, 0, "-52.250"},
        {-52.25, 3, 64, "-052.250"},
        {7.5, 1, 8 + 64, "007.5"},
        {12.5, 2, 1, "12 30.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DmsFormat::Enc(c.degrees, c.decimals, c.flags), c.text)
            << c.degrees << " flags " << c.flags;
}

TEST(DmsFormatEnc, DecimalsFollowTheMagnitude) {
    // Degrees only without angle mode: 15 significant digits in all.
    EXPECT_EQ(DmsFormat::Enc(123.456, -1, 0), "123.456000000000");
    EXPECT_EQ(DmsFormat::Enc(0.0, 4, 0), "0.0000");
    EXPECT_EQ(DmsFormat::Enc(0.0, -1, 0), "0.00000000000000000000");
    // 1e300 has 301 digits before the point, so this length means that the three decimals asked
    // for are dropped.
    EXPECT_EQ(DmsFormat::Enc(1e300, 3, 0).size(), 301u);
    // Infinity stays plain "inf" even with flags that ask for minutes and seconds.
    EXPECT_EQ(DmsFormat::Enc(INFINITY, 3, 27), "inf");
}

TEST(DmsFormatEnc, DecimalPointWhateverTheLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // A copy is needed because the next setlocale call may overwrite the string that previous
    // points to.
    const std::string saved = previous ? previous : "C";
    // A failed setlocale changes nothing, so skipping here needs no restore.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale here";
    wxString d, m, s;
    CXKvKoord::D2DMS(Radians(52.5 + 1.25 / 3600), d, m, s, 2);
    const std::string text = DmsFormat::Enc(52.5, 2, 3);
    // Both texts exist by now; the locale goes back before the checks so that later tests do not
    // inherit the decimal comma.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(s, "1.25");
    EXPECT_EQ(text, "52 30 00.00");
}

}  // namespace
