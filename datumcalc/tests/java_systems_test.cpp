// The fixed systems in which the Java natives convert.
#include "java_systems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ios>
#include <string>

#include "test_systems.h"

using namespace datumcalc::java;
using namespace testing_systems;

namespace {

// Members of the packed records are compared as copies (the unary plus): they
// may sit at unaligned addresses.

// The whole member: the text and the zeros up to its end.
template <size_t N>
void expect_member(const char (&member)[N], const char* text, const char* what) {
    // strnlen stops at N - 1, so the last byte stays zero and an over-long text is compared in its
    // shortened form. Comparing all N bytes also catches leftovers behind the terminator, which a
    // string comparison would miss.
    char expected[N] = {};
    std::memcpy(expected, text, strnlen(text, N - 1));
    EXPECT_EQ(std::memcmp(member, expected, N), 0)
        << what << ": \"" << std::string(member, strnlen(member, N)) << "\"";
}

TEST(JavaSystems, DefaultIsWgs84WithUtmZonesChosenPerPoint) {
    const LUSK_SYS_DTM sys = default_system();
    expect_member(sys.dtm.key, "WGS84", "dtm.key");
    expect_member(sys.dtm.name, "WGS84", "dtm.name");
    // Blanks are data here, unlike zeros: a field merely cleared to zeros would fail against the
    // blank texts.
    expect_member(sys.dtm.dtm_ident, " ", "dtm.dtm_ident");
    expect_member(sys.dtm.sequence, "   ", "dtm.sequence");
    expect_member(sys.ell.key, "WGS84", "ell.key");
    expect_member(sys.ell.name, "WGS84", "ell.name");
    expect_member(sys.pjc.key, "UTM", "pjc.key");
    expect_member(sys.pjc.name, "UTM (auto-strip)", "pjc.name");
    expect_member(sys.pjc.pjctype, "UT??", "pjc.pjctype");
    expect_member(sys.loc.key, "", "loc.key");
    expect_member(sys.loc.name, "none", "loc.name");
    expect_member(sys.loc.sequence, "   ", "loc.sequence");
    EXPECT_EQ(+sys.ell.a, 6378137.0);
    EXPECT_EQ(+sys.ell.finv, 298.257223564);
    EXPECT_EQ(+sys.pjc.pjc_id, 2);
    // Strip 0 together with force_strip 0 is the state without a fixed zone; the Gauss-Krueger
    // system below can also have strip 0, but forced.
    EXPECT_EQ(+sys.pjc.pjc_strip, 0);
    EXPECT_EQ(+sys.pjc.force_strip, 0);
    EXPECT_EQ(+sys.pjc.pjc_scale, 0.9996);
    EXPECT_EQ(+sys.dtm.precise, 0);
    EXPECT_EQ(+sys.dtm.dtmtype, 0);
    EXPECT_EQ(+sys.loc.dimensions, 0);
    // Filled: the derived ellipsoid values are those of the same ellipsoid
    // filled by hand.
    const LUSK_SYS_DTM wgs84 = make_system(kWgs84);
    for (int k = 0; k < 11; ++k) EXPECT_EQ(+sys.ellg[k], +wgs84.ellg[k]) << "ellg " << k;
}

TEST(JavaSystems, GaussKruegerEllipsoidAndStrip) {
    struct Case {
        int ell, strip;
        bool bessel;
        int pjc_strip, force_strip;
    };
    // Ellipsoid 1 selects Bessel, while 0 and 2 both give WGS84. Strips 0, 3 and 60 are taken over
    // and forced; 61, 99 and -1 fall back to strip 0 without forcing.
    const Case cases[] = {
        {1, 3, true, 3, 1},  {1, 0, true, 0, 1},  {1, 60, true, 60, 1}, {1, 61, true, 0, 0},
        {1, -1, true, 0, 0}, {0, 3, false, 3, 1}, {2, 99, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ell " << c.ell << " strip " << c.strip);
        const LUSK_SYS_DTM sys = gauss_krueger_system(c.ell, c.strip);
        const EllipsoidCase& e = c.bessel ? kBessel : kWgs84;
        EXPECT_EQ(+sys.ell.a, e.a);
        EXPECT_EQ(+sys.ell.finv, e.finv);
        expect_member(sys.ell.key, c.bessel ? "LUSK" : "WGS84", "ell.key");
        expect_member(sys.ell.name, c.bessel ? "Bessel" : "WGS84", "ell.name");
        // This derived value depends on the ellipsoid, so a record filled before the choice
        // between Bessel and WGS84 was made would fail here.
        EXPECT_EQ(+sys.ellg[0], +make_system(e).ellg[0]);
        expect_member(sys.pjc.key, "LUSK", "pjc.key");
        expect_member(sys.pjc.name, "Gauss-Krueger (auto-strip)", "pjc.name");
        expect_member(sys.pjc.pjctype, "GK??", "pjc.pjctype");
        EXPECT_EQ(+sys.pjc.pjc_id, 1);
        EXPECT_EQ(+sys.pjc.pjc_scale, 1.0);
        EXPECT_EQ(+sys.pjc.pjc_strip, c.pjc_strip);
        EXPECT_EQ(+sys.pjc.force_strip, c.force_strip);
        // The datum stays WGS84 with the Bessel ellipsoid too.
        expect_member(sys.dtm.key, "WGS84", "dtm.key");
    }
}

// Copies each record into nine doubles, which needs DB_koord to consist of exactly nine doubles
// without padding. There is no tolerance, and a failure prints the actual value in hexadecimal,
// the form in which the expected values are written.
void expect_same_bits(const DB_koord& actual, const DB_koord& expected, const char* what) {
    double a[9], e[9];
    std::memcpy(a, &actual, sizeof a);
    std::memcpy(e, &expected, sizeof e);
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(a[k], e[k]) << what << " value " << k << std::hexfloat << ": " << a[k];
}

// The bits that tarvo.datumcalc.NativesCheck expects of the natives hold for
// the C conversions on a Bessel system built by hand.
TEST(JavaSystems, GaussKruegerBitsOfTheJavaCheck) {
    const double deg = 3.141592653589793 / 180.0;
    const DB_koord point{52 * deg, 9 * deg, 100, 0.01, 0.02, 0.03, 0.1, 0.2, 0.3};
    // Strip 3 has its meridian at 9 degrees, where the point lies: the easting is exactly 3500000
    // (0x1.ab3fp+21), and sigmas and correlations pass unchanged. Seen from strip 4 the point lies
    // 3 degrees west of the meridian, at an easting near 4294013.9, and the tilt of the grid mixes
    // the x and y sigmas.
    struct Case {
        int strip;
        DB_koord forward, back;
    };
    const Case cases[] = {
        {3,
         {0x1.5fbafab206854p+22, 0x1.ab3fp+21, 0x1.9p+6, 0x1.47ae147ae147bp-7, 0x1.47ae147ae147bp-6,
          0x1.eb851eb851eb8p-6, 0x1.999999999999ap-4, 0x1.999999999999ap-3, 0x1.3333333333333p-2},
         {0x1.d0ad2c7c63f7cp-1, 0x1.41b2f769cf0ep-3, 0x1.9p+6, 0x1.47ae147ae147bp-7,
          0x1.47ae147ae147bp-6, 0x1.eb851eb851eb8p-6, 0x1.999999999999ap-4, 0x1.999999999999ap-3,
          0x1.3333333333333p-2}},
        {4,
         {0x1.5ffd67969cd7ep+22, 0x1.0615f76f07311p+22, 0x1.9p+6, 0x1.45fab535ee6d3p-7,
          0x1.48511bf4207c7p-6, 0x1.eb851eb851eb8p-6, 0x1.372402dfec8dap-5, 0x1.689b0e5fa848p-3,
          0x1.36b8cc4c2c63ap-2},
         {0x1.d0ad2c7c6404cp-1, 0x1.41b2f769cda54p-3, 0x1.9p+6, 0x1.47ae147c23f42p-7,
          0x1.47ae147c27eb8p-6, 0x1.eb851eb851eb8p-6, 0x1.99999998731cep-4, 0x1.999999996213p-3,
          0x1.333333333769fp-2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strip);
        LUSK_SYS_DTM sys = make_system(kBessel);
        sys.pjc.pjc_id = 1;
        sys.pjc.pjc_scale = 1.0;
        sys.pjc.pjc_strip = c.strip;
        // Forcing keeps strip 4 in the second case; by its longitude of 9 degrees the point
        // belongs to strip 3.
        sys.pjc.force_strip = 1;
        DB_koord forward, back;
        ASSERT_EQ(tr_BLh2HRh(&point, &sys, &forward, nullptr), 0);
        // Starts from the rounded forward result, so the expected values are those of the round
        // trip, not the input: the latitudes of the two cases differ by 208 steps of the last bit,
        // about 2.3e-14 rad.
        ASSERT_EQ(tr_HRh2BLh(&forward, &sys, &back, nullptr), 0);
        expect_same_bits(forward, c.forward, "tr_BLh2HRh");
        expect_same_bits(back, c.back, "tr_HRh2BLh");
    }
}

}  // namespace
