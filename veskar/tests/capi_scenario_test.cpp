// The C interface on patch directories of an installation of its own: the
// library's start-up reads the patch directory once per process, so each
// scenario runs in a process of its own (one CTest entry each).
#include "capi_scenario.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using capi_test::CapiScenario;
using capi_test::kDeg;
using capi_test::Record;
using germany_test::WritePatch;
constexpr auto Patch = capi_test::NisaPatch;

// Reads a fixed-size text field; strnlen stops at the field's end, so a text that fills it without
// a terminating zero is not read beyond it.
std::string Field(const char* field, size_t size) {
    return std::string(field, strnlen(field, size));
}
// Takes the size from the argument itself, so it fits array members only; for a pointer, sizeof
// would give the pointer's own size.
#define FIELD(f) Field(f, sizeof(f))

TEST_F(CapiScenario, ThreePatches) {
    for (std::uint32_t version : {53u, 55u, 57u})
        WritePatch(installation, "p" + std::to_string(version) + ".bin", Patch(version));
    // Both variables are set before the first VeskarInit, whose start-up replaces TARVO_GLOBAL_DIR
    // with the installation's root and removes GEOID_PATH.
    setenv("TARVO_GLOBAL_DIR", "/somewhere/else", 1);
    setenv("GEOID_PATH", "/geoid", 1);
    auto lib = Load();
    // The capture has to enclose the process's first VeskarInit, since the warning comes from the
    // start-up that this call runs.
    testing::internal::CaptureStderr();
    int status = -1;
    void* h = lib->VeskarInit(&status);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "*** Warning: ignoring existing variables TARVO_GLOBAL_DIR, ... ***\n");
    ASSERT_EQ(status, 0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(std::getenv("TARVO_GLOBAL_DIR"), Root());
    EXPECT_EQ(std::getenv("TARVO_USER_DIR"), Root());
    EXPECT_EQ(std::getenv("GEOID_PATH"), nullptr);

    unsigned count = 0;
    ASSERT_EQ(lib->GetNPossibleStates(h, &count), 0);
    ASSERT_EQ(count, 3u);
    // The call that fills the records takes no buffer size, so the count is fetched first and the
    // array must hold at least that many.
    std::vector<SStateInfo> records(count);
    ASSERT_EQ(lib->GetPossibleStates(h, records.data()), 0);
    EXPECT_EQ(records[0].version, 2);
    EXPECT_EQ(FIELD(records[0].code), "NISA7P_P53");
    EXPECT_EQ(FIELD(records[2].code), "NISA7P_P57");
    EXPECT_EQ(FIELD(records[0].compX), "R");
    EXPECT_EQ(FIELD(records[0].compY), "H");
    EXPECT_EQ(FIELD(records[0].compZ), "H");
    EXPECT_EQ(records[0].projectionId, 1);
    EXPECT_EQ(records[0].patched, 1);
    EXPECT_EQ(FIELD(records[0].description), "Hannover");

    std::vector<SStateInfoEx> ex(count);
    ASSERT_EQ(lib->GetPossibleStatesEx(h, ex.data()), 0);
    EXPECT_EQ(FIELD(ex[1].code), "NISA7P_P55");
    EXPECT_EQ(FIELD(ex[1].shortCode), "NISA7P_P55");
    EXPECT_EQ(FIELD(ex[1].summary), "DHDN LS BESSEL GK DHHN2016 Hannover");
    EXPECT_EQ(ex[1].patched, 1);

    std::vector<SStateInfoEx2> ex2(count);
    ASSERT_EQ(lib->GetPossibleStatesEx2(h, ex2.data()), 0);
    EXPECT_EQ(FIELD(ex2[2].code), "NISA7P_P57");
    EXPECT_EQ(FIELD(ex2[2].datum), "DHDN");
    EXPECT_EQ(FIELD(ex2[2].ellipsoid), "BESSEL");
    EXPECT_EQ(FIELD(ex2[2].heightSystem), "DHHN2016");
    EXPECT_EQ(ex2[2].patchVersion, 57);
    EXPECT_EQ(ex2[2].epsgCode, 31467);
    EXPECT_EQ(ex2[2].projectionId, 1);

    // The lookup ignores case, so "nisa7p_p55" finds version 55. An unknown or null code gives -1,
    // a null handle -4.
    EXPECT_EQ(lib->GetPatchVersion(h, "nisa7p_p55"), 55);
    EXPECT_EQ(lib->GetPatchVersion(h, "NISA7P_P54"), -1);
    EXPECT_EQ(lib->GetPatchVersion(h, nullptr), -1);
    EXPECT_EQ(lib->GetPatchVersion(nullptr, "NISA7P_P53"), -4);

    testing::internal::CaptureStdout();
    EXPECT_EQ(lib->VeskarGiveOverViewStates(h), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Verfuegbare Laender:\n"
              " NR         ID NAME\n"
              "000 NISA7P_P53 Hannover\n"
              "001 NISA7P_P55 Hannover\n"
              "002 NISA7P_P57 Hannover\n");

    // The start-up runs once per process, whatever the environment says later.
    setenv("TARVO_GLOBAL_DIR", "/changed", 1);
    void* second = lib->VeskarInit(&status);
    EXPECT_EQ(status, 0);
    EXPECT_STREQ(std::getenv("TARVO_GLOBAL_DIR"), "/changed");
    EXPECT_EQ(lib->VeskarDestroy(second), 0);
    EXPECT_EQ(lib->VeskarDestroy(h), 0);
}

