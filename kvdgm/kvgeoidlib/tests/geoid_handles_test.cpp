// The geoid handles: GCG heights with their status bits, GeographicLib
// geoids on a synthetic PGM file against GeoidEval and the analytic field,
// the default geoid directory, the rotation, and handles shared by threads.
#include <gtest/gtest.h>

#include <GeographicLib/Constants.hpp>
#include <GeographicLib/Ellipsoid.hpp>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <thread>

#include "geoid_fixtures.h"
#include "kv_geographiclib_geoid.h"
#include "kv_tarvo_geoid.h"
#include "message_error.h"

namespace {

using geoid_test::ScopedEnv;
using geoid_test::TempDir;
using kvdgm::KvGeographiclibGeoid;
using kvdgm::KvTarvoGeoid;

const std::string kSampleDir = KVDGM_SAMPLE_GCG_DIR;

TEST(TarvoGeoid, HeightsAndStatusBits) {
    // Model 3 reads the same sample grid as in the export tests, so the expected numbers here and
    // there must change together.
    KvTarvoGeoid geoid(3, kSampleDir);
    int status = 0;
    double gn = 1, ge = 1;
    EXPECT_NEAR(geoid.Height(50.4321, 8.3456, &status, &gn, &ge), 40.0586649952, 1e-10);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(gn, -3.2363221453e-07, 1e-15);
    // one gradient pointer is enough for both to be computed
    EXPECT_NEAR(geoid.Height(50.4321, 8.3456, nullptr, nullptr, &ge), 40.0586649952, 1e-10);
    EXPECT_NEAR(ge, 3.1130265552e-06, 1e-15);
    // outside: 0x02, height and slopes 0; status bits are OR-ed in
    status = 0x40;
    // The slopes still hold values from the calls above, which shows that the failing call writes
    // the zeros itself.
    EXPECT_EQ(geoid.Height(52.0, 8.5, &status, &gn, &ge), 0.0);
    EXPECT_EQ(status, 0x42);
    EXPECT_EQ(gn, 0.0);
    EXPECT_EQ(ge, 0.0);
    EXPECT_EQ(geoid.Height(52.0, 8.5, nullptr, nullptr, nullptr), 0.0);
    KvTarvoGeoid older(4, kSampleDir);
    EXPECT_NEAR(older.Height(50.4321, 8.3456, nullptr, nullptr, nullptr), 39.0586649952, 1e-10);
}

TEST(TarvoGeoid, RefusedModelsAndFiles) {
    for (int model : {0, 1, 2, 5, -1}) {
        try {
            KvTarvoGeoid geoid(model, kSampleDir);
            // Reached only if the constructor accepts the model. ADD_FAILURE records the failure
            // and the loop goes on with the next model.
            ADD_FAILURE() << model;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "invalid geoid requested");
        }
    }
    TempDir empty;
    testing::internal::CaptureStderr();
    EXPECT_THROW(KvTarvoGeoid(3, empty.str()), std::runtime_error);
    // Ends the capture begun above; the text itself is not checked. Without this call the next
    // CaptureStderr would find a capture still running.
    testing::internal::GetCapturedStderr();
}

// Row-major product of two 3 × 3 matrices.
void Multiply(const double a[9], const double b[9], double out[9]) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // out must not be the same array as a or b, because it is overwritten while they are
            // still being read.
            out[3 * i + j] = 0;
            for (int k = 0; k < 3; ++k) out[3 * i + j] += a[3 * i + k] * b[3 * k + j];
        }
}

