/*
 * Checks CXLuskSysDtm, which keeps the ellipsoid, datum shift, projection and local system in one
 * public record, m_sys. Setters write the input fields, and several of them also refill the
 * constants derived from these, such as the flattening in ellg and the matrices in dtm_tr. The
 * tests call a setter and read the record back, comparing whole records by bytes where nothing may
 * change. Log output is caught by WxLogCapture and printed listings by capturing stdout, so their
 * exact wording is part of what is tested.
 */
#include "trafokern/lusk_sys_dtm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "trafokern/kv_exception.h"
#include "wx_log_capture.h"

namespace {

// Rotations are given in arc seconds and stored in radians; this is the factor between the two.
constexpr double kArcSecond = 4.84813681109536e-6;

bool SameBytes(const LUSK_SYS_DTM& a, const LUSK_SYS_DTM& b) {
    // Any differing byte counts, texts and derived constants included, which is stricter than
    // comparing the input fields alone.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(LuskSysDtm, InitialRecord) {
    CXLuskSysDtm sys;
    const LUSK_SYS_DTM& s = sys.m_sys;
    // A new system carries fixed placeholder texts in its key and name fields, not empty strings;
    // later tests use them to show that a setter left a field alone.
    EXPECT_STREQ(s.dtm.key, "keydtm");
    EXPECT_STREQ(s.dtm.name, "dtmname");
    EXPECT_STREQ(s.dtm.dtm_ident, "dtm_ident");
    EXPECT_EQ(s.dtm.precise, 1);
    EXPECT_EQ(s.dtm.dtmtype, 0);
    EXPECT_STREQ(s.dtm.sequence, "XYZ");
    EXPECT_STREQ(s.ell.key, "keyell");
    EXPECT_STREQ(s.ell.name, "ellname");
    EXPECT_STREQ(s.pjc.key, "keypjc");
    EXPECT_STREQ(s.pjc.name, "pjcname");
    EXPECT_STREQ(s.pjc.pjctype, "pjctype");
    EXPECT_STREQ(s.loc.key, "keyloc");
    EXPECT_STREQ(s.loc.name, "locname");
    const int dimensions = s.loc.dimensions;
    EXPECT_EQ(dimensions, 3);
    EXPECT_EQ(s.loc.precise, 1);
    EXPECT_STREQ(s.loc.sequence, "XYZ");
    const int pjc_id = s.pjc.pjc_id;
    EXPECT_EQ(pjc_id, 0);
    // Init does not fill: the derived constants stay 0.
    const double flattening = s.ellg[6], minor = s.ellg[1], rot0 = s.dtm_tr.rot[0];
    EXPECT_EQ(flattening, 0.0);
    EXPECT_EQ(minor, 0.0);
    EXPECT_EQ(rot0, 0.0);
    // The object keeps the ellipsoid's name apart from the record: it is empty here although
    // ell.name already reads ellname.
    EXPECT_EQ(sys.GetEllipsoidName(), "");
}

TEST(LuskSysDtm, EllipsoidByLowerCaseName) {
    CXLuskSysDtm sys("bessel");
    const double a = sys.m_sys.ell.a, finv = sys.m_sys.ell.finv, f = sys.m_sys.ellg[6];
    // Exact comparison is right for axis and inverse flattening, as they are table values passed
    // through; only the derived flattening below needs a tolerance.
    EXPECT_EQ(a, 6377397.155);
    EXPECT_EQ(finv, 299.1528128);
    EXPECT_NEAR(f, 1 / 299.1528128, 1e-15);
    EXPECT_EQ(sys.GetEllipsoidName(), "BESSEL");
    EXPECT_STREQ(sys.m_sys.ell.name, "BESSEL");
}

TEST(LuskSysDtm, EllipsoidTableRows) {
    // The rows whose values are easy to get wrong; the first match wins.
    const struct {
        // GRS67 and GRS_67 differ by one underscore but have different inverse flattenings, so
        // they must stay separate rows.
        const char* name;
        double a, finv;
    } cases[] = {
        {"wgs84", 6378137.0, 298.257223564},
        {"GRS80", 6378137.0, 298.257222101},
        {"GRS67", 6378160.0, 298.25},
        {"GRS_67", 6378160.0, 298.247167427},
        {"Krassowski", 6378245.0, 298.3},
        {"AUSTRALIAN_NATIONAL", 6378160.0, 298.25},
        {"modified_airy", 6377340.189, 299.324964599},
    };
    // One system serves all rows, so each call also has to overwrite the values of the row before.
    CXLuskSysDtm sys;
    for (const auto& c : cases) {
        EXPECT_EQ(sys.SetEllipsoid(c.name), 0) << c.name;
        const double a = sys.m_sys.ell.a, finv = sys.m_sys.ell.finv;
        EXPECT_EQ(a, c.a) << c.name;
        EXPECT_EQ(finv, c.finv) << c.name;
    }
}

TEST(LuskSysDtm, UnknownEllipsoidChangesOnlyTheNames) {
    CXLuskSysDtm sys("BESSEL");
    const LUSK_SYS_DTM before = sys.m_sys;
    EXPECT_EQ(sys.SetEllipsoid("clarke1858-with-a-name-longer-than-the-field"), 1);
    EXPECT_EQ(sys.GetEllipsoidName(), "CLARKE1858-WITH-A-NAME-LONGER-THAN-THE-FIELD");
    // The record's field takes 23 characters and the terminator, so the name is cut there, while
    // GetEllipsoidName above returns it in full.
    EXPECT_STREQ(sys.m_sys.ell.name, "CLARKE1858-WITH-A-NAME-");
    EXPECT_EQ(std::strlen(sys.m_sys.ell.name), 23u);
    const double a = sys.m_sys.ell.a, finv = sys.m_sys.ell.finv;
    EXPECT_EQ(a, 6377397.155);
    EXPECT_EQ(finv, 299.1528128);
    // After the return value of 1 the old axis, inverse flattening and derived constants remain in
    // force under the new name, so the result must be checked before the name is relied on.
    EXPECT_EQ(std::memcmp(before.ellg, sys.m_sys.ellg, sizeof before.ellg), 0);
}

TEST(LuskSysDtm, EllipsoidFromAxesWarnsOnlyForAnInverseFlattening) {
    CXLuskSysDtm sys;
    {
        // Scoped so that this capture has ended before the second one begins.
        WxLogCapture log;
        EXPECT_EQ(sys.SetEllipsoid("grs80axes", 6378137.0, 6356752.314245), 0);
        EXPECT_TRUE(log.lines().empty());
    }
    const double finv = sys.m_sys.ell.finv;
    EXPECT_NEAR(finv, 298.2572235604902, 1e-9);
    // This form takes both semi-axes and stores a / (a - b). The exact comparison holds because
    // the same operations run on the same doubles.
    EXPECT_EQ(finv, 6378137.0 / (6378137.0 - 6356752.314245));
    EXPECT_EQ(sys.GetEllipsoidName(), "GRS80AXES");

    WxLogCapture log;
    // An inverse flattening passed as the minor axis only causes a warning: the call still returns
    // 0 and stores a / (a - 298.257), about 1.0000468.
    EXPECT_EQ(sys.SetEllipsoid("mistake", 6378137.0, 298.257), 0);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, wxLOG_Warning);
    EXPECT_EQ(log.lines()[0].text,
              "CXLuskSysDtm - Warning: Ellipsoid parameter semi-minor axis seems to be a inverse "
              "flattening. Please check CXLuskSysDtm::SetEllipsoid.");
    const double mistaken = sys.m_sys.ell.finv;
    EXPECT_EQ(mistaken, 6378137.0 / (6378137.0 - 298.257));
}