TEST_F(CapiScenario, NoPatch) {
    // The directory exists but holds no patch. That is no error: the handle opens with status 0
    // and an empty state list.
    fs::create_directories(installation.PatchDir());
    auto lib = Load();
    int status = -1;
    void* h = lib->VeskarInit(&status);
    ASSERT_EQ(status, 0);
    unsigned count = 99;
    ASSERT_EQ(lib->GetNPossibleStates(h, &count), 0);
    EXPECT_EQ(count, 0u);
    SStateInfoEx2 untouched;
    // With no states the call still succeeds but must leave the buffer alone, so the four bytes of
    // version still read 0x5a5a5a5a.
    std::memset(&untouched, 0x5a, sizeof untouched);
    EXPECT_EQ(lib->GetPossibleStatesEx2(h, &untouched), 0);
    EXPECT_EQ(untouched.version, 0x5a5a5a5a);
    EXPECT_EQ(lib->VeskarDestroy(h), 0);
}

TEST_F(CapiScenario, DuplicatePatches) {
    // a.bin and b.bin carry the same code, NISA7P_P53, under different file names; only c.bin
    // differs.
    WritePatch(installation, "a.bin", Patch(53));
    WritePatch(installation, "b.bin", Patch(53));
    WritePatch(installation, "c.bin", Patch(55));
    auto lib = Load();
    int status = -1;
    void* h = lib->VeskarInit(&status);
    ASSERT_NE(h, nullptr);
    // A nonzero status does not mean a null handle: the duplicate is reported with 1335, yet the
    // handle works and has to be destroyed.
    EXPECT_EQ(status, 1335);
    unsigned count = 0;
    ASSERT_EQ(lib->GetNPossibleStates(h, &count), 0);
    ASSERT_LT(count, 3u);
    // Records sized for count, with a canary behind them.
    std::vector<SStateInfoEx2> records(count + 1);
    // Were a record written for the duplicate too, it would land at index count and destroy the
    // pattern there.
    std::memset(records.data(), 0x5a, records.size() * sizeof(SStateInfoEx2));
    EXPECT_EQ(lib->GetPossibleStatesEx2(h, records.data()), 0);
    EXPECT_EQ(records[count].version, 0x5a5a5a5a);
    std::vector<SStateInfo> plain(count + 1);
    std::memset(plain.data(), 0x5a, plain.size() * sizeof(SStateInfo));
    EXPECT_EQ(lib->GetPossibleStates(h, plain.data()), 0);
    EXPECT_EQ(plain[count].version, 0x5a5a5a5a);
    EXPECT_EQ(lib->VeskarDestroy(h), 0);
}

TEST_F(CapiScenario, MissingDgmIndex) {
    WritePatch(installation, "a.bin", Patch(53));
    auto lib = Load();
    int status = -1;
    // No terrain-model index was written, so the status is 16; the handle is returned all the same
    // and still needs VeskarDestroy.
    void* h = lib->VeskarInit2DTo3D(&status);
    EXPECT_EQ(status, 16);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(lib->VeskarDestroy(h), 0);
}

