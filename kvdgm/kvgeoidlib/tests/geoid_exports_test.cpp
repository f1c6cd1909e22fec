// The geoid C exports of the height library, linked as callers link it.
#include <gtest/gtest.h>

#include <cmath>

#include "geoid_fixtures.h"
#include "kvdgm/kvdgm_geoid.h"

namespace {

using geoid_test::TempDir;

const std::string kSampleDir = KVDGM_SAMPLE_GCG_DIR;

// A handle released at the end of the scope.
struct Geoid {
    // Null when kvdgm_GetGeoid refuses the model or path. The tests compare it with nullptr, and
    // the destructor passes it on to kvdgm_ReleaseGeoid even then.
    kvdgm::TRVGeoid* handle;
    Geoid(int model, const char* path) : handle(kvdgm_GetGeoid(model, path)) {}
    ~Geoid() { kvdgm_ReleaseGeoid(handle); }
};

TEST(GeoidExports, ModelNumbers) {
    TempDir dir;
    geoid_test::WritePgmGeoid(dir.path(), "egm96-5");
    // Both models read the one egm96-5 file written above, so the loop compares their heights and
    // slopes with EXPECT_EQ, without a tolerance.
    const Geoid model0(0, dir.str().c_str()), model1(1, dir.str().c_str());
    ASSERT_NE(model0.handle, nullptr);
    ASSERT_NE(model1.handle, nullptr);
    for (const auto& p : {std::pair{50.0, 30.0}, std::pair{-12.5, 77.7}, std::pair{89.0, 200.0}}) {
        int s0 = 0, s1 = 0;
        double n0 = 0, e0 = 0, n1 = 0, e1 = 0;
        const double h0 = kvdgm_Geoid_Height(model0.handle, p.first, p.second, &s0, &n0, &e0);
        EXPECT_EQ(h0, kvdgm_Geoid_Height(model1.handle, p.first, p.second, &s1, &n1, &e1));
        EXPECT_EQ(s0, 0);
        EXPECT_EQ(s1, 0);
        EXPECT_EQ(n0, n1);
        EXPECT_EQ(e0, e1);
    }
    // The node at 50° N, 30° E is ix = 6, iy = 8: raw 30000 + 60 + 160 = 30220, and -108 + 0.003 ·
    // 30220 = -17.34 m.
    EXPECT_NEAR(kvdgm_Geoid_Height(model1.handle, 50, 30, nullptr, nullptr, nullptr), -17.34, 1e-9);
    // egm2008-5 is missing
    EXPECT_EQ(Geoid(2, dir.str().c_str()).handle, nullptr);
    for (int model : {5, -1, 99}) EXPECT_EQ(Geoid(model, dir.str().c_str()).handle, nullptr);

    const Geoid gcg2016(3, kSampleDir.c_str()), gcg2011(4, kSampleDir.c_str());
    ASSERT_NE(gcg2016.handle, nullptr);
    ASSERT_NE(gcg2011.handle, nullptr);
    int status = 0;
    double north = 0, east = 0;
    // The two sample grids differ by 1 m at this point, so a mix-up of models 3 and 4 shows in the
    // heights.
    EXPECT_NEAR(kvdgm_Geoid_Height(gcg2016.handle, 50.4321, 8.3456, &status, &north, &east),
                40.0586649952, 1e-10);
    EXPECT_NEAR(north, -3.2363221453e-07, 1e-15);
    EXPECT_NEAR(east, 3.1130265552e-06, 1e-15);
    EXPECT_NEAR(kvdgm_Geoid_Height(gcg2011.handle, 50.4321, 8.3456, &status, nullptr, nullptr),
                39.0586649952, 1e-10);
    EXPECT_EQ(status, 0);
}

TEST(GeoidExports, DefaultDirectoriesFromANullOrEmptyPath) {
    // The sample grids must lie two levels below the root for the default path to reach them.
    // kSampleDir must not end in a slash, or the first parent_path() would strip only that slash.
    geoid_test::ScopedEnv root(
        "TARVO_GLOBAL_DIR", std::filesystem::path(kSampleDir).parent_path().parent_path().string());
    // GEOID_PATH goes before TARVO_GLOBAL_DIR for model 1; a value left over from the caller's
    // environment could make the last check find a geoid.
    geoid_test::ScopedEnv no_geoid_path("GEOID_PATH", std::nullopt);
    EXPECT_NE(Geoid(3, nullptr).handle, nullptr);
    EXPECT_NE(Geoid(4, "").handle, nullptr);
    // no geoids below the sample installation
    EXPECT_EQ(Geoid(1, nullptr).handle, nullptr);
}

TEST(GeoidExports, RejectedGridGivesNoHandle) {
    TempDir dir;
    std::vector<unsigned char> bytes =
        geoid_test::ReadFile(std::filesystem::path(kSampleDir) / "GCG2016");
    // One flipped bit keeps the length of the file, so that only the hash comparison can notice
    // the change.
    bytes.back() ^= 0x80;
    geoid_test::WriteFile(dir.path() / "GCG2016", bytes);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Geoid(3, dir.str().c_str()).handle, nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ERROR, FATAL: Gcg2016BKGGridFile Hash Value mismatch !\n");
}

TEST(GeoidExports, NullHandlesAndTheRotation) {
    int status = 0;
    double north = 1, east = 1;
    EXPECT_EQ(kvdgm_Geoid_Height(nullptr, 50, 8, &status, &north, &east), 0.0);
    EXPECT_EQ(status, 0xFFFF);
    EXPECT_EQ(kvdgm_Geoid_Height(nullptr, 50, 8, nullptr, nullptr, nullptr), 0.0);
    kvdgm_ReleaseGeoid(nullptr);
    double R[9];
    // The code is -1 for a null handle or a null matrix, and -2 for a model that offers no
    // rotation.
    EXPECT_EQ(kvdgm_Geoid_Gradient2Rot(nullptr, 50, 8, 0, 1e-5, 1e-5, 0, R), -1);

    TempDir dir;
    geoid_test::WritePgmGeoid(dir.path(), "egm96-5");
    const Geoid egm(1, dir.str().c_str()), gcg(3, kSampleDir.c_str());
    EXPECT_EQ(kvdgm_Geoid_Gradient2Rot(egm.handle, 50, 30, 0, 1e-5, 1e-5, 0, R), -2);
    EXPECT_EQ(kvdgm_Geoid_Gradient2Rot(gcg.handle, 50.5, 8.5, 0, 1e-5, 1e-5, 0, R), 0);
    // At height 0 the slopes are not reduced, so R[8] = 1 / sqrt(1 + a² + b²) with a² = b² =
    // 1e-10.
    EXPECT_NEAR(R[8], 1 / std::sqrt(1 + 2e-10), 1e-15);
    EXPECT_EQ(kvdgm_Geoid_Gradient2Rot(gcg.handle, 50.5, 8.5, 0, 1e-5, 1e-5, 0, nullptr), -1);
}

}  // namespace