TEST(LuskSysDtm, VerboseLogsTheEllipsoidAndItsConstants) {
    CXLuskSysDtm sys;
    sys.SetVerbose(true);
    WxLogCapture log;
    sys.SetEllipsoid("Bessel");
    // One line for the ellipsoid found and eleven for the derived constants. The flag was set
    // before the call, which is what makes it log.
    ASSERT_EQ(log.lines().size(), 12u);
    EXPECT_EQ(log.lines()[0].text, "found ellipsoid :BESSEL: a:6377397.155 1/f:299.152812800 ");
    EXPECT_EQ(log.lines()[1].text, "6.377397e+06 - a     - major axis");
    EXPECT_EQ(log.lines()[11].text, "9.966572e-01 - b/a   = sqrt(1-e**2) = 1-f");
}

TEST(LuskSysDtm, ProjectionKeywords) {
    const struct {
        const char* type;
        long strip, force;
        int id;
    } cases[] = {
        {"utm", 32, 1, 2}, {"Gk", 3, 0, 1}, {"SOL", 0, 0, 3}, {"lam", 7, 2, 4}, {"TRM", 0, 0, 5},
    };
    for (const auto& c : cases) {
        CXLuskSysDtm sys("BESSEL");
        // Keywords match in any case and stand for the ids 1 to 5. Strip and force are stored as
        // given, even for LAM with 7 and 2.
        sys.SetProjParams(c.type, c.strip, c.force);
        const int id = sys.m_sys.pjc.pjc_id, strip = sys.m_sys.pjc.pjc_strip,
                  force = sys.m_sys.pjc.force_strip;
        EXPECT_EQ(id, c.id) << c.type;
        EXPECT_EQ(strip, c.strip) << c.type;
        EXPECT_EQ(force, c.force) << c.type;
        EXPECT_EQ(sys.GetStrip(), c.strip);
    }
}

