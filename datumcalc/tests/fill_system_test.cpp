/*
 * Checks how a system's derived members are computed from its definitions: the ellipsoid
 * constants, and the matrices and translations of the datum and local steps. The steps are first
 * called one at a time through fill_ell, fill_dtm and fill_loc; the last test then runs
 * fill_LUSK_SYS_DTM over a whole record and compares. Matrices are stored column by column, so row
 * i, column j is element 3 * j + i. Forward and inverse transformations are stored separately, and
 * several tests multiply them to see how closely they cancel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "array_routines.h"
#include "ellipsoid.h"
#include "rotation.h"
#include "test_systems.h"

using namespace datumcalc;
using namespace testing_systems;

namespace {

constexpr double kArcsec = 4.84813681109536e-06;

// Sets just the axis and the inverse flattening; the remaining members of the definition are zero.
Ellg ellg_of(double a, double finv) {
    DB_ell ell{};
    ell.a = a;
    ell.finv = finv;
    Ellg g;
    fill_ell(ell, g.data());
    return g;
}

void expect_matrix_near(const double* a, const double* b, double tol, const char* what) {
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(a[k], b[k], tol) << what << " element " << k;
}

// The record's matrices, copied out of the packed record.
void load_rot(const DB_tr& tr, double out[9]) {
    // Elements are copied by value because the members of a packed record may be unaligned, so a
    // plain double pointer into it must not be handed to the matrix routines.
    for (int k = 0; k < 9; ++k) out[k] = tr.rot[k];
}
void load_inv_rot(const DB_tr& tr, double out[9]) {
    for (int k = 0; k < 9; ++k) out[k] = tr.inv_rot[k];
}

TEST(EllipsoidStep, DegenerateDefinitionsAreGuarded) {
    struct Case {
        const char* what;
        double a, finv;
        double expect_a, expect_e2;
    };
    // Axis and flattening are guarded separately. An inverse flattening of 0 or of huge size means
    // a sphere, which avoids dividing by 0. An axis of 0 or -1e21 is replaced by 1e-5, yet the
    // zero-axis case still gets its e^2 from finv.
    const Case cases[] = {
        {"sphere", 6371000.0, 0.0, 6371000.0, 0.0},
        {"huge inverse flattening is a sphere", 6371000.0, 1e21, 6371000.0, 0.0},
        {"negative huge inverse flattening", 6371000.0, -1e21, 6371000.0, 0.0},
        {"zero axis", 0.0, 298.257223563, 1e-5, 0.0066943799901413165},
        {"huge axis", -1e21, 0.0, 1e-5, 0.0},
    };
    for (const auto& c : cases) {
        Ellg g = ellg_of(c.a, c.finv);
        EXPECT_EQ(g[0], c.expect_a) << c.what;
        EXPECT_NEAR(g[3], c.expect_e2, 1e-16) << c.what;
        // On a sphere both axes must be equal and their ratio exactly 1, with no rounding left
        // over.
        if (c.expect_e2 == 0.0) {
            EXPECT_EQ(g[1], g[0]) << c.what;
            EXPECT_EQ(g[10], 1.0) << c.what;
        }
    }
}

TEST(EllipsoidStep, Wgs84AgainstClosedForms) {
    const double a = 6378137.0, f = 1.0 / 298.257223564, b = a * (1.0 - f);
    Ellg g = ellg_of(a, 298.257223564);
    // The indices checked below hold: 0 and 1 the semi-axes, 2 and 3 the first eccentricity and
    // its square, 5 the second eccentricity squared, 6 the flattening, 7 the polar radius of
    // curvature, 8 the third flattening, 9 (a^2 - b^2) / (a^2 + b^2), and 10 the ratio b / a.
    // Other code reads them by these numbers, so the order must not change.
    EXPECT_EQ(g[0], a);
    EXPECT_NEAR(g[1], b, 1e-8);
    EXPECT_NEAR(g[3], f * (2.0 - f), 1e-17);
    EXPECT_NEAR(g[2], std::sqrt(f * (2.0 - f)), 1e-16);
    EXPECT_NEAR(g[5], f * (2.0 - f) / ((1.0 - f) * (1.0 - f)), 1e-17);
    EXPECT_NEAR(g[6], 0.003352810664736239, 1e-16);
    EXPECT_NEAR(g[7], a * a / b, 1e-8);
    EXPECT_NEAR(g[8], f / (2.0 - f), 1e-16);
    EXPECT_NEAR(g[9], (a * a - b * b) / (a * a + b * b), 1e-16);
    EXPECT_NEAR(g[10], 1.0 - f, 1e-16);
}

TEST(EllipsoidStep, IllegalSelectionIsReported) {
    double g[11];
    // The message goes to standard output, so it has to be captured around the call. The selector
    // is printed right-aligned in six columns.
    testing::internal::CaptureStdout();
    INELL(6378137.0, 0.0, 7, g);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              " SUBROUTINE INELL\n ILLEGAL PARAMETER SELECTION IP =     7\n");
}

TEST(EllipsoidFunctions, RadiiAndIsometricLatitude) {
    Ellg g = ellg_of(6377397.155, 299.1528128);
    const double phi = 52.5 / 57.29577951308232;
    // With this w the prime vertical radius is a / w and the meridian radius a (1 - e^2) / w^3.
    const double w = std::sqrt(1.0 - g[3] * std::sin(phi) * std::sin(phi));
    EXPECT_NEAR(ell_N(phi, g.data()), g[0] / w, 1e-8);
    EXPECT_NEAR(ell_M(phi, g.data()), g[0] * (1.0 - g[3]) / (w * w * w), 1e-8);
    // The isometric latitude grows without bound towards the poles, so the round trip stops at
    // 89.9 degrees.
    for (double deg : {-89.9, -45.0, 0.0, 12.3, 52.5, 89.9}) {
        double p = deg / 57.29577951308232;
        EXPECT_NEAR(latiso(isolat(p, g.data()), g.data()), p, 1e-13) << deg;
    }
}

TEST(EllipsoidFunctions, LatisoEndsBeyondThePoles) {
    Ellg g = ellg_of(6378137.0, 298.257223563);
    // Such large arguments correspond to latitudes that round to the pole. The comparison also
    // fails for NaN, so an overflow inside the function would show.
    for (double q : {50.0, -50.0, 1e300}) {
        double phi = latiso(q, g.data());
        EXPECT_LE(std::fabs(phi), 1.5707963267948966 + 1e-15) << q;
    }
}

TEST(Rotation, ExactMatricesAgainstClosedForm) {
    const double rx = 0.3, ry = -0.7, rz = 1.1;
    double m[9];
    build_rotation(rx, ry, rz, m, 1, 'X', 'Y', 'Z');
    const double cx = std::cos(rx), sx = std::sin(rx), cy = std::cos(ry), sy = std::sin(ry),
                 cz = std::cos(rz), sz = std::sin(rz);
    // rot_z * rot_y * rot_x of passive rotations, written out by rows.
    const double rows[3][3] = {
        {cz * cy, cx * sz + sx * sy * cz, sx * sz - cx * sy * cz},
        {-sz * cy, cx * cz - sx * sy * sz, sx * cz + cx * sy * sz},
        {sy, -sx * cy, cx * cy},
    };
    // The expected matrix is written by rows and m is stored by columns: rows[0][2] is compared
    // with m[6].
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(m[3 * j + i], rows[i][j], 1e-15) << i << j;

    double back[9], t[9];
    // The inverse of a product reverses its factors, so the order has to change along with the
    // signs of the angles.
    build_rotation(-rx, -ry, -rz, back, 1, 'Z', 'Y', 'X');
    mat_transpose(3, 3, m, t);
    expect_matrix_near(back, t, 1e-15, "ZYX of negated angles is the transpose");

    double identity[9];
    // A lower-case letter counts as unknown just like a blank or a terminator. Each is skipped and
    // contributes no rotation.
    build_rotation(rx, ry, rz, identity, 1, '\0', ' ', 'x');  // nothing recognised
    const double I[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    expect_matrix_near(identity, I, 0.0, "skipped characters");
}

TEST(Rotation, SmallAngleMatrixForAnyOtherPrecise) {
    const double a1 = 1e-5, a2 = -2e-5, a3 = 3e-5;
    // rows [1 a3 -a2; -a3 1 a1; a2 -a1 1]
    const double expected[9] = {1, -a3, a2, a3, 1, -a1, -a2, a1, 1};
    for (int precise : {0, 2, -1}) {
        double m[9];
        build_rotation(a1, a2, a3, m, precise, 'X', 'Y', 'Z');
        expect_matrix_near(m, expected, 0.0, "small angle");
    }
}

TEST(DatumStep, ExactInverseForPreciseOne) {
    for (const char* seq : {"XYZ", "ZYX", "Z", ""}) {
        DB_dtm d = make_datum(1, seq);
        DB_tr tr;
        fill_dtm(d, tr);
        double rot[9], inv[9], prod[9];
        load_rot(tr, rot);
        load_inv_rot(tr, inv);
        // The forward matrix carries the scale and the inverse its reciprocal, so both cancel in
        // the product. The empty sequence checks this for the scale alone.
        mat_mul(3, 3, 3, inv, rot, prod);
        const double I[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        expect_matrix_near(prod, I, 1e-15, seq);
        const double t[3] = {tr.tr[0], tr.tr[1], tr.tr[2]};
        double it[3];
        // Undoing m R x + t gives inv X - inv t, so the stored inverse translation must be the
        // negative of inv times t.
        mat_mul(3, 3, 1, inv, t, it);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(it[k] + tr.inv_tr[k], 0.0, 1e-9) << seq;
    }
}

TEST(DatumStep, EmptySequenceWithPreciseOneIsScaleOnly) {
    DB_dtm d = make_datum(1, "");
    DB_tr tr;
    fill_dtm(d, tr);
    const double m = 1.0 + d.scale * 1e-6;
    const double expected[9] = {m, 0, 0, 0, m, 0, 0, 0, m};
    double rot[9];
    load_rot(tr, rot);
    expect_matrix_near(rot, expected, 0.0, "identity rotation");
}

TEST(DatumStep, PreciseZeroInverseIsTransposedSmallAngleOverScale) {
    DB_dtm d = make_datum(0, "XYZ");
    DB_tr tr;
    fill_dtm(d, tr);
    const double m = 1.0 + d.scale * 1e-6;
    double small[9], expected[9], inv[9];
    // The small-angle matrix does not depend on the axis letters, so blanks will do.
    build_rotation(d.rot[0], d.rot[1], d.rot[2], small, 0, ' ', ' ', ' ');
    mat_transpose(3, 3, small, expected);
    mat_scale(3, 3, 1.0 / m, expected, expected);
    load_inv_rot(tr, inv);
    expect_matrix_near(inv, expected, 1e-16, "inv_rot");
}

TEST(LocalStep, LargeRotationsSwitchToExactMatrices) {
    const double two_degrees = 2.0 / 57.29577951308232;
    struct Case {
        const char* what;
        double angle;
        const char* sequence;
        bool exact;
    };
    const Case cases[] = {
        {"2 degrees, empty sequence", two_degrees, "", true},
        {"-2 degrees never counts as large", -two_degrees, "", false},
        {"a given sequence keeps the small-angle matrix", two_degrees, "ZYX", false},
        {"small angle", 10 * kArcsec, "", false},
    };
    // The exact matrix is taken when the sequence is empty and the angle is large and positive. At
    // 2 degrees the cosine is already 6.1e-4 below 1, so the tolerance of 1e-16 clearly separates
    // the two kinds of matrix.
    for (const auto& c : cases) {
        DB_loc loc{};
        loc.rot[2] = c.angle;
        loc.precise = 0;
        set_text(loc.sequence, c.sequence);
        DB_tr tr;
        fill_loc(loc, tr);
        double expected[9], rot[9];
        build_rotation(0, 0, c.angle, expected, c.exact ? 1 : 0, 'X', 'Y', 'Z');
        load_rot(tr, rot);
        expect_matrix_near(rot, expected, 1e-16, c.what);
        // The switch to the exact matrix must stay internal; the caller's setting is not
        // rewritten.
        EXPECT_EQ(loc.precise, 0) << "the record is not changed";
    }
}

TEST(LocalStep, InverseIsFirstOrderInTheScales) {
    DB_loc loc{};
    loc.tra[0] = 100.0;
    loc.tra[1] = -50.0;
    loc.rot[2] = 5 * kArcsec;
    loc.precise = 1;
    set_text(loc.sequence, "Z");
    // The inverse uses 1 - s where the exact value is 1 / (1 + s). With 20 ppm the product is
    // 1.00002 * 0.99998 = 0.9999999996.
    loc.scale[0] = 20.0;
    DB_tr tr;
    fill_loc(loc, tr);
    double rot[9], inv[9], prod[9];
    load_rot(tr, rot);
    load_inv_rot(tr, inv);
    mat_mul(3, 3, 3, inv, rot, prod);
    // S' only approximates S^-1: off by about s^2 = 4e-10, not exact.
    EXPECT_GT(std::fabs(prod[0] - 1.0), 1e-10);
    EXPECT_LT(std::fabs(prod[0] - 1.0), 1e-9);
    // inv_tr carries no scale: it is -R' t.
    double r[9];
    // Negating the single angle gives the transposed rotation. Its first row is r[0], r[3], r[6],
    // and the third term drops out because tra[2] is 0.
    build_rotation(0, 0, -loc.rot[2], r, 1, 'Z', ' ', ' ');
    EXPECT_NEAR(tr.inv_tr[0], -(r[0] * 100.0 + r[3] * -50.0), 1e-12);
    EXPECT_NEAR(tr.inv_tr[1], -(r[1] * 100.0 + r[4] * -50.0), 1e-12);
}

TEST(FillSystem, WritesOnlyTheDerivedMembers) {
    LUSK_SYS_DTM sys;
    // The byte pattern makes a stray write visible. The definitions that the fill reads are then
    // set to valid values, and the rest keeps the pattern.
    std::memset(&sys, 0x5a, sizeof sys);
    sys.ell.a = 6378137.0;
    sys.ell.finv = 298.257222101;
    sys.dtm = make_datum(1, "XYZ");
    std::memset(&sys.loc, 0, sizeof sys.loc);
    LUSK_SYS_DTM before = sys;
    EXPECT_EQ(fill_LUSK_SYS_DTM(&sys), 0);
    // Members placed before ellg count as input and must keep their bytes. A new derived member
    // therefore belongs after that point.
    EXPECT_EQ(std::memcmp(&sys, &before, offsetof(LUSK_SYS_DTM, ellg)), 0);
    const double a = sys.ellg[0];  // copied: the member is unaligned
    EXPECT_EQ(a, 6378137.0);
    DB_tr tr;
    fill_dtm(sys.dtm, tr);
    EXPECT_EQ(std::memcmp(&sys.dtm_tr, &tr, sizeof tr), 0);
}

}  // namespace
