// The GCG quasigeoids on the sample grids of the build: the analytic field,
// the hash check, rejected files and the default directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

#include "bkg_grid_file.h"
#include "gcg20xx.h"
#include "gcg_image.h"
#include "geoid_fixtures.h"
#include "grs80_radii.h"

namespace {

using geoid_test::TempDir;
using kvgeoidlib::Gcg2011;
using kvgeoidlib::Gcg2016;

// Set by the build; the tests read and copy the two grids in it but do not change them.
const std::filesystem::path kSampleDir = KVDGM_SAMPLE_GCG_DIR;

// The sample field g = base + 2 fc² + 6 fr (0.1 mm) and its slopes, with
// fr = 60 (51 - φ) and fc = 40 (λ - 8): independent of the spline.
struct Analytic {
    double height, grad_north, grad_east;
};

// At 50.5, 8.5 with base 400000, fr = 30 and fc = 20 give 400000 + 800 + 180 = 400980, that is
// 40.098 m. Rows count southwards, so the north slope is negative. The radii are written out here
// instead of calling grs80_radii.h, which keeps the reference independent of the library.
Analytic SampleField(double base, double lat, double lon) {
    const double fr = 60.0 * (51.0 - lat), fc = 40.0 * (lon - 8.0);
    const double rad = 57.29577951308232, phi = lat / rad;
    const double s2 = std::sin(phi) * std::sin(phi);
    const double w = std::sqrt(1.0 - 0.006694380022900787 * s2) / 0.9966471893188177;
    const double m = 6399593.625864023 / (w * w * w);
    const double n = 6378137.0 / std::sqrt(1.0 - 0.006694380022900787 * s2);
    return {(base + 2.0 * fc * fc + 6.0 * fr) * 1e-4, 6.0 * 1e-4 * (-rad * 60.0) / m,
            4.0 * fc * 1e-4 * (rad * 40.0) / (n * std::cos(phi))};
}

TEST(GcgSample, IssueValueAtOnePoint) {
    const Gcg2016 geoid(kSampleDir.string());
    double h = 0, gn = 0, ge = 0;
    ASSERT_EQ(geoid.Height(&h, 50.4321, 8.3456, &gn, &ge), 0);
    EXPECT_NEAR(h, 40.0586649952, 1e-10);
    EXPECT_NEAR(gn, -3.2363221453e-07, 1e-15);
    EXPECT_NEAR(ge, 3.1130265552e-06, 1e-15);
}

TEST(GcgSample, InteriorPointsFollowTheField) {
    const Gcg2016 geoid(kSampleDir.string());
    const Gcg2011 older(kSampleDir.string());
    // The columns run from fc = 1.3 to 38, so the neighbours on both sides are real nodes and the
    // quadratic is met exactly. Rows may touch the edge, because the field is linear along a
    // column.
    const double points[][2] = {{50.4321, 8.3456}, {50.9876, 8.0333}, {50.0251, 8.0417},
                                {50.5, 8.5},       {50.1001, 8.7421}, {50.99, 8.95}};
    double worst = 0;
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << p[0] << ", " << p[1]);
        const Analytic a = SampleField(400000, p[0], p[1]);
        double h = 0, gn = 0, ge = 0, plain = 0;
        ASSERT_EQ(geoid.Height(&h, p[0], p[1], &gn, &ge), 0);
        ASSERT_EQ(geoid.Height(&plain, p[0], p[1]), 0);
        EXPECT_NEAR(h, a.height, 1e-10);
        // Exact equality is meant: asking for slopes must not change the height by even one bit.
        EXPECT_EQ(plain, h);
        EXPECT_NEAR(gn, a.grad_north, 1e-15);
        EXPECT_NEAR(ge, a.grad_east, 1e-15);
        worst = std::max(worst, std::fabs(h - a.height));
        double h2011 = 0;
        ASSERT_EQ(older.Height(&h2011, p[0], p[1]), 0);
        // The bases differ by 10000 tenths of a millimetre at each node with data, hence 1 m
        // everywhere between them.
        EXPECT_NEAR(h - h2011, 1.0, 1e-10);
    }
    std::cout << "worst height deviation from the field: " << worst << " m\n";
}

TEST(GcgSample, EdgeColumnsFollowTheExtrapolation) {
    const Gcg2016 geoid(kSampleDir.string());
    // column 0: g-1 = 2 g0 - g1 makes the western tangent 2 instead of 0, and
    // the row cubic 2t³ - 2t² + 2t (0.1 mm above base + 6 fr) where the field
    // has 2t².
    const double lat = 50.6, t = 0.4, lon = 8.0 + t / 40.0;
    double h = 0;
    ASSERT_EQ(geoid.Height(&h, lat, lon), 0);
    const double fr = 60.0 * (51.0 - lat);
    // The Hermite cubic between the values 0 and 2 with tangents 2 and (8 - 0) / 2 = 4.
    EXPECT_NEAR(h, (400000 + 6.0 * fr + 2 * t * t * t - 2 * t * t + 2 * t) * 1e-4, 1e-10);
    // At t = 0.4 the cubic gives 0.608 and the field 0.32; the gap of 2.88e-5 m lies clearly above
    // the limit, so the test can tell the two apart.
    EXPECT_GT(std::fabs(h - SampleField(400000, lat, lon).height), 1e-5);
    // the north edge is row 0, fr = 0; the field is linear along the column,
    // so the row extrapolation reproduces it there and in the last rows
    for (double edge_lat : {51.0, 50.99, 50.0 + 0.5 / 60.0}) {
        ASSERT_EQ(geoid.Height(&h, edge_lat, 8.5), 0);
        EXPECT_NEAR(h, SampleField(400000, edge_lat, 8.5).height, 1e-10) << edge_lat;
    }
}