TEST(LuskSysDtm, UnknownProjectionKeywordThrows201AndChangesNothing) {
    // The keyword must match as a whole: an empty one, one with a blank inside and one with the
    // zone appended are all refused.
    for (const char* type : {"XX", "", "G K", "UTM32"}) {
        CXLuskSysDtm sys("BESSEL");
        // Gives the projection fields values that differ from the refused call's 4 and 0, so that
        // a partial write would show.
        sys.SetProjParams("GK", 3, 1);
        const LUSK_SYS_DTM before = sys.m_sys;
        try {
            sys.SetProjParams(type, 4, 0);
            ADD_FAILURE() << "no exception for " << type;
        } catch (CXKvException* e) {
            std::unique_ptr<CXKvException> owned(e);
            EXPECT_EQ(e->GetCode(), 201);
            EXPECT_EQ(e->GetMessage(),
                      wxString::Format("no valid ellipsoid %s choosen", wxString(type).Upper()));
        }
        // The keyword has to be checked before the first field is written, or strip and force
        // would already be changed when the exception leaves.
        EXPECT_TRUE(SameBytes(before, sys.m_sys)) << type;
    }
}

TEST(LuskSysDtm, StripSetters) {
    CXLuskSysDtm sys;
    // With one argument the force flag follows the strip: 3 sets it to 1 and 0 clears it. With two
    // arguments both are stored as given.
    sys.SetStrip(3);
    int strip = sys.m_sys.pjc.pjc_strip, force = sys.m_sys.pjc.force_strip;
    EXPECT_EQ(strip, 3);
    EXPECT_EQ(force, 1);
    sys.SetStrip(0);
    force = sys.m_sys.pjc.force_strip;
    EXPECT_EQ(force, 0);
    sys.SetStrip(5, 7);
    strip = sys.m_sys.pjc.pjc_strip;
    force = sys.m_sys.pjc.force_strip;
    EXPECT_EQ(strip, 5);
    EXPECT_EQ(force, 7);
    sys.SetForceStrip(0);
    force = sys.m_sys.pjc.force_strip;
    EXPECT_EQ(force, 0);
    // A numeric first argument is taken as the projection id directly, without the keyword check.
    sys.SetProjParams(9L, 11, 1);
    const int id = sys.m_sys.pjc.pjc_id;
    EXPECT_EQ(id, 9);
}

TEST(LuskSysDtm, SevenParametersRoundTripExactly) {
    CXLuskSysDtm sys("BESSEL");
    const double p[7] = {582.0, 105.0, 414.0, 8.3, -1.04, -0.35, 3.08};
    sys.Set7P(p);
    // The order is three translations, scale, three rotations, so rot[2] comes from p[6] and scale
    // from p[3].
    const double rz = sys.m_sys.dtm.rot[2], scale = sys.m_sys.dtm.scale, tz = sys.m_sys.dtm.tra[2];
    EXPECT_EQ(rz, 3.08 * kArcSecond);
    EXPECT_EQ(scale, 8.3);
    EXPECT_EQ(tz, 414.0);
    const double filled = sys.m_sys.dtm_tr.tr[0];
    EXPECT_EQ(filled, 582.0) << "Set7P refills the record";
    // Get7P hands over a new array that the caller must release with delete[], which this owner
    // does.
    std::unique_ptr<double[]> back(sys.Get7P());
    // Exact equality, so the rotations must survive the way to radians and back without losing a
    // bit for these values.
    for (int k = 0; k < 7; ++k) EXPECT_EQ(back[k], p[k]) << "parameter " << k;
}