TEST(TarvoGeoid, Gradient2RotIsARotationOntoTheGeoidNormal) {
    KvTarvoGeoid geoid(3, kSampleDir);
    const double slopes[][2] = {{-3.2e-7, 3.1e-6}, {2e-5, 0.0}, {0.0, -4e-5}, {1e-3, 2e-3}};
    for (const auto& s : slopes) {
        SCOPED_TRACE(testing::Message() << s[0] << ", " << s[1]);
        const double lat = 50.5, h = 350.0;
        double R[9], Rt[9], product[9];
        // The two calls differ in longitude as well as in the last flag, so the exact comparison
        // below also shows that the longitude has no influence. 99° and -5° lie far from the point
        // used for heights, so no grid value is needed either.
        ASSERT_EQ(geoid.Gradient2Rot(lat, 99.0, h, s[0], s[1], 0, R), 0);
        ASSERT_EQ(geoid.Gradient2Rot(lat, -5.0, h, s[0], s[1], 1, Rt), 0);
        // Flag 1 gives the transpose of flag 0, element for element and without rounding
        // differences.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) EXPECT_EQ(Rt[3 * i + j], R[3 * j + i]);
        Multiply(R, Rt, product);
        // i % 4 == 0 picks the diagonal elements 0, 4 and 8 of the row-major matrix.
        for (int i = 0; i < 9; ++i) EXPECT_NEAR(product[i], i % 4 == 0 ? 1.0 : 0.0, 1e-14);
        // R · Rt = 1 holds for a reflection too; the determinant of +1 rules that out.
        const double det = R[0] * (R[4] * R[8] - R[5] * R[7]) - R[1] * (R[3] * R[8] - R[5] * R[6]) +
                           R[2] * (R[3] * R[7] - R[4] * R[6]);
        EXPECT_NEAR(det, 1.0, 1e-14);
        // third column: (-a, -b, 1) normalised, a and b the slopes at the height
        const double phi = lat * M_PI / 180.0, e2 = 0.006694380022900787;
        const double w = std::sqrt(1 - e2 * std::sin(phi) * std::sin(phi));
        // n is the radius of curvature across the meridian and goes with the east slope, m the one
        // along the meridian and goes with the north slope.
        const double n = 6378137.0 / w, m = 6378137.0 * (1 - e2) / (w * w * w);
        // The same angle spans a longer distance at height h, which reduces the slope by 1 + h /
        // radius. For h = 350 m that is about 1 + 5.5e-5, so a slope of 2e-5 changes by about
        // 1.1e-9, far more than the tolerance of 1e-15 below.
        const double a = -s[1] / (1 + h / n), b = -s[0] / (1 + h / m);
        const double norm = std::sqrt(a * a + b * b + 1);
        EXPECT_NEAR(R[2], -a / norm, 1e-15);
        EXPECT_NEAR(R[5], -b / norm, 1e-15);
        EXPECT_NEAR(R[8], 1 / norm, 1e-15);
    }
    // Filled with 7 so that an element the call leaves alone cannot pass for part of the identity.
    double R[9] = {7, 7, 7, 7, 7, 7, 7, 7, 7};
    ASSERT_EQ(geoid.Gradient2Rot(50.5, 8.5, 0.0, 0.0, 0.0, 0, R), 0);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(R[i], i % 4 == 0 ? 1.0 : 0.0) << i;
    EXPECT_EQ(geoid.Gradient2Rot(50.5, 8.5, 0.0, 1e-5, 1e-5, 0, nullptr), -1);
}

// A PGM geoid as egm96-5 in a directory of its own.
struct PgmDir {
    TempDir dir;
    PgmDir() { geoid_test::WritePgmGeoid(dir.path(), "egm96-5"); }
};

TEST(GeographiclibGeoid, HeightsMatchGeoidEvalAndTheField) {
    PgmDir pgm;
    // Declared after pgm and so destroyed before it: the directory outlives the geoid that reads
    // from it. The tests below keep the same order.
    KvGeographiclibGeoid geoid(1, pgm.dir.str());
    // The longitudes stay between 20° and 340°, where PgmGeoidHeight holds; beyond that the
    // interpolation meets the jump from the last column back to the first.
    const double points[][2] = {
        {50, 30}, {50.123, 31.77}, {-33.3, 151.2}, {0.1, 180.0}, {72.5, 300.25}};
    std::ostringstream input;
    for (const auto& p : points) input << p[0] << ' ' << p[1] << '\n';
    std::istringstream reference(geoid_test::RunCommand(
        "printf '" + input.str() + "' | GeoidEval -n egm96-5 -d '" + pgm.dir.str() + "'"));
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << p[0] << ", " << p[1]);
        // If GeoidEval cannot be run, its output is empty and the read leaves NaN in place, which
        // fails EXPECT_NEAR.
        double expected = std::nan("");
        reference >> expected;
        int status = 0;
        const double h = geoid.Height(p[0], p[1], &status, nullptr, nullptr);
        EXPECT_EQ(status, 0);
        // GeoidEval prints four decimals, so its value may be off by half a unit of the last one,
        // 5e-5 m; 1e-12 allows for rounding.
        EXPECT_NEAR(h, expected, 5e-5 + 1e-12);
        // The cubic interpolation reproduces a linear field, which permits a much tighter bound
        // than the printed reference.
        EXPECT_NEAR(h, geoid_test::PgmGeoidHeight(p[0], p[1]), 1e-9);
    }
    EXPECT_NEAR(geoid.Height(50, 30, nullptr, nullptr, nullptr), -17.34, 1e-9);
}