struct CodeCase {
    const char* what;
    double lat, lon;
    int code;
};

// The south edge 50.0 is refused although it has nodes, while the north edge 51.0 is accepted in
// the test above. In the no-data cases fr = 57.5 uses rows 56 to 59, all in the empty block, and
// gives 400; fr = 53.5 uses rows 52 to 55, of which only 55 is in it, and gives 100.
TEST(GcgSample, CodesOutsideAndWithoutData) {
    const Gcg2016 geoid(kSampleDir.string());
    const CodeCase cases[] = {
        {"south edge", 50.0, 8.5, -10},
        {"east edge", 50.5, 9.0, -20},
        {"north of the grid", 51.001, 8.5, -20},
        {"south of the grid", 49.98, 8.5, -21},
        {"west of the grid", 50.5, 7.99, -22},
        {"east of the grid", 50.5, 9.03, -23},
        {"no data in all four rows", 51.0 - 57.5 / 60.0, 8.0 + 37.5 / 40.0, 400},
        {"no data in the southern row", 51.0 - 53.5 / 60.0, 8.0 + 36.5 / 40.0, 100},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from 1 shows that a failing query clears its outputs itself.
        double h = 1, gn = 1, ge = 1;
        EXPECT_EQ(geoid.Height(&h, c.lat, c.lon, &gn, &ge), c.code);
        EXPECT_EQ(h, 0.0);
        EXPECT_EQ(gn, 0.0);
        EXPECT_EQ(ge, 0.0);
        h = 1;
        EXPECT_EQ(geoid.Height(&h, c.lat, c.lon), c.code);
        EXPECT_EQ(h, 0.0);
    }
}

// The sample with one changed file, as GCG2016 in a directory of its own.
struct AlteredFile {
    TempDir dir;
    explicit AlteredFile(const std::vector<unsigned char>& bytes) {
        geoid_test::WriteFile(dir.path() / "GCG2016", bytes);
    }
};

// Gives the text of a std::runtime_error from loading, or "accepted"; an exception of another type
// passes through to the test.
std::string LoadFailure(const std::string& directory) {
    try {
        Gcg2016 geoid(directory);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "accepted";
}

TEST(GcgHash, TheSampleIsAcceptedAndAFlippedByteIsNot) {
    EXPECT_EQ(Gcg2016(kSampleDir.string()).GetHashText(), KVDGM_GCG2016_XXH32);
    std::vector<unsigned char> bytes = geoid_test::ReadFile(kSampleDir / "GCG2016");
    // After the 72 header bytes, byte 5000 is the lowest byte of node 1232 (row 30, column 2). The
    // flip turns 400188 into 400189, still a plausible grid, so only the hash can refuse it.
    bytes[5000] ^= 0x01;
    AlteredFile altered(bytes);
    kvgeoidlib::Gcg2016BKGGridFile file(altered.dir.str());
    testing::internal::CaptureStderr();
    EXPECT_EQ(file.CheckFile(), -80);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ERROR, FATAL: Gcg2016BKGGridFile Hash Value mismatch !\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadFailure(altered.dir.str()), "Gcg2016: failed to load");
    // Ends the capture, as GoogleTest allows only one on standard error at a time.
    testing::internal::GetCapturedStderr();
    // the GCG2011 file does not pass as GCG2016
    std::filesystem::copy_file(kSampleDir / "GCG2011", altered.dir.path() / "GCG2016",
                               std::filesystem::copy_options::overwrite_existing);
    testing::internal::CaptureStderr();
    EXPECT_EQ(file.CheckFile(), -80);
    testing::internal::GetCapturedStderr();
}