TEST(LuskSysDtm, Lambert2SP) {
    const struct {
        double latOrigin, lat2;
        int result;
        double scale;
        int force, strip;
    } cases[] = {
        {0.0, 50.0, 0, 1.0, 2, 200000000},
        {46.0, 50.0, 0, 46.0, 3, 200000000},
        {0.0, 70.0, -1, 1.0, -5, 12345},  // 22 degrees apart: the codes stay
    };
    for (const auto& c : cases) {
        CXLuskSysDtm sys("GRS80");
        // Marks both code fields with values no successful call below produces, so that an
        // untouched field can be told from a rewritten one.
        sys.SetStrip(12345, -5);
        // The fields are reused for this projection: lat0 takes the first parallel, 48, and
        // pjc_scale the latitude of origin, or 1.0 if that is 0, with force 2 or 3 telling the
        // cases apart. Parallels 2 degrees apart give the strip 200000000. A refused call returns
        // -1 but has still written id, key, name, origin and scale.
        EXPECT_EQ(sys.SetProjParamsLambert2SP(c.latOrigin, 10.0, 48.0, c.lat2, 500000.0, 0.0),
                  c.result);
        const DB_pjc pjc = sys.m_sys.pjc;
        const double lat0 = pjc.lat0, lon0 = pjc.lon0, scale = pjc.pjc_scale,
                     easting = pjc.false_easting;
        const int id = pjc.pjc_id, force = pjc.force_strip, strip = pjc.pjc_strip;
        EXPECT_EQ(id, 4);
        EXPECT_STREQ(pjc.key, "LCC2SP");
        EXPECT_STREQ(pjc.name, "LAMBERT CONIC CONFORMAL (2SP)");
        EXPECT_EQ(lat0, 48.0);
        EXPECT_EQ(lon0, 10.0);
        EXPECT_EQ(easting, 500000.0);
        EXPECT_EQ(scale, c.scale);
        EXPECT_EQ(force, c.force);
        EXPECT_EQ(strip, c.strip);
    }
}

TEST(LuskSysDtm, ObliqueMercatorPacking) {
    CXLuskSysDtm sys("GRS80");
    sys.SetStrip(77, 88);
    EXPECT_EQ(sys.SetProjParamsObliqueMercator(0, 46.5, 8.0, 90.0, 90.0, 1.0, 600000.0, 200000.0),
              0);
    DB_pjc pjc = sys.m_sys.pjc;
    int id = pjc.pjc_id, code1 = pjc.pjc_strip, code2 = pjc.force_strip;
    EXPECT_EQ(id, 8);
    EXPECT_STREQ(pjc.key, "OM");
    EXPECT_STREQ(pjc.name, "OBLIQUE MERCATOR");
    int exact90 = 0;
    double alpha = 0, gamma = 0;
    // Azimuth and skew are packed into the two integer strip fields, so the test unpacks them with
    // the library's own function rather than comparing raw codes. The angles come back in radians.
    _cdecl_convert_om_parameters_l2d(code1, code2, &exact90, &alpha, &gamma);
    EXPECT_EQ(exact90, 1);
    EXPECT_NEAR(alpha * 180 / M_PI, 90.0, 1e-8);
    EXPECT_NEAR(gamma * 180 / M_PI, 90.0, 1e-7);

    // A skew too far from the azimuth is refused and the codes stay.
    EXPECT_EQ(sys.SetProjParamsMercatorHotine(1, 47.0, 9.0, 30.0, 35.0, 0.9996, 1.0, 2.0), -1);
    pjc = sys.m_sys.pjc;
    id = pjc.pjc_id;
    const double scale = pjc.pjc_scale, northing = pjc.false_northing;
    EXPECT_EQ(id, 9);
    EXPECT_STREQ(pjc.key, "HOM");
    EXPECT_EQ(scale, 0.9996);
    EXPECT_EQ(northing, 2.0);
    const int strip = pjc.pjc_strip, force = pjc.force_strip;
    EXPECT_EQ(strip, code1);
    EXPECT_EQ(force, code2);
}