TEST(GeographiclibGeoid, SlopesOfTheLinearField) {
    PgmDir pgm;
    KvGeographiclibGeoid geoid(1, pgm.dir.str());
    const double a = GeographicLib::Constants::WGS84_a(), f = GeographicLib::Constants::WGS84_f();
    const double e2 = f * (2 - f), deg = M_PI / 180.0;
    for (double lat : {50.0, -12.34, 0.0}) {
        SCOPED_TRACE(lat);
        const double phi = lat * deg, w = std::sqrt(1 - e2 * std::sin(phi) * std::sin(phi));
        double gn = 0, ge = 0;
        int status = 0;
        geoid.Height(lat, 123.4, &status, &gn, &ge);
        EXPECT_EQ(status, 0);
        // dN/dφ = -0.012 m/°, dN/dλ = 0.006 m/°
        EXPECT_NEAR(gn, -0.012 / deg / (a * (1 - e2) / (w * w * w)), 1e-9);
        // Dividing by deg turns metres per degree into metres per radian, and the radius of the
        // parallel turns that into a slope: at 50° N 0.344 / 4.108e6, about 8.4e-8. The tolerance
        // is thus near one percent of the value.
        EXPECT_NEAR(ge, 0.006 / deg / (a / w * std::cos(phi)), 1e-9);
    }
    // at the pole the stencil stays inside [-90, 90] and east has no meaning
    double gn = 1, ge = 1;
    int status = 0;
    geoid.Height(90.0, 45.0, &status, &gn, &ge);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ge, 0.0);
    EXPECT_TRUE(std::isfinite(gn));
}

// A smooth field that no cubic reproduces [m], and its derivatives by the
// radian of latitude and of longitude.
double SinesField(double lat, double lon) {
    const double phi = lat * M_PI / 180, lambda = lon * M_PI / 180;
    // The factors of lambda are whole numbers, so the field closes over 360° and has no jump
    // between the last column and column 0.
    return 3 * std::sin(6 * lambda) + 2 * std::cos(8 * phi) + std::cos(4 * phi + 5 * lambda);
}
double SinesByLat(double lat, double lon) {
    const double phi = lat * M_PI / 180, lambda = lon * M_PI / 180;
    // The shared term cos(4φ + 5λ) contributes a factor 4 here and 5 in SinesByLon; a change to
    // SinesField must be carried into both derivatives.
    return -16 * std::sin(8 * phi) - 4 * std::sin(4 * phi + 5 * lambda);
}
double SinesByLon(double lat, double lon) {
    const double phi = lat * M_PI / 180, lambda = lon * M_PI / 180;
    return 18 * std::cos(6 * lambda) - 5 * std::sin(4 * phi + 5 * lambda);
}

// The field on a 1° grid as egm96-5, quantised to 0.2 mm.
struct SinesDir {
    TempDir dir;
    SinesDir() {
        // The field stays within ±(3 + 2 + 1) = ±6 m, so field - offset runs from 0.5 to 12.5 m
        // and the raw value from 2500 to 62500. A larger amplitude or a finer scale could leave
        // the 16 bits of a sample.
        constexpr double offset = -6.5, scale = 0.0002;
        geoid_test::WriteFile(
            dir.path() / "egm96-5.pgm",
            geoid_test::PgmGeoid(360, 181, offset, scale, [&](int ix, int iy) {
                // With 360 × 181 nodes row iy lies at 90° - iy and column ix at ix degrees.
                return unsigned(std::lround((SinesField(90 - iy, ix) - offset) / scale));
            }));
    }
};

