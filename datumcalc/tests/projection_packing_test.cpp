// The packed Lambert and oblique-Mercator parameters of the projection record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "projection_test_support.h"

using namespace projection_testing;

namespace {

// Checks how projection angles are packed into two integers and read back. A Lambert second
// parallel is stored as its offset from lat0 in units of 1e-8 degree, beside a variant number. An
// oblique Mercator pair is stored as an azimuth code, a coarse step and the difference gamma -
// alpha. The first tests call the pack and unpack functions directly; the record tests then go
// through a whole system record, where the variant also decides the projection id.
TEST(LambertPacking, SecondParallelCodes) {
    struct Case {
        double lat0, lat2;
        int rc, code;
    };
    // The code is (lat2 - lat0) * 1e8, rounded: 49.5 - 48 = 1.5 gives 150000000. An offset of
    // 21.47483647 degrees gives 2147483647, the largest int, so 31.5 - 10 = 21.5 is refused.
    const Case cases[] = {
        {48.0, 49.5, 0, 150000000},
        {48.0, 46.5, 0, -150000000},
        {10.0, 31.47483647, 0, 2147483647},
        {10.0, -11.47483647, 0, -2147483647},
        {0.0, 2.5e-8, 0, 3},  // halves round upward
        {0.0, -2.5e-8, 0, -2},
        {10.0, 31.5, -1, 0},
        {48.0, NAN, -1, 0},
    };
    for (const Case& c : cases) {
        // The value -7 marks both outputs, so that a refused call can be seen to leave them alone.
        int variant = -7, code = -7;
        EXPECT_EQ(_cdecl_lamb_d2l(&c.lat0, &c.lat2, &variant, &code), c.rc) << c.lat2;
        if (c.rc != 0) {
            EXPECT_EQ(variant, -7);
            EXPECT_EQ(code, -7);
            continue;
        }
        EXPECT_EQ(variant, 2);
        EXPECT_EQ(code, c.code) << c.lat2;
        double back = 0.0;
        EXPECT_EQ(_cdecl_lamb_l2d(&variant, &code, &c.lat0, &back), 0);
        // Rounding to a whole unit loses at most 5e-9 degree, which the tolerance covers.
        EXPECT_NEAR(back, c.lat2, 1e-8);
    }
}

TEST(LambertPacking, UnpackingAnotherVariantStillWritesTheParallel) {
    const int variant = 1, code = 150000000;
    const double lat0 = 48.0;
    double lat2 = 0.0;
    // The return value reports that the variant is not 2, yet the parallel is computed all the
    // same: 48 + 1.5 = 49.5. With a null output the answer is the same -1.
    EXPECT_EQ(_cdecl_lamb_l2d(&variant, &code, &lat0, &lat2), -1);
    EXPECT_DOUBLE_EQ(lat2, 49.5);
    EXPECT_EQ(_cdecl_lamb_l2d(&variant, &code, &lat0, nullptr), -1);
    EXPECT_EQ(_cdecl_lamb_d2l(&lat0, &lat2, nullptr, nullptr), -1);
}

TEST(ObliqueMercatorPacking, Codes) {
    struct Case {
        const char* what;
        double alpha, gamma;  // degrees
        int exact90;
        int code1, code2;
    };
    // The low five bits of code2 hold a step of 11.25 degrees and code1 the rest of alpha in units
    // of 5.5e-9 degree. For 45.7 the step is 4, which is 45 degrees, and 0.7 / 5.5e-9 rounds to
    // 127272727. The bits above the step hold gamma - alpha, so 0.1 degree becomes 5500000 shifted
    // left by five. The negative difference is shifted as unsigned, since shifting a negative int
    // is not defined in older C++ standards.
    const Case cases[] = {
        {"exact 90", 90.0, 90.0, 0, 0, 8},
        {"exact 90 asked for", 89.9, 90.0, 1, 0, 8},
        {"45.7", 45.7, 45.7, 0, 127272727, 4},
        // 2163636364 does not fit an int32: stored with the same bits.
        {"11.9", 11.9, 11.9, 0, -2131330932, 0},
        // gamma - alpha = -5499999.5 units, rounded down.
        {"gamma below alpha", 45.7, 45.6 + 0.5 / 5.5e7, 0, 127272727,
         static_cast<int>(static_cast<unsigned>(-5500000) << 5) | 4},
        {"gamma above alpha", 45.7, 45.8 + 0.5 / 5.5e7, 0, 127272727, (5500000 << 5) | 4},
    };
    for (const Case& c : cases) {
        int code1 = 0, code2 = 0;
        ASSERT_EQ(_cdecl_convert_om_parameters_d2l(c.alpha * kDeg, c.gamma * kDeg, c.exact90,
                                                   &code1, &code2),
                  0)
            << c.what;
        EXPECT_EQ(code1, c.code1) << c.what;
        EXPECT_EQ(code2, c.code2) << c.what;
        int exact90 = -1;
        double alpha = 0.0, gamma = 0.0;
        EXPECT_EQ(_cdecl_convert_om_parameters_l2d(code1, code2, &exact90, &alpha, &gamma), 0);
        // When the exact form is asked for, the given 89.9 is dropped and 90 is stored; gamma is
        // then measured from 90 as well.
        const double want_alpha = c.exact90 ? 90.0 : c.alpha;
        EXPECT_EQ(exact90, want_alpha == 90.0 ? 1 : 0) << c.what;
        // Half a unit of code1 is 2.75e-9 degree, so this is the rounding error and little more.
        EXPECT_NEAR(alpha / kDeg, want_alpha, 3e-9) << c.what;
        // gamma - alpha is rounded down in units of 1/5.5e7 degree.
        const double skew = gamma / kDeg - alpha / kDeg, want_skew = c.gamma - want_alpha;
        EXPECT_LE(skew, want_skew + 1e-12) << c.what;
        EXPECT_GT(skew, want_skew - 1.0 / 5.5e7 - 1e-12) << c.what;
    }
}

TEST(ObliqueMercatorPacking, ExactNinetyIsExactlyAQuarterTurn) {
    int code1 = 0, code2 = 0, exact90 = 0;
    // The quarter turn is built the same way here and in the comparison below, which allows no
    // difference at all. The gamma of 1.58 radians is about 90.53 degrees, near enough to alpha to
    // be packed.
    ASSERT_EQ(_cdecl_convert_om_parameters_d2l(std::atan(1.0) * 2.0, 1.58, 0, &code1, &code2), 0);
    double alpha = 0.0;
    _cdecl_convert_om_parameters_l2d(code1, code2, &exact90, &alpha, nullptr);
    EXPECT_EQ(exact90, 1);
    EXPECT_EQ(alpha, std::atan(1.0) * 2.0);
}

TEST(ObliqueMercatorPacking, RefusesWhatDoesNotFit) {
    const struct {
        const char* what;
        double alpha, gamma;
    } cases[] = {
        {"gamma - alpha 0.62", 30.0, 30.62}, {"gamma - alpha -0.62", 30.0, 29.38},
        {"negative azimuth", -10.0, -10.0},  {"full turn", 360.0, 360.0},
        {"not a number", NAN, 10.0},
    };
    // A difference of 0.62 degree is 34100000 units and does not fit, while 0.61 is 33550000
    // units, just under 2^25 = 33554432, and does. The outputs keep their 5 and 6 on refusal.
    for (const auto& c : cases) {
        int code1 = 5, code2 = 6;
        EXPECT_EQ(
            _cdecl_convert_om_parameters_d2l(c.alpha * kDeg, c.gamma * kDeg, 0, &code1, &code2), -1)
            << c.what;
        EXPECT_EQ(code1, 5);
        EXPECT_EQ(code2, 6);
    }
    // The largest difference that fits.
    int code2 = 0;
    EXPECT_EQ(
        _cdecl_convert_om_parameters_d2l(30.0 * kDeg, (30.0 + 0.61) * kDeg, 0, nullptr, &code2), 0);
    // Either output may be null; with both null the call still tells whether the angles can be
    // packed.
    EXPECT_EQ(_cdecl_convert_om_parameters_d2l(30.0 * kDeg, 30.0 * kDeg, 0, nullptr, nullptr), 0);
}

TEST(ObliqueMercatorRecord, FillAndGetPerVariant) {
    const struct {
        int variant;
        double alpha;  // degrees
        int id, read_variant;
        double read_alpha;
    } cases[] = {
        {0, 53.3, 9, 0, 53.3},
        {1, 53.3, 8, 1, 53.3},
        {2, 89.95, 8, 2, 90.0},  // the exact form replaces the azimuth
        {1, 90.0, 8, 2, 90.0},   // and an azimuth of 90 reads back as that form
    };
    // Gamma is passed as alpha - 0.2 from the table's azimuth, even where the exact form replaces
    // that azimuth. For variant 2 this is 89.75, stored as -0.25 from 90, and it must read back as
    // 89.75.
    for (const auto& c : cases) {
        LUSK_SYS_DTM sys = projection_system(testing_systems::kBessel, 0);
        ASSERT_EQ(_fill_dtmsys_prj_with_om_parameters(&sys, 4.0 * kDeg, 115.0 * kDeg,
                                                      c.alpha * kDeg, (c.alpha - 0.2) * kDeg,
                                                      0.99984, 590476.87, 442857.65, c.variant),
                  0);
        // The unary plus turns the member into a plain value, so the macro binds no reference to
        // the member itself.
        EXPECT_EQ(+sys.pjc.pjc_id, c.id);
        EXPECT_NEAR(sys.pjc.lat0, 4.0, 1e-13);
        EXPECT_NEAR(sys.pjc.lon0, 115.0, 1e-13);
        double lat0, lon0, alpha, gamma, scale, fe, fn;
        int variant = -1;
        ASSERT_EQ(_get_om_parameters_from_dtmsys_prj(&sys, &lat0, &lon0, &alpha, &gamma, &scale,
                                                     &fe, &fn, &variant),
                  0);
        EXPECT_EQ(variant, c.read_variant);
        EXPECT_NEAR(lat0, 4.0 * kDeg, 1e-15);
        EXPECT_NEAR(lon0, 115.0 * kDeg, 1e-15);
        EXPECT_NEAR(alpha / kDeg, c.read_alpha, 3e-9);
        // Looser than for alpha because the difference is rounded down by up to one unit of
        // 1/5.5e7, about 1.8e-8 degree.
        EXPECT_NEAR(gamma / kDeg, c.alpha - 0.2, 3e-8);
        EXPECT_EQ(scale, 0.99984);
        EXPECT_EQ(fe, 590476.87);
        EXPECT_EQ(fn, 442857.65);
        // Every output may be skipped.
        EXPECT_EQ(_get_om_parameters_from_dtmsys_prj(&sys, nullptr, nullptr, nullptr, nullptr,
                                                     nullptr, nullptr, nullptr, nullptr),
                  0);
    }
}

TEST(ObliqueMercatorRecord, RefusedRecords) {
    LUSK_SYS_DTM sys = projection_system(testing_systems::kBessel, 5);
    double lat0 = -1.0;
    int variant = -1;
    // Projection id 5 is no oblique Mercator, which gives -2, while a null record gives -1. In
    // both cases the outputs keep their marks.
    EXPECT_EQ(_get_om_parameters_from_dtmsys_prj(&sys, &lat0, nullptr, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, &variant),
              -2);
    EXPECT_EQ(lat0, -1.0);
    EXPECT_EQ(variant, -1);
    EXPECT_EQ(_get_om_parameters_from_dtmsys_prj(nullptr, &lat0, nullptr, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, &variant),
              -1);
    EXPECT_EQ(_fill_dtmsys_prj_with_om_parameters(nullptr, 0, 0, 0.5, 0.5, 1, 0, 0, 1), -1);
    // Angles that do not pack and unknown variants leave the record as it was.
    const LUSK_SYS_DTM before = sys;
    // Here gamma - alpha is 0.1 radian, about 5.7 degrees and far beyond what can be packed. The
    // next call has angles that fit and fails on its variant alone.
    EXPECT_EQ(_fill_dtmsys_prj_with_om_parameters(&sys, 0.1, 0.2, 0.5, 0.6, 1, 0, 0, 1), -1);
    EXPECT_EQ(_fill_dtmsys_prj_with_om_parameters(&sys, 0.1, 0.2, 0.5, 0.5, 1, 0, 0, 3), -2);
    EXPECT_EQ(std::memcmp(&sys, &before, sizeof sys), 0);
}

}  // namespace