TEST(LuskSysDtm, NamedProjectionsNeitherRefillNorTouchTheType) {
    CXLuskSysDtm sys("GRS80");
    EXPECT_EQ(sys.SetProjParamsTransverseMercator(52.0, 10.0, 0.9996, 500000.0, -100.0), 0);
    const int tm = sys.m_sys.pjc.pjc_id;
    EXPECT_EQ(tm, 5);
    EXPECT_STREQ(sys.m_sys.pjc.key, "TM");
    // The named setters fill key and name but leave the placeholder in pjctype, so that text does
    // not tell which projection is active.
    EXPECT_STREQ(sys.m_sys.pjc.pjctype, "pjctype");
    EXPECT_EQ(sys.SetProjParamsLambert1SP(50.0, 10.0, 0.999, 1.0, 2.0), 0);
    EXPECT_STREQ(sys.m_sys.pjc.name, "LAMBERT CONIC CONFORMAL (1SP)");
    // The third projection set on the same object; id, key, origin, scale and offsets must all be
    // replaced.
    EXPECT_EQ(sys.SetProjParamsObliqueStereographic(52.1, 5.4, 0.9999, 155000.0, 463000.0), 0);
    const DB_pjc pjc = sys.m_sys.pjc;
    const int id = pjc.pjc_id;
    const double lat0 = pjc.lat0, scale = pjc.pjc_scale, easting = pjc.false_easting,
                 northing = pjc.false_northing;
    EXPECT_EQ(id, 10);
    EXPECT_STREQ(pjc.key, "DS");
    EXPECT_EQ(lat0, 52.1);
    EXPECT_EQ(scale, 0.9999);
    EXPECT_EQ(easting, 155000.0);
    EXPECT_EQ(northing, 463000.0);
}

TEST(LuskSysDtm, UsePreciseFormula) {
    CXLuskSysDtm sys("BESSEL");
    sys.Set7P(0, 0, 0, 0, 0, 0, 3600.0);
    const LUSK_SYS_DTM before = sys.m_sys;
    // Only 0 and 1 are accepted; any other value tried here returns false and leaves the record as
    // it was.
    EXPECT_FALSE(sys.SetUsePreciseFormula(2));
    EXPECT_FALSE(sys.SetUsePreciseFormula(-1));
    EXPECT_TRUE(SameBytes(before, sys.m_sys));
    EXPECT_TRUE(sys.SetUsePreciseFormula(0));
    EXPECT_EQ(sys.m_sys.dtm.precise, 0);
    // Refilled: the small-angle matrix holds the angle itself off the diagonal.
    const double small = sys.m_sys.dtm_tr.rot[3];
    // 3600 arc seconds are one degree, 0.0174533 radians. The exact matrix would hold its sine,
    // smaller by about 9e-7, so the tolerance shows which formula filled it. The sign is left
    // open.
    EXPECT_NEAR(std::fabs(small), 3600.0 * kArcSecond, 1e-15);
}

TEST(LuskSysDtm, SetSysCopiesOnlyTheListedMembers) {
    CXLuskSysDtm from("GRS80");
    from.SetProjParamsTransverseMercator(51.0, 9.0, 0.9996, 500000.0, -100.0);
    from.SetStrip(32, 1);
    from.Set7P(1, 2, 3, 4, 5, 6, 7);

    CXLuskSysDtm to("BESSEL");
    to.SetProjParams("GK", 3, 0);
    // Differs from the source's 0.9996, so the check below can show that the scale is not copied.
    to.m_sys.pjc.pjc_scale = 1.0;
    // Takes over ids, strip codes, axes, datum parameters, origin and false offsets, then refills.
    // Projection scale, keys and names stay, so the target afterwards calls itself BESSEL with the
    // axis of GRS80; a caller who needs the scale must set it separately.
    to.SetSys(&from);
    const LUSK_SYS_DTM& s = to.m_sys;
    const int id = s.pjc.pjc_id, strip = s.pjc.pjc_strip, force = s.pjc.force_strip;
    const double a = s.ell.a, finv = s.ell.finv, tz = s.dtm.tra[2], scale = s.dtm.scale,
                 rz = s.dtm.rot[2], lat0 = s.pjc.lat0, lon0 = s.pjc.lon0,
                 northing = s.pjc.false_northing, easting = s.pjc.false_easting,
                 pjcScale = s.pjc.pjc_scale, flattening = s.ellg[6];
    EXPECT_EQ(id, 5);
    EXPECT_EQ(strip, 32);
    EXPECT_EQ(force, 1);
    EXPECT_EQ(a, 6378137.0);
    EXPECT_EQ(finv, 298.257222101);
    EXPECT_NEAR(flattening, 1 / 298.257222101, 1e-15) << "refilled";
    EXPECT_EQ(tz, 3.0);
    EXPECT_EQ(scale, 4.0);
    EXPECT_EQ(rz, 7 * kArcSecond);
    EXPECT_EQ(lat0, 51.0);
    EXPECT_EQ(lon0, 9.0);
    EXPECT_EQ(northing, -100.0);
    EXPECT_EQ(easting, 500000.0);
    EXPECT_EQ(pjcScale, 1.0);
    EXPECT_STREQ(s.pjc.key, "keypjc");
    EXPECT_STREQ(s.ell.name, "BESSEL");
    EXPECT_EQ(to.GetEllipsoidName(), "BESSEL");
}

