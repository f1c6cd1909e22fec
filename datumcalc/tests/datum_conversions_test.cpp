/*
 * Checks the datum shift, the height offset, the velocity wrapper and the sigma-free paths of the
 * conversions. Expected values come from closed_form, which repeats the seven-parameter formula by
 * hand, or from a second route through the library that has to give the same bits. The tr_ECF7XYZ
 * pair takes a bare datum, while the tr_ECF2XYZ pair takes a whole system, so system_with embeds
 * the datum and fills the derived members first. Jacobians are nine doubles stored column by
 * column.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "rotation.h"
#include "test_systems.h"

using namespace testing_systems;

namespace {

// The sigmas all differ and the correlations have mixed signs, so a swapped element or a lost sign
// changes the result.
const DB_koord kPoint =
    with_sigmas(point(3874938.8, 717562.2, 5026193.1), 0.01, 0.02, 0.03, 0.2, -0.1, 0.3);

// The fill has to come after the datum is assigned, because the matrices in dtm_tr are derived
// from dtm. Without it the conversions would work with the parameters of the earlier state.
LUSK_SYS_DTM system_with(const DB_dtm& d) {
    LUSK_SYS_DTM sys = make_system(kBessel);
    sys.dtm = d;
    fill_LUSK_SYS_DTM(&sys);
    return sys;
}

// m R x + t, written out independently of the library: the small-angle
// matrix or rot_z rot_y rot_x for the sequence "XYZ".
void closed_form(const DB_dtm& d, const double x[3], double out[3]) {
    // The angles are in radians and the scale is in parts per million: a scale of 20 gives m =
    // 1.00002.
    const double rx = d.rot[0], ry = d.rot[1], rz = d.rot[2], m = 1.0 + d.scale * 1e-6;
    double r[3][3];
    if (d.precise == 1) {
        const double cx = std::cos(rx), sx = std::sin(rx), cy = std::cos(ry), sy = std::sin(ry),
                     cz = std::cos(rz), sz = std::sin(rz);
        const double rows[3][3] = {{cz * cy, cx * sz + sx * sy * cz, sx * sz - cx * sy * cz},
                                   {-sz * cy, cx * cz - sx * sy * sz, sx * cz + cx * sy * sz},
                                   {sy, -sx * cy, cx * cy}};
        std::memcpy(r, rows, sizeof r);
    } else {
        // This is the exact matrix with each cosine set to 1, each sine to its angle and products
        // of angles dropped. For example, sx * sz - cx * sy * cz becomes -ry.
        const double rows[3][3] = {{1, rz, -ry}, {-rz, 1, rx}, {ry, -rx, 1}};
        std::memcpy(r, rows, sizeof r);
    }
    // The translation is added after scaling, so m does not act on it.
    for (int i = 0; i < 3; ++i)
        out[i] = m * (r[i][0] * x[0] + r[i][1] * x[1] + r[i][2] * x[2]) + d.tra[i];
}

TEST(SevenParameters, ForwardAgainstClosedForm) {
    for (int precise : {0, 1}) {
        DB_dtm d = make_datum(precise, "XYZ");
        const double x[3] = {kPoint.x, kPoint.y, kPoint.z};
        double expected[3];
        closed_form(d, x, expected);
        DB_koord out, via_system;
        double jac[9];
        ASSERT_EQ(tr_ECF7XYZ(&kPoint, &d, &out, jac), 0);
        EXPECT_NEAR(out.x, expected[0], 1e-6) << precise;
        EXPECT_NEAR(out.y, expected[1], 1e-6) << precise;
        EXPECT_NEAR(out.z, expected[2], 1e-6) << precise;
        // A system of datum type 0 applies the same parameters.
        LUSK_SYS_DTM sys = system_with(d);
        ASSERT_EQ(tr_ECF2XYZ(&kPoint, &sys, &via_system, nullptr), 0);
        // Comparing bytes covers the sigmas and correlations too, so both routes must do the same
        // arithmetic in the same order.
        EXPECT_EQ(std::memcmp(&out, &via_system, sizeof out), 0) << precise;
        // The cdecl name is the same conversion.
        DB_koord cdecl_out;
        _cdecl_tr_ECF7XYZ(&kPoint, &d, &cdecl_out, nullptr);
        EXPECT_EQ(std::memcmp(&out, &cdecl_out, sizeof out), 0);
    }
}

TEST(SevenParameters, TypeIsIgnoredByTheBareDatumConversions) {
    DB_dtm d = make_datum(1, "XYZ");
    DB_koord plain, typed;
    tr_ECF7XYZ(&kPoint, &d, &plain, nullptr);
    d.dtmtype = 1;  // would need a module in a system
    EXPECT_EQ(tr_ECF7XYZ(&kPoint, &d, &typed, nullptr), 0);
    EXPECT_EQ(std::memcmp(&plain, &typed, sizeof plain), 0);
}

// A round trip closes to rounding error when the inverse matrix is a true inverse. That holds for
// precise 1, where the transpose inverts the rotation, and for the small-angle matrix when its
// angles are 0, since it is then the identity.
TEST(SevenParameters, RoundTripIsExactForExactRotations) {
    struct Case {
        const char* what;
        DB_dtm d;
        double tol;
    };
    DB_dtm no_rotation = make_datum(0, "");
    no_rotation.rot[0] = no_rotation.rot[1] = no_rotation.rot[2] = 0.0;
    const Case cases[] = {
        {"precise 1, XYZ", make_datum(1, "XYZ"), 1e-8},
        {"precise 1, ZYX", make_datum(1, "ZYX"), 1e-8},
        {"precise 0 without rotation", no_rotation, 1e-8},
    };
    for (const auto& c : cases) {
        LUSK_SYS_DTM sys = system_with(c.d);
        DB_koord there, back;
        tr_ECF2XYZ(&kPoint, &sys, &there, nullptr);
        tr_XYZ2ECF(&there, &sys, &back, nullptr);
        EXPECT_NEAR(back.x, kPoint.x, c.tol) << c.what;
        EXPECT_NEAR(back.y, kPoint.y, c.tol) << c.what;
        EXPECT_NEAR(back.z, kPoint.z, c.tol) << c.what;
        EXPECT_NEAR(back.sx, kPoint.sx, 1e-12) << c.what;
        EXPECT_NEAR(back.ryz, kPoint.ryz, 1e-12) << c.what;
        DB_koord back7;
        // The bare-datum inverse must match the system route bit for bit, as in the forward
        // direction.
        tr_XYZ7ECF(&there, &c.d, &back7, nullptr);
        EXPECT_EQ(std::memcmp(&back, &back7, sizeof back), 0) << c.what;
    }
}

TEST(SevenParameters, SmallAngleInverseIsOnlyTheTranspose) {
    // Sign reversal of small angles is no exact inverse: about |r|^2 |X|.
    LUSK_SYS_DTM sys = system_with(make_datum(0, "XYZ"));
    DB_koord there, back;
    tr_ECF2XYZ(&kPoint, &sys, &there, nullptr);
    tr_XYZ2ECF(&there, &sys, &back, nullptr);
    double err = std::hypot(back.x - kPoint.x, back.y - kPoint.y, back.z - kPoint.z);
    std::printf("small-angle round trip error: %.3g m\n", err);
    // The point lies about 6.39e6 m from the centre, so by |r|^2 |X| these bounds fit a rotation
    // between about 1.3e-6 and 2.8e-5 rad. The lower bound fails if the inverse ever becomes
    // exact, the upper one if the test angles grow.
    EXPECT_GT(err, 1e-5);
    EXPECT_LT(err, 5e-3);
}

TEST(HeightOffset, ShiftsHeightOnly) {
    DB_koord in = with_sigmas(point(0.9, 0.15, 100.0), 0.01, 0.02, 0.03, 0.5, 0.0, -0.2), out;
    double jac[9];
    ASSERT_EQ(tr_h2H(&in, -47.2, &out, jac), 0);
    EXPECT_EQ(out.x, in.x);
    EXPECT_EQ(out.y, in.y);
    // The offset is added to the height: 100.0 + (-47.2) = 52.8. Being constant, it leaves the
    // Jacobian the identity and the sigmas unchanged.
    EXPECT_DOUBLE_EQ(out.z, 52.8);
    EXPECT_DOUBLE_EQ(out.sx, 0.01);
    EXPECT_DOUBLE_EQ(out.sz, 0.03);
    EXPECT_NEAR(out.rxy, 0.5, 1e-15);
    EXPECT_NEAR(out.ryz, -0.2, 1e-15);
    const double I[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(jac[k], I[k]);
    // Negative sigmas come back as absolute values; a zero sigma drops its correlations.
    DB_koord odd = with_sigmas(point(0, 0, 0), -0.02, 0.0, 0.01, 0.5, 0.4, 0.3);
    tr_h2H(&odd, 1.0, &out, nullptr);
    EXPECT_DOUBLE_EQ(out.sx, 0.02);
    EXPECT_EQ(out.sy, 0.0);
    EXPECT_EQ(out.rxy, 0.0);
    EXPECT_EQ(out.ryz, 0.0);
    // The sign is left open here. The covariance 0.4 * -0.02 * 0.01 is negative, so dividing it by
    // positive sigmas gives -0.4.
    EXPECT_NEAR(std::fabs(out.rxz), 0.4, 1e-15);
}

// Stands in for a conversion that writes part of its output and then fails, so that the caller's
// handling of both can be observed.
int failing(const void*, void*, DB_koord* out, double*) {
    if (out) out->x = 1.0;
    return 42;
}

// Adapts the typed conversion to the callback signature of tr_posvel, which takes its first two
// arguments as untyped pointers: the point, then the system.
int blh_to_xyz(const void* a1, void* a2, DB_koord* out, double* jac) {
    return tr_BLh2XYZ(static_cast<const DB_koord*>(a1), static_cast<LUSK_SYS_DTM*>(a2), out, jac);
}

TEST(PositionAndVelocity, VelocityFollowsTheJacobian) {
    LUSK_SYS_DTM sys = make_system(kGrs80);
    DB_koord pos = point(0.9, 0.15, 100.0), out, vout;
    // 1 cm/yr north, 2 east, 3 up, with sigmas.
    DB_koord vin = with_sigmas(point(0.01, 0.02, 0.03), 0.001, 0.002, 0.003, 0, 0, 0);
    double jac[9];
    ASSERT_EQ(tr_posvel(blh_to_xyz, &pos, &sys, &out, jac, &vin, &vout), 0);
    DB_koord direct;
    tr_BLh2XYZ(&pos, &sys, &direct, nullptr);
    EXPECT_EQ(out.x, direct.x);
    for (int i = 0; i < 3; ++i) {
        // Row i of the Jacobian is spread over jac[i], jac[3 + i] and jac[6 + i]. The x velocity,
        // for instance, uses elements 0, 3 and 6.
        double v = jac[i] * vin.x + jac[3 + i] * vin.y + jac[6 + i] * vin.z;
        EXPECT_NEAR((&vout.x)[i], v, 1e-17) << i;
    }
    // The Jacobian is a pure rotation, which redistributes the variances but keeps their sum, so
    // the root sum of squares stays at about 0.00374.
    EXPECT_NEAR(std::hypot(vout.sx, vout.sy, vout.sz), std::hypot(0.001, 0.002, 0.003), 1e-15);
    // Without a Jacobian buffer the library uses its own.
    DB_koord vout2;
    ASSERT_EQ(_cdecl_tr_posvel(blh_to_xyz, &pos, &sys, nullptr, nullptr, &vin, &vout2), 0);
    EXPECT_EQ(std::memcmp(&vout, &vout2, sizeof vout), 0);
}

TEST(PositionAndVelocity, FailureLeavesVelocityUntouched) {
    DB_koord vin = point(1, 2, 3), vout = point(7, 8, 9), out = point(0, 0, 0);
    // The callback's own code 42 must come back unchanged, and the velocity step must be skipped.
    EXPECT_EQ(tr_posvel(failing, nullptr, nullptr, &out, nullptr, &vin, &vout), 42);
    EXPECT_EQ(vout.x, 7.0);
    EXPECT_EQ(vout.z, 9.0);
    EXPECT_EQ(out.x, 1.0);  // what fn wrote stays
}

// A point without sigmas skips the covariance and, without a Jacobian asked,
// the Jacobian itself: its position must stay the same bit for bit, its
// accuracy must be exactly 0, and a Jacobian asked for must be the full one.
TEST(DatumConversion, PositionWithoutSigmasIsTheSameBitForBit) {
    using Conversion = int (*)(const DB_koord*, LUSK_SYS_DTM*, DB_koord*, double*);
    LUSK_SYS_DTM geocentric = make_system(kGrs80);
    LUSK_SYS_DTM datum = system_with(make_datum(0, "XYZ"));
    LUSK_SYS_DTM gk = system_with(make_datum(1, "XYZ"));
    gk.pjc.pjc_id = 1;
    LUSK_SYS_DTM utm = make_system(kGrs80);
    utm.pjc.pjc_id = 2;
    constexpr double kDeg = M_PI / 180;
    // After an ordinary point come a southern latitude with negative height, the pole, where
    // longitude is undefined, and the -180 degree meridian on the equator.
    const DB_koord geographic[] = {point(52.38 * kDeg, 9.73 * kDeg, 100.0),
                                   point(-33.9 * kDeg, 151.2 * kDeg, -50.0),
                                   point(90 * kDeg, 0.0, 2000.0), point(0.0, -180 * kDeg, 0.0)};
    // The later points lie on the polar axis, within 1e-5 m of the centre and on the 180 degree
    // meridian, where special cases of the inverse apply.
    const DB_koord cartesian[] = {point(3874938.8, 717562.2, 5026193.1), point(0.0, 0.0, 6356752.3),
                                  point(1e-6, 0.0, 1e-6), point(-6378137.0, 0.0, 0.0)};
    const DB_koord projected[] = {point(5804981.77, 3549920.75, 56.4),
                                  point(5723518.41, 32622293.75, 229.1)};
    struct Case {
        const char* name;
        Conversion conversion;
        LUSK_SYS_DTM* sys;
        const DB_koord* points;
        int count;
    };
    // A count of 1 keeps the projections to the first geographic point, away from the pole and the
    // distant longitudes. The UTM inverse starts at projected + 1 to get its own point.
    const Case cases[] = {
        {"BLh2XYZ", tr_BLh2XYZ, &geocentric, geographic, 4},
        {"XYZ2BLh", tr_XYZ2BLh, &geocentric, cartesian, 4},
        {"ECF2XYZ", tr_ECF2XYZ, &datum, cartesian, 4},
        {"XYZ2ECF", tr_XYZ2ECF, &datum, cartesian, 4},
        {"BLh2HRh GK", tr_BLh2HRh, &gk, geographic, 1},
        {"HRh2BLh GK", tr_HRh2BLh, &gk, projected, 1},
        {"BLh2HRh UTM", tr_BLh2HRh, &utm, geographic, 1},
        {"HRh2BLh UTM", tr_HRh2BLh, &utm, projected + 1, 1},
    };
    for (const Case& c : cases)
        for (int i = 0; i < c.count; ++i) {
            const DB_koord bare = c.points[i];
            // Zero sigmas with correlations left in them carry no accuracy either.
            DB_koord zeroSigmas = bare;
            zeroSigmas.rxy = 0.5;
            const DB_koord carried = with_sigmas(bare, 0.01, 0.02, 0.03, 0.2, -0.1, 0.3);
            DB_koord full, position, positionWithJacobian, fromZeroSigmas;
            double fullJacobian[9], jacobian[9];
            // The run with sigmas is the reference. Its return code is compared rather than
            // required to be 0, so the variants must also agree on a failure.
            const int rc = c.conversion(&carried, c.sys, &full, fullJacobian);
            EXPECT_EQ(c.conversion(&bare, c.sys, &position, nullptr), rc) << c.name;
            EXPECT_EQ(c.conversion(&bare, c.sys, &positionWithJacobian, jacobian), rc) << c.name;
            EXPECT_EQ(c.conversion(&zeroSigmas, c.sys, &fromZeroSigmas, nullptr), rc) << c.name;
            // point leaves the accuracy members at 0, so the byte comparison checks position and
            // accuracy together. It would also tell -0.0 from 0.0.
            const DB_koord expected = point(full.x, full.y, full.z);
            for (const DB_koord* got : {&position, &positionWithJacobian, &fromZeroSigmas})
                EXPECT_EQ(std::memcmp(got, &expected, sizeof expected), 0) << c.name << " " << i;
            EXPECT_EQ(std::memcmp(jacobian, fullJacobian, sizeof jacobian), 0)
                << c.name << " " << i;
        }
}

}  // namespace