TEST(GeographiclibGeoid, SlopesOnNearAndBetweenGridLines) {
    SinesDir sines;
    KvGeographiclibGeoid geoid(1, sines.dir.str());
    const GeographicLib::Ellipsoid wgs84(GeographicLib::Constants::WGS84_a(),
                                         GeographicLib::Constants::WGS84_f());
    // Grid rows and columns lie on whole degrees; the slopes' step is 1e-5°.
    const struct {
        const char* where;
        // The offsets are chosen against the step of 1e-5°: from 52 + 6e-6 a centred difference
        // would reach south to 52 - 4e-6, into the next cell, whereas from 52 - 2e-5 it would stay
        // within its own.
        double lat, lon;
        // Only selects which of the two maxima the case counts towards; the tolerance is the same
        // for both groups.
        bool onOrNear;
    } cases[] = {
        {"between rows and columns", 52.3, 9.7, false},
        {"between, southern hemisphere", -33.4, 151.2, false},
        {"between, west of 180°", 10.5, 200.5, false},
        {"between, near a cell's middle", -61.55, -120.45, false},
        {"on a node", 52, 9, true},
        {"on a node in the south", -45, -120, true},
        {"on a row", 52, 9.7, true},
        {"on a column", 52.3, 9, true},
        {"on the column of 0°", 20.5, 0, true},
        {"on the column of 180°", -10.5, 180, true},
        {"on the column of 180° as -180°", -10.5, -180, true},
        {"1e-6° north of a row", 52 + 1e-6, 9.7, true},
        {"1e-6° south of a row", 52 - 1e-6, 9.7, true},
        {"within the step north of a row", 52 + 6e-6, 9.7, true},
        {"within the step south of a row", 52 - 6e-6, 9.7, true},
        {"two steps south of a row", 52 - 2e-5, 9.7, true},
        {"1e-6° east of a column", 52.3, 9 + 1e-6, true},
        {"within the step west of a column", 52.3, 9 - 6e-6, true},
        {"within the steps of a node", 52 - 3e-6, 9 + 3e-6, true},
    };
    // The cubic's own error in the slope on this grid, measured at 2.9e-9
    // between the lines and 1.8e-9 on or near them (gradients up to 3.6e-6);
    // a stencil across a grid line measured the step between two cells'
    // polynomials, up to 1.4e-5.
    constexpr double kTolerance = 5e-9;
    double worstBetween = 0, worstOnOrNear = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        int status = 0;
        double gn = 0, ge = 0;
        geoid.Height(c.lat, c.lon, &status, &gn, &ge);
        ASSERT_EQ(status, 0);
        // The derivatives are by the radian, so dividing by the radius of curvature, and for east
        // by the radius of the parallel, gives metres per metre as Height returns them.
        const double north = SinesByLat(c.lat, c.lon) / wgs84.MeridionalCurvatureRadius(c.lat);
        const double east = SinesByLon(c.lat, c.lon) /
                            (wgs84.TransverseCurvatureRadius(c.lat) * std::cos(c.lat * M_PI / 180));
        EXPECT_NEAR(gn, north, kTolerance);
        EXPECT_NEAR(ge, east, kTolerance);
        double& worst = c.onOrNear ? worstOnOrNear : worstBetween;
        // fmax drops a NaN argument, so a NaN slope would not show in the maxima; the EXPECT_NEAR
        // lines above catch it.
        worst = std::fmax(worst, std::fmax(std::fabs(gn - north), std::fabs(ge - east)));
    }
    // For information only, to compare with kTolerance; no check depends on the printed figures.
    std::printf("worst slope error between grid lines %.3g, on or near them %.3g\n", worstBetween,
                worstOnOrNear);
}

TEST(GeographiclibGeoid, LatitudeOutsideIsAnErrorNotANaN) {
    PgmDir pgm;
    KvGeographiclibGeoid geoid(1, pgm.dir.str());
    for (double lat : {91.0, -90.5, std::nan("")}) {
        SCOPED_TRACE(lat);
        int status = 0;
        // Set to 1 so that the zeros expected below must have been written by the failing call.
        double gn = 1, ge = 1;
        testing::internal::CaptureStderr();
        EXPECT_EQ(geoid.Height(lat, 10.0, &status, &gn, &ge), 0.0);
        EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
        // This class reports the error as bit 0x01, while a point outside a GCG grid sets 0x02.
        EXPECT_EQ(status, 0x01);
        EXPECT_EQ(gn, 0.0);
        EXPECT_EQ(ge, 0.0);
    }
}

TEST(GeographiclibGeoid, ModelsAndRefusals) {
    PgmDir pgm;
    try {
        KvGeographiclibGeoid geoid(3, pgm.dir.str());
        ADD_FAILURE() << "model 3 accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "invalid geoid requested");
    }
    // egm2008-5 is missing: GeographicLib's error passes through
    EXPECT_THROW(KvGeographiclibGeoid(2, pgm.dir.str()), std::exception);
    // The same field under the second name: model 2, refused a line earlier, now opens and gives
    // the height of model 1.
    geoid_test::WritePgmGeoid(pgm.dir.path(), "egm2008-5");
    KvGeographiclibGeoid egm2008(2, pgm.dir.str());
    EXPECT_NEAR(egm2008.Height(50, 30, nullptr, nullptr, nullptr), -17.34, 1e-9);
    double R[9];
    try {
        // The class throws here; through the C export a geoid of this kind answers with -2
        // instead.
        egm2008.Gradient2Rot(50, 30, 0, 0, 0, 0, R);
        ADD_FAILURE() << "rotation offered";
    } catch (const kvdgm::message_error& e) {
        EXPECT_STREQ(e.what(), "KvGeographiclibGeoid::Gradient2Rot() not available");
    }
    // a file of the wrong length
    std::vector<unsigned char> bytes = geoid_test::PgmGeoid();
    // The header still announces 72 · 37 · 2 = 5328 data bytes while 5327 are left, so the
    // constructor must refuse the file before any height is asked for.
    bytes.pop_back();
    geoid_test::WriteFile(pgm.dir.path() / "egm96-5.pgm", bytes);
    EXPECT_THROW(KvGeographiclibGeoid(1, pgm.dir.str()), std::exception);
}