TEST(LuskSysDtm, CopyAndAssignment) {
    CXLuskSysDtm original("krassowski");
    original.SetProjParams("GK", 4, 1);
    original.SetVerbose(true);
    const CXLuskSysDtm copy(original);
    EXPECT_TRUE(SameBytes(copy.m_sys, original.m_sys));
    EXPECT_EQ(copy.GetEllipsoidName(), "KRASSOWSKI");

    CXLuskSysDtm assigned;
    assigned = copy;
    // Self-assignment must leave record and name intact.
    assigned = assigned;
    EXPECT_TRUE(SameBytes(assigned.m_sys, original.m_sys));
    EXPECT_EQ(assigned.GetEllipsoidName(), "KRASSOWSKI");
    // The copied verbose flag logs, and the table still finds its rows.
    WxLogCapture log;
    EXPECT_EQ(assigned.SetEllipsoid("WGS84"), 0);
    EXPECT_EQ(log.lines().size(), 12u);
}

TEST(LuskSysDtm, ComponentNames) {
    CXLuskSysDtm sys;
    sys.SetProjParams("GK", 3, 0);
    // X answers with the letter of the easting and Y with that of the northing, whereas a
    // projected CXKvKoord keeps the northing in x() and the easting in y().
    EXPECT_EQ(sys.GetProjCompNameX(), "R");
    EXPECT_EQ(sys.GetProjCompNameY(), "H");
    sys.SetProjParams("UTM", 32, 0);
    EXPECT_EQ(sys.GetProjCompNameX(), "E");
    EXPECT_EQ(sys.GetProjCompNameY(), "N");
    EXPECT_EQ(sys.GetProjCompNameZ(), "H");
}

TEST(LuskSysDtm, OverviewListing) {
    CXLuskSysDtm sys("BESSEL");
    sys.SetProjParams("GK", 3, 1);
    sys.Set7P(582.0, 105.0, 414.0, 8.3, 0, 0, 0);
    // Capturing must start before the listing is printed, and fetching the text ends it.
    testing::internal::CaptureStdout();
    sys.GiveOverView();
    const std::string text = testing::internal::GetCapturedStdout();
    // The text is compared byte for byte, tabs and blanks included, with six decimals: 299.1528128
    // appears as 299.152813.
    EXPECT_EQ(text,
              "Systemdaten der Klasse CKVDB_SYS_DTM\n"
              "pjc_id: \t    1\n"
              "pjc_strip:    3\n"
              "force_strip:  1\n"
              "a_axis: \t    6377397.155000\n"
              "inv_flat:     299.152813\n"
              "tra_x: \t\t582.000000\n"
              "tra_y: \t\t105.000000\n"
              "tra_z: \t\t414.000000\n"
              "dtm_scale: \t8.300000\n"
              "rot_x: \t\t0.000000\n"
              "rot_y: \t\t0.000000\n"
              "rot_z: \t\t0.000000\n" +
                  std::string(60, '*') + "\n");
}

TEST(LuskSysDtm, MatrixListing) {
    CXLuskSysDtm sys("BESSEL");
    // A pure translation keeps the expected text simple: both rotations are the identity and the
    // inverse shift is the negated one. As text is compared, a negative zero in a matrix would
    // print as -0.000000 and fail.
    sys.Set7P(1.5, -2.0, 3.0, 0, 0, 0, 0);
    testing::internal::CaptureStdout();
    sys.output_DB_dtm_tr();
    const std::string text = testing::internal::GetCapturedStdout();
    EXPECT_EQ(text,
              "dtm_tr: Struktur mit Transformationsmatrizen:\n"
              "rot[3][3]\n"
              "| 1.000000 0.000000 0.000000  |\n"
              "| 0.000000 1.000000 0.000000  |\n"
              "| 0.000000 0.000000 1.000000  |\n"
              "tr[3]\n"
              "1.500000 -2.000000 3.000000 \n"
              "invrot[3][3]\n"
              "| 1.000000 0.000000 0.000000  |\n"
              "| 0.000000 1.000000 0.000000  |\n"
              "| 0.000000 0.000000 1.000000  |\n"
              "invtr[3]\n"
              "-1.500000 2.000000 -3.000000 \n");
}

}  // namespace
