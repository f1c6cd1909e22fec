// Oblique and polar stereographic projections against the EPSG worked
// examples and GeographicLib.
#include "stereographic.h"

#include <gtest/gtest.h>

#include <GeographicLib/PolarStereographic.hpp>
#include <cmath>
#include <limits>
#include <string>

#include "ellipsoid.h"
#include "projection_test_support.h"

using namespace datumcalc;
using namespace projection_testing;
using testing_systems::kBessel;
using testing_systems::kWgs84;

namespace {

// Runs the oblique and the three polar stereographic variants through one common path: a set-up in
// degrees goes to convert, which initialises the projection and converts a single point. Two
// wrappers add the checks each good conversion must pass, and the grid and example tests work
// through them. Results are judged against published examples, GeographicLib, the round trip and
// symmetry. Throughout, x is latitude or northing and y is longitude or easting, with angles in
// radians once past the set-up.
constexpr int kOblique = 0;  // else the polar variant

// One stereographic set-up; angles in degrees.
struct Projection {
    EllipsoidCase ellipsoid;
    int variant;
    // For polar variants B and C lat0 is the standard parallel; for A it is the pole. The false
    // easting comes before the northing, the reverse of the order in a point.
    double lat0, lon0, k0, fe, fn;
};

// The code comes from the initialisation if that fails, otherwise from the conversion; after a
// failed initialisation the point stays zero.
struct Result {
    int rc;
    StereoPoint p;
};

// Forward takes x and y as latitude and longitude in radians, inverse as northing and easting in
// metres. The constants are set up anew on each call, so no state passes from one point to the
// next. The oblique conversions return the point itself and have no code of their own, while the
// polar ones return a code and fill c.p.
Result convert(const Projection& s, bool forward, double x, double y) {
    const Ellg g = load_ellg(testing_systems::make_system(s.ellipsoid));
    const double lat0 = s.lat0 * kDeg, lon0 = s.lon0 * kDeg;
    Result c{0, {}};
    if (s.variant == kOblique) {
        OstereoPar par;
        c.rc = ostereo_init(g[0], g[2], lat0, lon0, s.k0, s.fe, s.fn, par);
        if (c.rc == 0)
            c.p = forward ? ostereo_BLh2HRh(x, y, 3.0, par) : ostereo_HRh2BLh(x, y, 3.0, par);
    } else {
        PstereoPar par;
        c.rc = pstereo_init(g[0], g[2], s.variant, lat0, lon0, s.k0, s.fe, s.fn, par);
        if (c.rc == 0)
            c.rc = forward ? pstereo_BLh2HRh(x, y, 3.0, par, s.variant, c.p)
                           : pstereo_HRh2BLh(x, y, 3.0, par, s.variant, c.p);
    }
    return c;
}

// Uses EXPECT because ASSERT cannot leave a function that returns a value; after a failure the
// caller goes on with a zero point. The height of 3 given by convert must come through unchanged.
StereoPoint stereo_forward(const Projection& s, double B, double L) {
    const Result c = convert(s, true, B, L);
    EXPECT_EQ(c.rc, 0);
    EXPECT_EQ(c.p.z, 3.0);
    return c.p;
}

// The northing comes first, then the easting.
StereoPoint stereo_inverse(const Projection& s, double H, double R) {
    const Result c = convert(s, false, H, R);
    EXPECT_EQ(c.rc, 0);
    EXPECT_EQ(c.p.z, 3.0);
    return c.p;
}

const EllipsoidCase kBesselEpsg{"Bessel", 6377397.155, 299.1528128};

// EPSG Guidance Note 7-2 worked examples. Those of variants A and B are
// published to the centimetre (GeographicLib also lies 3 mm from them), the
// one of variant C 0.5 mm from the exact value.
TEST(StereographicEpsg, WorkedExamples) {
    struct Case {
        const char* source;
        Projection setup;
        double lat, lon;           // degrees
        double easting, northing;  // metres
        double tolerance;          // metres
    };
    const Case cases[] = {
        {"oblique stereographic, Amersfoort / RD New",
         {kBesselEpsg, kOblique, dms(52, 9, 22.178), dms(5, 23, 15.5), 0.9999079, 155000.0,
          463000.0},
         53.0,
         6.0,
         196105.283,
         557057.739,
         1e-3},
        {"polar stereographic A, WGS 84 / UPS North",
         {kWgs84, kPstereoVariantA, 90.0, 0.0, 0.994, 2000000.0, 2000000.0},
         73.0,
         44.0,
         3320416.75,
         632668.43,
         5e-3},
        {"polar stereographic B, WGS 84 / Australian Antarctic",
         {kWgs84, kPstereoVariantB, -71.0, 70.0, 1.0, 6000000.0, 6000000.0},
         -75.0,
         120.0,
         7255380.79,
         7053389.56,
         5e-3},
        {"polar stereographic C, Petrels 1972 / Terre Adelie",
         {kInternational, kPstereoVariantC, -67.0, 140.0, 1.0, 300000.0, 200000.0},
         -dms(66, 36, 18.820),
         dms(140, 4, 17.040),
         303169.522,
         244055.721,
         1e-3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const std::string name = c.source;
        WorstDeviation fwd(name + ", forward"), inv(name + ", inverse");
        const StereoPoint p = stereo_forward(c.setup, c.lat * kDeg, c.lon * kDeg);
        // The table lists easting before northing, so the two are crossed over here to match x and
        // y.
        fwd.add(std::hypot(p.x - c.northing, p.y - c.easting));
        EXPECT_LT(fwd.worst(), c.tolerance);
        // Starts from the published coordinates and not from p, so an error in the forward form
        // cannot cancel out in the inverse.
        const StereoPoint q = stereo_inverse(c.setup, c.northing, c.easting);
        // Turns the angular error into metres on the same ellipsoid, which lets one tolerance
        // serve both directions.
        inv.add(geographic_distance(q.x, q.y, c.lat * kDeg, c.lon * kDeg, c.setup.ellipsoid.a));
        EXPECT_LT(inv.worst(), c.tolerance);
    }
}

TEST(ObliqueStereographic, RoundTripAroundTheOrigin) {
    const Projection s{kBessel, kOblique, 52.0, 5.0, 1.0, 155000.0, 463000.0};
    // The origin has to land on the false northing and false easting.
    const StereoPoint origin = stereo_forward(s, 52.0 * kDeg, 5.0 * kDeg);
    EXPECT_NEAR(origin.x, 463000.0, 1e-8);
    EXPECT_NEAR(origin.y, 155000.0, 1e-8);
    WorstDeviation back("oblique stereographic, round trip");
    // Five degrees of latitude and six of longitude to each side of the origin, both ends
    // included.
    for (double lat = 47.0; lat <= 57.0; lat += 0.5) {
        for (double lon = -1.0; lon <= 11.0; lon += 0.5) {
            const double B = lat * kDeg, L = lon * kDeg;
            const StereoPoint p = stereo_forward(s, B, L);
            const StereoPoint q = stereo_inverse(s, p.x, p.y);
            back.add(geographic_distance(q.x, q.y, B, L, kBessel.a));
            // A longitude a turn away is the same point.
            const StereoPoint turned = stereo_forward(s, B, L + 2.0 * M_PI);
            EXPECT_NEAR(turned.x, p.x, 1e-6);
            EXPECT_NEAR(turned.y, p.y, 1e-6);
        }
    }
    EXPECT_LT(back.worst(), 1e-6);
}

// The ellipsoid is symmetric about the equator, so an origin at -phi0 maps
// (-B, L) to the mirror image of what the origin at phi0 makes of (B, L).
TEST(ObliqueStereographic, SouthernOriginMirrorsTheNorthernOne) {
    const Projection north{kBessel, kOblique, 35.0, 20.0, 0.9999, 500000.0, 300000.0};
    Projection south = north;
    south.lat0 = -north.lat0;
    WorstDeviation mirror("oblique stereographic, southern mirror");
    WorstDeviation back("oblique stereographic, southern round trip");
    for (double lat = 30.0; lat <= 40.0; lat += 1.0) {
        for (double lon = 12.0; lon <= 28.0; lon += 1.0) {
            const double B = lat * kDeg, L = lon * kDeg;
            const StereoPoint n = stereo_forward(north, B, L);
            const StereoPoint s = stereo_forward(south, -B, L);
            // Measured from the false northing, the two northings must be opposite, so their sum
            // is the error; the eastings must agree. The 300000 repeats the set-up's false
            // northing and has to change with it.
            mirror.add(std::hypot(s.x - 300000.0 + (n.x - 300000.0), s.y - n.y));
            const StereoPoint q = stereo_inverse(south, s.x, s.y);
            back.add(geographic_distance(q.x, q.y, -B, L, kBessel.a));
        }
    }
    EXPECT_LT(mirror.worst(), 1e-6);
    EXPECT_LT(back.worst(), 1e-6);
}

// One set-up and the latitudes it is checked over, both limits included.
struct PolarCase {
    const char* name;
    Projection setup;
    double lat_min, lat_max;  // degrees
};

// Each variant appears once in either hemisphere, and each range reaches its pole, where the
// longitude is undefined.
const PolarCase kPolarGrids[] = {
    {"polar A north", {kWgs84, kPstereoVariantA, 90.0, 0.0, 0.994, 2e6, 2e6}, 60.0, 90.0},
    {"polar A south", {kWgs84, kPstereoVariantA, -90.0, -45.0, 0.994, 2e6, 2e6}, -90.0, -60.0},
    {"polar B south", {kWgs84, kPstereoVariantB, -71.0, 70.0, 1.0, 6e6, 6e6}, -90.0, -55.0},
    {"polar B north", {kWgs84, kPstereoVariantB, 71.0, -45.0, 1.0, 6e6, 6e6}, 55.0, 90.0},
    {"polar C south",
     {kInternational, kPstereoVariantC, -67.0, 140.0, 1.0, 300000.0, 200000.0},
     -90.0,
     -55.0},
    {"polar C north", {kWgs84, kPstereoVariantC, 75.0, 10.0, 1.0, 300000.0, 2e5}, 55.0, 90.0}};

// Compares one set-up with GeographicLib over a full circle of longitudes. The reference knows
// neither central meridian nor false origin, so both are applied around its calls.
void check_grid(const PolarCase& c) {
    const Projection& s = c.setup;
    const double f = 1.0 / s.ellipsoid.finv;
    const bool north = s.lat0 >= 0.0;
    GeographicLib::PolarStereographic reference(s.ellipsoid.a, f, s.k0);
    // In variants B and C the scale is 1 on the standard parallel, so the reference is scaled
    // there and not by k0 at the pole.
    if (s.variant != kPstereoVariantA)
        reference.SetScale(std::fabs(s.lat0), 1.0);  // counted in the north
    // Variant C counts the northing from the standard parallel on lambda0.
    double x0 = 0.0, y0 = 0.0;
    // Taken on the central meridian, where the reference's x is zero, so only y0 is needed to
    // shift the northings.
    if (s.variant == kPstereoVariantC) reference.Forward(north, s.lat0, 0.0, x0, y0);
    const std::string name = c.name;
    WorstDeviation fwd(name + ", forward"), inv(name + ", inverse");
    for (double lat = c.lat_min; lat <= c.lat_max + 1e-9; lat += 1.0) {
        // Steps of 7.5 degrees give 48 meridians, and -180 is included while 180, the same
        // meridian, is not.
        for (double lon = -180.0; lon < 180.0; lon += 7.5) {
            double x, y;
            reference.Forward(north, lat, lon - s.lon0, x, y);
            const double H = s.fn + y - y0, R = s.fe + x;
            const double B = lat * kDeg, L = lon * kDeg;
            const StereoPoint p = stereo_forward(s, B, L);
            fwd.add(std::hypot(p.x - H, p.y - R));
            // Fed with the reference's coordinates and not with p, so each direction is checked on
            // its own.
            const StereoPoint q = stereo_inverse(s, H, R);
            // At the pole the cosine in the distance makes the longitude's share vanish, so
            // whatever longitude the inverse returns there does no harm.
            inv.add(geographic_distance(q.x, q.y, B, L, s.ellipsoid.a));
        }
    }
    EXPECT_LT(fwd.worst(), 1e-6);
    // The inverse's conformal-latitude series stops at e^8: about 1 um.
    EXPECT_LT(inv.worst(), 1.5e-6);
}

TEST(PolarGrid, MatchesGeographicLib) {
    for (const PolarCase& c : kPolarGrids) {
        SCOPED_TRACE(c.name);
        check_grid(c);
    }
}

// Points with R exactly the false easting lie on the central meridian: on
// the near side of the pole, at it, or beyond it (half a turn away).
TEST(PolarStereographic, InverseOnTheCentralMeridian) {
    const Projection a_north{kWgs84, kPstereoVariantA, 90.0, 30.0, 0.994, 2e6, 2e6};
    const Projection c_south{kInternational, kPstereoVariantC, -67.0, 140.0, 1.0,
                             300000.0,       200000.0};
    // The pole of variant C lies rhoF beyond the false origin.
    const Ellg g = load_ellg(testing_systems::make_system(kInternational));
    PstereoPar par;
    ASSERT_EQ(pstereo_init(g[0], g[2], c_south.variant, c_south.lat0 * kDeg, c_south.lon0 * kDeg,
                           1.0, c_south.fe, c_south.fn, par),
              0);
    // The initialisation above is needed only for rhoF, the distance from the pole to the false
    // origin. In the south the pole lies below the false origin, hence the minus sign.
    const double c_pole = c_south.fn - par.rhoF;
    struct Case {
        const char* what;
        Projection setup;
        double H;
        double lon;  // degrees, expected exactly
    };
    // In the north the near side has northings below the pole's, in the south above it, so the
    // signs of the offsets swap. At the pole the central meridian itself is expected. Beyond it
    // the longitude is lon0 + 180, as with 30 + 180 = 210, and is not brought back below 180.
    const Case cases[] = {
        {"A north, near side", a_north, 1.5e6, 30.0},
        {"A north, pole", a_north, 2e6, 30.0},
        {"A north, far side", a_north, 2.5e6, 210.0},
        {"C south, near side", c_south, c_pole + 5e5, 140.0},
        {"C south, pole", c_south, c_pole, 140.0},
        {"C south, far side", c_south, c_pole - 5e5, 140.0 + 180.0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const StereoPoint q = stereo_inverse(k.setup, k.H, k.setup.fe);
        EXPECT_DOUBLE_EQ(q.y, k.lon * kDeg);
        // Going forward again from the result must give the starting point, which also checks the
        // latitude that the table leaves out.
        const StereoPoint p = stereo_forward(k.setup, q.x, q.y);
        EXPECT_NEAR(p.x, k.H, 1e-6);
        EXPECT_NEAR(p.y, k.setup.fe, 1e-6);
    }
}

TEST(PolarStereographic, WrongVariantGivesZeroPoint) {
    const Ellg g = load_ellg(testing_systems::make_system(kWgs84));
    PstereoPar par;
    ASSERT_EQ(pstereo_init(g[0], g[2], kPstereoVariantA, 90.0 * kDeg, 0.0, 0.994, 2e6, 2e6, par),
              0);
    // Filled with ones so that the zeros below must have been written by the call.
    StereoPoint out{1, 1, 1, 1, 1};
    // The constants were made for variant A, and asking for B with them is refused. The point is
    // still overwritten: zero coordinates, with the height passed on.
    EXPECT_EQ(pstereo_BLh2HRh(80.0 * kDeg, 0.0, 5.0, par, kPstereoVariantB, out),
              kPstereoWrongVariant);
    EXPECT_EQ(out.x, 0.0);
    EXPECT_EQ(out.y, 0.0);
    EXPECT_EQ(out.z, 5.0);
    out = StereoPoint{1, 1, 1, 1, 1};
    EXPECT_EQ(pstereo_HRh2BLh(2e6, 2e6, 5.0, par, kPstereoVariantC, out), kPstereoWrongVariant);
    EXPECT_EQ(out.x, 0.0);
    EXPECT_EQ(out.y, 0.0);
    EXPECT_EQ(out.z, 5.0);
}

// Set-ups whose constants would be infinite or not a number.
TEST(Stereographic, RefusesDegenerateSetUps) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The oblique form is refused with its origin at a pole and with a scale of zero or not a
    // number. The polar form is refused for the unknown variant 4, for a scale that is not
    // positive, and for B or C with the standard parallel at the pole.
    const Projection cases[] = {
        {kBessel, kOblique, 90.0, 5.0, 1.0, 0, 0},
        {kBessel, kOblique, -90.0, 5.0, 1.0, 0, 0},
        {kBessel, kOblique, 52.0, 5.0, 0.0, 0, 0},
        {kBessel, kOblique, 52.0, 5.0, nan, 0, 0},
        {kWgs84, 4, 90.0, 0.0, 0.994, 0, 0},
        {kWgs84, kPstereoVariantA, 90.0, 0.0, 0.0, 0, 0},
        {kWgs84, kPstereoVariantA, 90.0, 0.0, -1.0, 0, 0},
        {kWgs84, kPstereoVariantB, 90.0, 0.0, 1.0, 0, 0},
        {kWgs84, kPstereoVariantC, -90.0, 0.0, 1.0, 0, 0},
    };
    for (const Projection& s : cases) {
        SCOPED_TRACE(testing::Message()
                     << "variant " << s.variant << ", lat0 " << s.lat0 << ", k0 " << s.k0);
        // The set-up fails before any point is converted, so the coordinates given here play no
        // part.
        EXPECT_EQ(convert(s, true, 0.9, 0.1).rc, kStereoBadConstants);
    }
    const Ellg g = load_ellg(testing_systems::make_system(kWgs84));
    PstereoPar par;
    // Called directly because convert takes variant 0 for the oblique projection and would never
    // pass it to the polar initialisation.
    EXPECT_EQ(pstereo_init(g[0], g[2], 0, 90.0 * kDeg, 0.0, 0.994, 0, 0, par), kStereoBadConstants);
}

// The record's id and force_strip choose the variant; lat0, lon0 in degrees.
TEST(Stereographic, SetUpFromRecord) {
    const Ellg g = load_ellg(testing_systems::make_system(kWgs84));
    struct Case {
        int id, force_strip;
        double lat0;
        int variant;
    };
    // Id 11 is variant A with force_strip 0 and B with 1; id 12 is C.
    for (const Case& c : {Case{11, 0, 90.0, kPstereoVariantA}, Case{11, 1, -71.0, kPstereoVariantB},
                          Case{12, 0, -67.0, kPstereoVariantC}}) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << ", force_strip " << c.force_strip);
        DB_pjc pjc{};
        pjc.pjc_id = c.id;
        pjc.force_strip = c.force_strip;
        pjc.lat0 = c.lat0;
        pjc.lon0 = 70.0;
        // The scale is expected in k0 for all three variants, although B and C are defined by
        // their standard parallel.
        pjc.pjc_scale = 0.994;
        pjc.false_easting = 1e6;
        pjc.false_northing = 2e6;
        PstereoPar p;
        int variant = 0;
        ASSERT_EQ(pstereo_init_from_record(pjc, g.data(), p, variant), 0);
        EXPECT_EQ(variant, c.variant);
        // The variant is reported twice, through the output argument and inside the constants, and
        // the two must agree.
        EXPECT_EQ(p.variant, c.variant);
        // The record holds degrees and the constants radians.
        EXPECT_DOUBLE_EQ(p.phic, c.lat0 * kDeg);
        EXPECT_DOUBLE_EQ(p.lambda0, 70.0 * kDeg);
        EXPECT_EQ(p.k0, 0.994);
        EXPECT_EQ(p.false_easting, 1e6);
        EXPECT_EQ(p.false_northing, 2e6);
    }
    DB_pjc pjc{};
    pjc.pjc_id = 10;
    pjc.lat0 = 52.0;
    pjc.lon0 = 5.0;
    pjc.pjc_scale = 0.9999;
    pjc.false_easting = 155000.0;
    pjc.false_northing = 463000.0;
    OstereoPar o;
    ASSERT_EQ(ostereo_init_from_record(pjc, g.data(), o), 0);
    // The members of the oblique constants are mostly not looked at; converting the origin shows
    // that angles and false origin arrived in the right places.
    const StereoPoint origin = ostereo_BLh2HRh(52.0 * kDeg, 5.0 * kDeg, 0.0, o);
    EXPECT_NEAR(origin.x, 463000.0, 1e-8);
    EXPECT_NEAR(origin.y, 155000.0, 1e-8);
    EXPECT_EQ(o.k0, 0.9999);
    // Only the scale changes, so the refusal is due to it alone and shows that the check also
    // applies to set-ups read from a record.
    pjc.pjc_scale = 0.0;
    EXPECT_EQ(ostereo_init_from_record(pjc, g.data(), o), kStereoBadConstants);
}

}  // namespace
