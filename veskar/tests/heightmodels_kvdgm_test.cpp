// The height models on the height library's handles: the GCG2016 geoid
// model and its factory, and the terrain-model NH types 4 and 6, on the
// synthetic files of the height library's fixtures in a fresh installation
// directory (TARVO_GLOBAL_DIR). The registries last for the life of the
// process, so each test that builds a shared model asks for a fresh one.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "fixtures.h"
#include "geoid_fixtures.h"
#include "geoid_model.h"
#include "kvdgm/kvdgm_dgm.h"
#include "kvdgm/kvdgm_geoid.h"
#include "nh_model.h"
#include "states_frames.h"
#include "trafokern/kv_exception.h"
#include "veskar_test_support.h"

namespace {

namespace fs = std::filesystem;
using geoid_test::ScopedEnv;
using geoid_test::TempDir;
using veskar_test::ThrownCode;

constexpr double kDeg = M_PI / 180;

CXKvKoord Geographic(double latDegrees, double lonDegrees) {
    return CXKvKoord(latDegrees * kDeg, lonDegrees * kDeg, 0, 0, 0, 0, 0, 0, 0);
}

// The text of the CXKvException* that call throws, deleting it.
std::string ThrownText(const std::function<void()>& call) {
    // The exception arrives as a pointer, so the text is copied out before the delete. An empty
    // result means that nothing was thrown.
    try {
        call();
    } catch (CXKvException* e) {
        const std::string text = veskar_test::Utf8(e->GetErrorText());
        delete e;
        return text;
    }
    return "";
}

// Asks the registry without creating anything, so the check itself does not take the key. A true
// result means an earlier test of this process already built the model, whose status can no longer
// be set up afresh.
bool GeoidKeyTaken(const char* param) {
    veskar::GeoidModel* model = nullptr;
    int status = 0;
    return veskar::GetGeoidRegistry().Lookup(veskar::GeoidParams(1, 0, 0, param), &model, &status);
}

int NHStatus(const veskar::NHModel* model) {
    veskar::NHModel* found = nullptr;
    // No test expects 99, so a lookup that writes no status cannot pass for a real one.
    int status = 99;
    veskar::GetNHRegistry().Lookup(model->GetParams(), &found, &status);
    return status;
}

// An installation with the build's sample GCG2016 grid.
struct GcgInstallation {
    // The order of the members matters: root must exist before its path goes into the variable,
    // and it is destroyed after the variable's guard.
    TempDir root;
    ScopedEnv global{"TARVO_GLOBAL_DIR", root.str()};
    GcgInstallation() {
        fs::create_directories(root.path() / "components/kvdgm");
        fs::copy_file(fs::path(VESKAR_SAMPLE_GCG_DIR) / "GCG2016",
                      root.path() / "components/kvdgm/GCG2016");
    }
};

TEST(HeightmodelsGeoid, Gcg2016SharedAndAsTheHandle) {
    if (GeoidKeyTaken("")) GTEST_SKIP() << "needs a process of its own";
    GcgInstallation installation;
    int status = -99;
    veskar::GeoidModel* model = veskar::CreateGeoidModel(1, "", &status);
    ASSERT_NE(dynamic_cast<veskar::GeoidModelGCG2016*>(model), nullptr);
    EXPECT_EQ(status, 0);
    // Reset so that the second call has to write the status itself, although it returns a model
    // that already exists.
    status = -99;
    EXPECT_EQ(veskar::CreateGeoidModel(1, "", &status), model);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(veskar::CreateGeoidModel(1, "", nullptr), model);

    // The handle gives the expected heights. It takes degrees while the model takes radians, and
    // the comparison below is exact, so the conversion may not change even the last bit of the
    // height.
    kvdgm::TRVGeoid* handle = kvdgm_GetGeoid(3, "");
    ASSERT_NE(handle, nullptr);
    for (auto [lat, lon] : {std::pair{50.5, 8.5}, {50.2345, 8.3456}, {50.99, 8.01}}) {
        int flags = 0;
        const double expected = handle->Height(lat, lon, &flags, nullptr, nullptr);
        ASSERT_EQ(flags, 0);
        const CXKvKoord point = Geographic(lat, lon);
        EXPECT_EQ(model->GetNH_ET(&point), expected) << lat << " " << lon;
    }
    kvdgm_ReleaseGeoid(handle);

    const CXKvKoord outside = Geographic(52.5, 9.5);
    const std::string text = ThrownText([&] { model->GetNH_ET(&outside); });
    // rfind with position 0 tests for a prefix; the value of the flags after it is left open.
    EXPECT_EQ(text.rfind("2113: GeoidModelGCG2016::GetNH_ET() failed, flags=", 0), 0u) << text;
    // A null point has a code of its own, 2112, apart from the 2113 of a failed height.
    EXPECT_EQ(ThrownCode([&] { model->GetNH_ET(nullptr); }), 2112);
}

// Run in a process of its own: the status of the model stays for the life
// of the process.
TEST(HeightmodelsGeoid, Gcg2016MissingGivesStatusMinusTwo) {
    if (GeoidKeyTaken("")) GTEST_SKIP() << "needs a process of its own";
    TempDir empty;
    ScopedEnv global("TARVO_GLOBAL_DIR", empty.str());
    testing::internal::CaptureStderr();
    int status = -99;
    veskar::GeoidModel* model = veskar::CreateGeoidModel(1, "", &status);
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(status, -2);
    EXPECT_NE(err.find("Error: Geoid(GCG2016) initialization failed\n"), std::string::npos) << err;
    // The failed model stays registered: asking again returns the same object with the same -2,
    // not null and not a new attempt.
    status = -99;
    EXPECT_EQ(veskar::CreateGeoidModel(1, "", &status), model);
    EXPECT_EQ(status, -2);
    // Gcg2016SharedAndAsTheHandle gets a height at this same point, so the failure here comes from
    // the absent grid and not from the position.
    const CXKvKoord point = Geographic(50.5, 8.5);
    EXPECT_EQ(ThrownText([&] { model->GetNH_ET(&point); }),
              "2113: GeoidModelGCG2016::GetNH_ET() failed, flags=4000");
}

TEST(HeightmodelsGeoid, UnknownTypeLeavesTheStatus) {
    testing::internal::CaptureStderr();
    int status = -99;
    EXPECT_EQ(veskar::CreateGeoidModel(2, "", &status), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ERROR, BUG: GeoidModel typ not implemented\n");
    // An unknown type returns null and leaves the caller's status as it was, so a caller must
    // check the pointer and not rely on the status.
    EXPECT_EQ(status, -99);
}

// Terrain and geoid files in an installation: the SRTM3 test tile N52E009
// and the synthetic EGM96 geoid.
struct TerrainInstallation {
    TempDir root;
    ScopedEnv global{"TARVO_GLOBAL_DIR", root.str()};
    // These two variables get no value for the life of the object, so that a path set on the
    // machine does not lead the library away from the files written below.
    ScopedEnv geoidPath{"GEOID_PATH", std::nullopt};
    ScopedEnv srtmPath{"TARVO_SRTM3_PATH", std::nullopt};
    TerrainInstallation() {
        const fs::path srtm = root.path() / "components/kvdgm/srtm3";
        const fs::path geoids = root.path() / "components/geographiclib/geoids";
        fs::create_directories(srtm);
        fs::create_directories(geoids);
        // An SRTM3 tile has 1201 by 1201 samples and is named after its south-west corner, so this
        // one covers 52 to 53 N and 9 to 10 E.
        kvdgm_fixtures::WriteBytes((srtm / "N52E009.hgt").string(),
                                   kvdgm_fixtures::SrtmBytes(1201, kvdgm_fixtures::SrtmField));
        geoid_test::WritePgmGeoid(geoids, "egm96-5");
    }
};

TEST(HeightmodelsTerrain, TerrainModelWithData) {
    TerrainInstallation installation;
    // The text is part of the registry key. "with data" here and "no data" in the other terrain
    // test keep the two from getting each other's model when they share a process.
    veskar::NHModel* model = veskar::CreateNHModel(4, "with data", 0, 0);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(NHStatus(model), 0);
    EXPECT_EQ(veskar::CreateNHModel(4, "with data", 0, 0), model);

    // Terrain height of the test tile there (as the height library's own
    // tests have it) and the synthetic geoid's height.
    const double lat = 52.123456, lon = 9.654321, H = 1181.4796;
    const double N = geoid_test::PgmGeoidHeight(lat, lon);
    // The point carries a height of 57.3 that must not show in any result: the heights have to
    // come from the terrain and the geoid.
    const CXKvKoord point(lat * kDeg, lon * kDeg, 57.3, 0, 0, 0, 0, 0, 0);
    char given = 9;
    // -1e9 stands for no given height. GetNH_ET then returns terrain plus geoid height and sets
    // the flag to 1, while GetNH_LS and GetNH_DB below return the terrain height alone and set it
    // to 0.
    EXPECT_NEAR(model->GetNH_ET(-1e9, &point, nullptr, &given), H + N, 1e-6);
    EXPECT_EQ(given, 1);
    CTrVeskar_ETRF89 etrf89;  // WGS84 without datum shift: the point stays
    EXPECT_NEAR(model->GetNH_LS(-1e9, &point, nullptr, &etrf89, &given), H, 1e-6);
    EXPECT_EQ(given, 0);
    EXPECT_NEAR(model->GetNH_DB(-1e9, &point, &point, nullptr, &etrf89, &given), H, 1e-6);

    // Outside every tile: the tile's status bit in the message.
    testing::internal::CaptureStderr();
    // Half a degree north of the only tile. The expected text names GetNH_LS although the call is
    // GetNH_ET; the same holds for the calls without data in the next test.
    const CXKvKoord outside = Geographic(53.5, 9.5);
    EXPECT_EQ(ThrownText([&] { model->GetNH_ET(0, &outside, nullptr, nullptr); }),
              "2113: NHModelKvdgm::GetNH_LS() failed, flags=0001");
    testing::internal::GetCapturedStderr();

    // The Düsseldorf model: its grid where it has one, the general model
    // elsewhere.
    veskar::NHModel* ddorf = veskar::CreateNHModel(6, "with data", 0, 0);
    ASSERT_NE(ddorf, nullptr);
    EXPECT_EQ(NHStatus(ddorf), 0);
    // The expected height comes straight from the library's handle, and its flags are checked
    // before the value is used. TerrainInstallation writes no file for this grid.
    kvdgm::TRVDGM* grid = kvdgm_GetDGM(5, "");
    int flags = 0;
    const double gridHeight = grid->Height(51.2, 6.8, &flags, nullptr, nullptr);
    kvdgm_ReleaseDGM(grid);
    ASSERT_EQ(flags, 0);
    const CXKvKoord inDuesseldorf = Geographic(51.2, 6.8);
    EXPECT_NEAR(ddorf->GetNH_LS(0, &inDuesseldorf, &inDuesseldorf, &etrf89, nullptr), gridHeight,
                1e-9);
    // This point is far from Düsseldorf, so the result must be the SRTM height H that the type 4
    // model gave.
    EXPECT_NEAR(ddorf->GetNH_LS(0, &point, &point, &etrf89, nullptr), H, 1e-6);
    testing::internal::CaptureStderr();
    // Here neither the grid nor the general model has a height. The message of this model carries
    // no flags.
    EXPECT_EQ(ThrownText([&] { ddorf->GetNH_ET(0, &outside, nullptr, nullptr); }),
              "2113: NHModelDDorf::GetNH_ET() failed");
    testing::internal::GetCapturedStderr();
}

TEST(HeightmodelsTerrain, NoDataGivesFailureStatuses) {
    TempDir empty;
    ScopedEnv global("TARVO_GLOBAL_DIR", empty.str());
    ScopedEnv geoidPath("GEOID_PATH", std::nullopt);
    testing::internal::CaptureStderr();
    veskar::NHModel* model = veskar::CreateNHModel(4, "no data", 1, 0);
    veskar::NHModel* ddorf = veskar::CreateNHModel(6, "no data", 1, 0);
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_NE(model, nullptr);
    ASSERT_NE(ddorf, nullptr);
    EXPECT_NE(err.find("Error: Geoid(EGM96) initialization failed\n"), std::string::npos) << err;
    EXPECT_NE(err.find("Error: DGM NHModelDDorf initialization failed\n"), std::string::npos);
    EXPECT_EQ(NHStatus(model), -2);
    // The status of the type 6 model is the sum of two type 4 statuses, that of the model above
    // and that of the one with id 5. With the first at -2, it lies two below the second.
    EXPECT_EQ(NHStatus(ddorf), NHStatus(model) + NHStatus(veskar::CreateNHModel(4, nullptr, 5, 0)));
    EXPECT_LT(NHStatus(ddorf), 0);

    const CXKvKoord point = Geographic(52.3, 9.7);
    CTrVeskar_ETRF89 etrf89;
    EXPECT_EQ(ThrownText([&] { model->GetNH_ET(0, &point, nullptr, nullptr); }),
              "2113: NHModelKvdgm::GetNH_LS() failed, flags=4000");
    // GetNH_DB accepts a null state as long as the target system is given: the call gets as far as
    // the terrain height and fails there with 2113.
    EXPECT_EQ(ThrownText([&] { model->GetNH_DB(0, &point, nullptr, nullptr, &etrf89, nullptr); }),
              "2113: NHModelKvdgm::GetNH_LS() failed, flags=4000");
    EXPECT_EQ(ThrownText([&] { ddorf->GetNH_DB(0, &point, nullptr, nullptr, &etrf89, nullptr); }),
              "2113: NHModelDDorf::GetNH_DB() failed");
    // Each method has its own code for null arguments: 2110 for a missing state in GetNH_LS, 2111
    // for a missing target in GetNH_DB, 2112 for a missing point in GetNH_ET. As this model has no
    // data, getting these codes and not 2113 shows that the arguments are checked before any
    // height is looked up.
    EXPECT_EQ(ThrownCode([&] { model->GetNH_LS(0, &point, nullptr, nullptr, nullptr); }), 2110);
    EXPECT_EQ(ThrownCode([&] { model->GetNH_DB(0, &point, nullptr, &etrf89, nullptr, nullptr); }),
              2111);
    EXPECT_EQ(ThrownCode([&] { model->GetNH_ET(0, nullptr, nullptr, nullptr); }), 2112);
}

}  // namespace