// The tolerance covers x and y only, which may be radians or metres; z is compared in metres with
// a fixed 0.2 mm.
void ExpectNear(const DB_koord& got, const DB_koord& want, double tolerance, const char* what) {
    EXPECT_NEAR(got.x, want.x, tolerance) << what;
    EXPECT_NEAR(got.y, want.y, tolerance) << what;
    EXPECT_NEAR(got.z, want.z, 2e-4) << what;
}

// Compares bytes rather than values, so even a negative zero would count as not zeroed.
bool AllZero(const DB_koord& r) {
    const DB_koord zero{};
    return std::memcmp(&r, &zero, sizeof r) == 0;
}

TEST_F(CapiScenario, PointCalls) {
    StartPlainHandle();
    void* h = handle;
    // Point A in ETRS89 (radians), its Gauss-Krueger position, and LSET of
    // that position, from the pipelines' oracle for this patch.
    const DB_koord etrs = Record(52.3759 * kDeg, 9.7320 * kDeg, 100);
    // The easting carries the strip number in its millions: 3549920.75 is strip 3 (central
    // meridian 9 E) with 500000 added, so the point lies about 49.9 km east of that meridian.
    const DB_koord gk = Record(3549920.752288, 5804981.769606, 56.361536);
    const DB_koord back =
        Record(52.3759000000596 * kDeg, 9.7319999998341 * kDeg, 100.0000082179904);
    DB_koord out;

    // No mode before the first set-up: 5, out zeroed.
    std::memset(&out, 0x7f, sizeof out);
    EXPECT_EQ(lib->VeskarStructEx2(h, &etrs, &out), 5);
    EXPECT_TRUE(AllZero(out));

    // "AUTO" selects no Land: a fresh handle has none to transform into.
    ASSERT_EQ(lib->VeskarStructInit(h, "AUTO", "ETLS", 0, 0, 0.0, 0, 0), 0);
    // Here 6 comes from the point call, because the set-up accepted "AUTO"; an unknown name such
    // as "XXXX" already gets 6 from the set-up.
    EXPECT_EQ(lib->VeskarStructEx2(h, &etrs, &out), 6);

    ASSERT_EQ(lib->VeskarStructInit(h, "NISA7P_P53", "ETLS", 0, 0, 0.0, 0, 0), 0);
    ASSERT_EQ(lib->VeskarStructEx2(h, &etrs, &out), 0);
    ExpectNear(out, gk, 2e-4, "ETLS");
    // One record for in and out.
    DB_koord both = etrs;
    // The result must be the same to the byte as with separate records, so the input may not be
    // overwritten while it is still needed.
    ASSERT_EQ(lib->VeskarStructEx2(h, &both, &both), 0);
    EXPECT_EQ(std::memcmp(&both, &out, sizeof out), 0);

    ASSERT_EQ(lib->VeskarStructInit(h, "NISA7P_P53", "LSET", 0, 0, 0.0, 0, 0), 0);
    ASSERT_EQ(lib->VeskarStructEx2(h, &gk, &out), 0);
    // The angles are in radians: 1e-10 on the earth's radius of about 6.4e6 m is roughly 0.6 mm.
    ExpectNear(out, back, 1e-10, "LSET");

    // Lower case has no ETRS89 side for the type: UTM (zone 32) in.
    ASSERT_EQ(lib->VeskarStructInit(h, "NISA7P_P53", "etls", 0, 0, 0.0, 0, 0), 0);
    // The same point A in UTM: the leading 32 is the zone, and 549829.86 less the 500000 offset
    // puts it about 49.8 km east of 9 E.
    const DB_koord utm = Record(32549829.857904, 5803100.337684, 100);
    ASSERT_EQ(lib->VeskarStructEx2(h, &utm, &out), 0);
    ExpectNear(out, gk, 2e-4, "etls");

    // Every failed set-up removes the previous mode.
    struct FailedSetUp {
        const char* land;
        const char* mode;
        int type;
        int code;
    };
    // Codes by cause: 6 for an unknown or null Land, 7 for an unknown or null mode, 24 for types 3
    // and 4, 1400 for negative types.
    const FailedSetUp failures[] = {
        {"XXXX", "ETLS", 0, 6},           {nullptr, "ETLS", 0, 6},
        {"NISA7P_P53", nullptr, 0, 7},    {"NISA7P_P53", "ETXX", 0, 7},
        {"NISA7P_P53", "ETLS", 3, 24},    {"NISA7P_P53", "ETLS", 4, 24},
        {"NISA7P_P53", "ETLS", -1, 1400}, {"NISA7P_P53", "LSET", -2, 1400},
    };
    for (const FailedSetUp& f : failures) {
        const char* mode = f.mode == nullptr ? "null" : f.mode;
        // A valid mode is set up anew for each row; otherwise the 5 below could stem from the
        // previous row's failure instead of showing that this one removed the mode.
        ASSERT_EQ(lib->VeskarStructInit(h, "NISA7P_P53", "ETLS", 0, 0, 0.0, 0, 0), 0);
        const int code = lib->VeskarStructInit(h, f.land, f.mode, f.type, 0, 0.0, 0, 0);
        EXPECT_EQ(code, f.code) << mode << " type " << f.type;
        EXPECT_EQ(lib->VeskarStructEx2(h, &etrs, &out), 5) << mode << " type " << f.type;
        EXPECT_TRUE(AllZero(out)) << mode << " type " << f.type;
    }
    // Type 1 makes the ETRS89 side cartesian: the output lies on the globe.
    ASSERT_EQ(lib->VeskarStructInit(h, "NISA7P_P53", "LSET", 1, 0, 0.0, 0, 0), 0);
    DB_koord cartesian;
    ASSERT_EQ(lib->VeskarStructEx2(h, &gk, &cartesian), 0);
    // Checks only the distance from the earth's centre, 6345 to 6385 km. Radians or projected
    // coordinates left in the output would fall outside this band.
    EXPECT_NEAR(std::hypot(cartesian.x, cartesian.y, cartesian.z), 6.3652e6, 2e4);

    // The combined calls equal set-up plus point.
    DB_koord viaEx, viaStruct;
    ASSERT_EQ(lib->VeskarStructInit(h, "NISA7P_P53", "ETLS", 0, 0, 0.0, 0, 0), 0);
    ASSERT_EQ(lib->VeskarStructEx2(h, &etrs, &out), 0);
    // The failing set-up clears the mode first, so the combined call cannot pass by using the one
    // left from the reference point.
    ASSERT_EQ(lib->VeskarStructInit(h, "XXXX", "ETLS", 0, 0, 0.0, 0, 0), 6);
    ASSERT_EQ(lib->VeskarStructEx(h, "NISA7P_P53", "ETLS", 0, 0, 0.0, &etrs, &viaEx, 0, 0), 0);
    EXPECT_EQ(std::memcmp(&viaEx, &out, sizeof out), 0);
    ASSERT_EQ(lib->VeskarStructInit(h, "XXXX", "ETLS", 0, 0, 0.0, 0, 0), 6);
    ASSERT_EQ(lib->VeskarStruct(h, "NISA7P_P53", "ETLS", 0, 0, 0.0, &etrs, &viaStruct), 0);
    EXPECT_EQ(std::memcmp(&viaStruct, &out, sizeof out), 0);
    // A combined call hands on the code of its failed set-up.
    EXPECT_EQ(lib->VeskarStructEx(h, "XXXX", "ETLS", 0, 0, 0.0, &etrs, &viaEx, 0, 0), 6);

    // Null arguments of the point call.
    EXPECT_EQ(lib->VeskarStructEx2(nullptr, &etrs, &out), 4);
    EXPECT_EQ(lib->VeskarStructEx2(h, nullptr, &out), 4);
    EXPECT_EQ(lib->VeskarStructEx2(h, &etrs, nullptr), 4);
    EXPECT_EQ(lib->VeskarStructInit(nullptr, "NISA7P_P53", "ETLS", 0, 0, 0.0, 0, 0), 4);

    // The handle goes with its current mode (the leak check sees a miss).
    ASSERT_EQ(lib->VeskarStructInit(h, "NISA7P_P53", "ETLS", 0, 0, 0.0, 0, 0), 0);
    EXPECT_EQ(lib->VeskarDestroy(h), 0);
    // TearDown destroys any handle that is not null, so without this reset it would destroy this
    // one a second time.
    handle = nullptr;
}

}  // namespace