TEST(GeographiclibGeoid, DefaultDirectory) {
    TempDir root;
    // TARVO_GLOBAL_DIR ending in a backslash gets no "/": on this system the
    // backslash is part of the directory name
    const std::string global = root.str() + "/inst\\";
    geoid_test::WritePgmGeoid(global + "components/geographiclib/geoids", "egm96-5");
    // Declared outside the two blocks, so that GEOID_PATH is unset again in each of them and gets
    // its old value back only at the end of the test.
    ScopedEnv no_geoid_path("GEOID_PATH", std::nullopt);
    {
        ScopedEnv env("TARVO_GLOBAL_DIR", global);
        KvGeographiclibGeoid geoid(1, "");
        EXPECT_NEAR(geoid.Height(50, 30, nullptr, nullptr, nullptr), -17.34, 1e-9);
    }
    {
        ScopedEnv env("TARVO_GLOBAL_DIR", root.str() + "/inst");
        // Without the backslash a "/" is put in between, and the path leads to a directory "inst"
        // that was never created.
        EXPECT_THROW(KvGeographiclibGeoid(1, ""), std::exception);
        // GEOID_PATH comes first
        ScopedEnv geoid_path("GEOID_PATH", global + "components/geographiclib/geoids");
        // TARVO_GLOBAL_DIR still names the place without geoids, so only GEOID_PATH can have led
        // to the file.
        EXPECT_NO_THROW(KvGeographiclibGeoid(1, ""));
    }
}

TEST(GeoidHandles, SharedByFourThreadsGiveTheSingleThreadResults) {
    PgmDir pgm;
    KvTarvoGeoid gcg(3, kSampleDir);
    KvGeographiclibGeoid egm(1, pgm.dir.str());
    constexpr int kPoints = 400;
    // Fills four doubles: height, north slope, east slope and status. The status is stored with
    // them so that the final comparison covers it.
    auto query = [&](kvdgm::TRVGeoid& geoid, int i, double* out) {
        // 37 and 400 have no common factor, so i · 37 mod 400 takes each value once and the
        // longitudes jump about while the latitude rises evenly: i = 1 gives 8.02 + 0.9 · 37 / 400
        // = 8.10325. Neighbouring queries thus fall into different cells.
        const double lat = 50.02 + 0.95 * i / kPoints,
                     lon = 8.02 + 0.9 * ((i * 37) % kPoints) / kPoints;
        int status = 0;
        out[0] = geoid.Height(lat, lon, &status, &out[1], &out[2]);
        out[3] = status;
    };
    // Four values per query, first the kPoints queries of gcg, then those of egm; the threads'
    // results use the same layout.
    std::vector<double> single(2 * kPoints * 4);
    for (int i = 0; i < kPoints; ++i) {
        query(gcg, i, &single[4 * i]);
        query(egm, i, &single[4 * (kPoints + i)]);
    }
    // Sized in full before the threads start. Each thread writes only to its own vector, so the
    // results need no lock and the geoid objects are all that is shared.
    std::vector<std::vector<double>> results(4, std::vector<double>(single.size()));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 5; ++round) {
                for (int i = 0; i < kPoints; ++i) {
                    // The threads start 97 points apart, thread 3 at 291, and so query different
                    // places at the same time. The modulus still brings each of them to every
                    // point once a round.
                    const int k = (i + 97 * t) % kPoints;
                    query(gcg, k, &results[t][4 * k]);
                    query(egm, k, &results[t][4 * (kPoints + k)]);
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    // Exact comparison of all heights, slopes and status values of the last round, since each
    // round overwrites the one before. The joins above must come first, as they make the threads'
    // writes visible here.
    for (const auto& r : results) EXPECT_EQ(r, single);
}

}  // namespace