TEST(GcgHash, MalformedFilesAreRefusedWithoutACrash) {
    std::vector<unsigned char> sample = geoid_test::ReadFile(kSampleDir / "GCG2016");
    {
        // One byte less than the header of 18 four-byte integers.
        AlteredFile short71(std::vector<unsigned char>(sample.begin(), sample.begin() + 71));
        EXPECT_EQ(LoadFailure(short71.dir.str()), "BkgGcgGrid: file too small");
        AlteredFile empty(std::vector<unsigned char>{});
        EXPECT_EQ(LoadFailure(empty.dir.str()), "BkgGcgGrid: file too small");
    }
    std::vector<unsigned char> zero_step = sample;
    // Four angles of 12 bytes come first, so the fifth fills bytes 48 to 59.
    std::fill(zero_step.begin() + 48, zero_step.begin() + 60, 0);  // Δφ = 0
    // Drops the last node, leaving 2500 of the 2501 values the header calls for.
    const std::vector<unsigned char> truncated(sample.begin(), sample.end() - 4);
    for (const auto& bytes : {zero_step, truncated}) {
        AlteredFile bad(bytes);
        kvgeoidlib::Gcg2016BKGGridFile file(bad.dir.str());
        testing::internal::CaptureStderr();
        EXPECT_EQ(file.LoadBkgBinFormatFile(bad.dir.str(), "GCG2016"), -2);
        EXPECT_EQ(file.GetGrid(), nullptr);
        EXPECT_EQ(LoadFailure(bad.dir.str()), "Gcg2016: failed to load");
        EXPECT_NE(testing::internal::GetCapturedStderr().find("ERROR in LoadBkgBinFormatFile(): "),
                  std::string::npos);
    }
    TempDir missing;
    kvgeoidlib::Gcg2016BKGGridFile file(missing.str());
    testing::internal::CaptureStderr();
    EXPECT_EQ(file.CheckFile(), -2);
    // rfind from position 0 tests for a prefix; the rest of the message is left open.
    EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("ERROR in LoadBkgBinFormatFile(): ", 0),
              0u);
    int row, column;
    double fr, fc;
    // Without a loaded grid only the code counts; the four outputs are uninitialised and must not
    // be read.
    EXPECT_EQ(file.LocateCell(50.5, 8.5, &row, &column, &fr, &fc), -1);
}

TEST(GcgHash, TextMatchesXxhsumWithoutLeadingZeros) {
    TempDir dir;
    geoid_test::WriteFile(dir.path() / "empty", {});
    for (const std::filesystem::path& path :
         {kSampleDir / "GCG2016", kSampleDir / "GCG2011", dir.path() / "empty"}) {
        std::string reference = geoid_test::RunCommand("xxhsum -H0 '" + path.string() + "'");
        reference = reference.substr(0, reference.find(' '));
        ASSERT_EQ(reference.size(), 8u) << path;
        // "02cc5d05" becomes "2cc5d05"; the limit of size - 1 keeps one digit should all eight be
        // zeros.
        reference.erase(0, std::min(reference.find_first_not_of('0'), reference.size() - 1));
        const std::vector<unsigned char> bytes = geoid_test::ReadFile(path);
        EXPECT_EQ(kvgeoidlib::HashText(bytes.data(), bytes.size()), reference) << path;
    }
    EXPECT_EQ(kvgeoidlib::HashText("", 0), "2cc5d05");
}

TEST(GcgHash, TheGeneratorStillWritesTheAcceptedFiles) {
    const std::vector<unsigned char> gcg2016 = gcg_image::Sample(400000);
    const std::vector<unsigned char> gcg2011 = gcg_image::Sample(390000);
    // 72 header bytes and 61 × 41 values of 4 bytes. A change to the generator's output also needs
    // new hash settings.
    EXPECT_EQ(gcg2016.size(), 10076u);
    EXPECT_EQ(kvgeoidlib::HashText(gcg2016.data(), gcg2016.size()), KVDGM_GCG2016_XXH32);
    EXPECT_EQ(kvgeoidlib::HashText(gcg2011.data(), gcg2011.size()), KVDGM_GCG2011_XXH32);
    EXPECT_EQ(geoid_test::ReadFile(kSampleDir / "GCG2016"), gcg2016);
}

TEST(GcgCreate, NamesAndDefaultDirectory) {
    testing::internal::CaptureStderr();
    // Names are matched with their case, and an unknown one gives null and a message instead of an
    // exception.
    EXPECT_EQ(kvgeoidlib::CreateGcgGeoid("gcg2016", kSampleDir.string()), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR: geoid 'gcg2016' unknown\n");
    EXPECT_NE(kvgeoidlib::CreateGcgGeoid("GCG2011", kSampleDir.string()), nullptr);
    {
        // the installation root holds components/kvdgm
        geoid_test::ScopedEnv root("TARVO_GLOBAL_DIR",
                                   kSampleDir.parent_path().parent_path().string());
        auto geoid = kvgeoidlib::CreateGcgGeoid("GCG2016", "");
        ASSERT_NE(geoid, nullptr);
        double h = 0;
        EXPECT_EQ(geoid->Height(&h, 50.5, 8.5), 0);
    }
    // without the variable the bare file name, relative to the working directory
    geoid_test::ScopedEnv unset("TARVO_GLOBAL_DIR", std::nullopt);
    TempDir work;
    std::filesystem::copy_file(kSampleDir / "GCG2016", work.path() / "GCG2016");
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(work.path());
    // The result is kept and compared only after the working directory is restored, so a failed
    // check cannot leave later tests in the wrong place.
    std::string outcome = LoadFailure("");
    std::filesystem::current_path(before);
    EXPECT_EQ(outcome, "accepted");
    testing::internal::CaptureStderr();
    // The same call from the starting directory must fail, which shows that the working directory
    // made the difference; this relies on no accepted GCG2016 lying there.
    EXPECT_EQ(LoadFailure(""), "Gcg2016: failed to load");
    testing::internal::GetCapturedStderr();
}

}  // namespace
