// The Niedersachsen handle objects: the states they keep from a patch
// directory, the codes and modes they accept, and how the variant with
// terrain model hands the shared model to its states. The patch directory is
// read once per process, so each scenario runs in a process of its own (one
// CTest entry each).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "agency_model_writer.h"
#include "germany_test_support.h"
#include "pipelines_test_support.h"
#include "tr_veskar_niedersachsen.h"
#include "veskar_test_support.h"

namespace {

namespace fs = std::filesystem;
using germany_test::Codes;
using germany_test::PatchSpec;
using germany_test::WritePatch;
using pipelines_test::Geographic;
using pipelines_test::Record;

PatchSpec Patch(const char* id, std::uint32_t version) {
    return {id, version, "Hannover", "DHDN", "LS", "EPSG:31467", "BESSEL", "GK", "DHHN2016"};
}

// A point of the writer's standard model: its constant tile of 42 m.
constexpr double kConstE = 3501500, kConstN = 5800500;

// A record no operation writes, to see that out stays untouched.
const DB_koord kUntouched = {7, 7, 7, 7, 7, 7, 7, 7, 7};

bool IsUntouched(const DB_koord& out) {
    return std::memcmp(&out, &kUntouched, sizeof out) == 0;
}

// Sets up a mode on NISA7P_P53 with the given formats.
template <class Handle>
int SetUpMode(Handle& handle, const char* mode, int inFormat, int outFormat) {
    handle.SetTransformation(mode);
    return handle.InitTransformation("NISA7P_P53", 0, 0, false, 0, 0, 0, inFormat, outFormat, false,
                                     0);
}

class NisaScenario : public germany_test::ProcessScenario {
  protected:
    void WriteMixedDirectory() {
        WritePatch(installation, "a.bin", Patch("NISA7P", 53));
        WritePatch(installation, "b.bin", Patch("NISA7P", 55));
        WritePatch(installation, "c.bin", Patch("NISA", 53));
        WritePatch(installation, "d.bin", Patch("NISA7P", 58));
        WritePatch(installation, "e.bin", Patch("nisa7p", 54));
    }

    // NISA7P_P53 with a patch of zero corrections over 51-56 N x 6-12 E, so
    // that points there run through.
    void WriteZeroPatch() {
        WritePatch(installation, "a.bin", Patch("NISA7P", 53), {51.0, 6.0, 11, 13, 0.5},
                   [](int, double, double) { return 0.0; });
    }

    void WriteModel(const agency_model::Model& model = agency_model::StandardModel()) {
        const fs::path dir = installation.root.path() / "components" / "veskar" / "dgm";
        fs::create_directories(dir);
        agency_model::Write(model, (dir / "ostavdgm.idx").string());
    }
};

TEST_F(NisaScenario, MixedDirectory) {
    WriteMixedDirectory();
    CXTrVeskarNiedersachsen nisa(1);
    nisa.Init();
    EXPECT_EQ(Codes(*nisa.GetStateList()), (std::vector<std::string>{"NISA7P_P53", "NISA7P_P55"}));
    EXPECT_EQ(nisa.GetNStates(), 2u);
    EXPECT_EQ(nisa.FindState("NISA7P"), nullptr);

    testing::internal::CaptureStdout();
    nisa.GiveOverViewStates();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Verfuegbare Laender:\n"
              " NR         ID NAME\n"
              "000 NISA7P_P53 Hannover\n"
              "001 NISA7P_P55 Hannover\n");

    struct Accepted {
        const char* text;
        bool stateCode, shortCode, transformation;
    };
    const Accepted table[] = {
        {"NISA7P_P53", true, true, false},   {"NISA7P_P57", true, false, false},
        {"nisa7p_p53", false, false, false}, {"NISA7P", false, false, false},
        {"AUTO", false, false, false},       {"ETLS", false, false, true},
        {"lset", false, false, true},        {"ETDB", false, false, false},
    };
    for (const Accepted& a : table) {
        SCOPED_TRACE(a.text);
        EXPECT_EQ(nisa.IsValidStateCode(a.text), a.stateCode);
        EXPECT_EQ(nisa.IsValidShortCode(a.text), a.shortCode);
        EXPECT_EQ(nisa.IsValidTransformation(a.text), a.transformation);
    }
    EXPECT_EQ(nisa.SelectState("nisa7p_p55"), 0);
    EXPECT_EQ(nisa.SelectState("NISA7P"), 6);
}

TEST_F(NisaScenario, EmptyDirectory) {
    fs::create_directories(installation.PatchDir());
    CXTrVeskarNiedersachsen nisa(1);
    nisa.Init();
    EXPECT_EQ(nisa.GetNStates(), 0u);
    EXPECT_EQ(nisa.GetStateList()->GetCount(), 0u);
    for (const char* land : {"NISA7P_P53", "NISA7P", "NISA", "AUTO"}) {
        SCOPED_TRACE(land);
        EXPECT_EQ(nisa.InitTransformation(land, 0, 0, false, 0, 0, 0, 1, 2, false, 0),
                  std::string(land) == "AUTO" ? 0 : 6);
    }
}

TEST_F(NisaScenario, WithDgm) {
    WriteMixedDirectory();
    WriteModel();
    auto first = std::make_unique<CXTrVeskarNiedersachsenWithDGM>(1);
    CXTrVeskarNiedersachsenWithDGM second(1);
    first->Init();
    second.Init();
    EXPECT_EQ(Codes(*second.GetStateList()),
              (std::vector<std::string>{"NISA7P_P53", "NISA7P_P55"}));
    CDgm* shared = first->GetStateList()->GetFirst()->GetData()->GetDgm();
    ASSERT_NE(shared, nullptr);
    for (CTrVeskarState* state : *second.GetStateList()) EXPECT_EQ(state->GetDgm(), shared);

    DB_koord point{kConstE, kConstN, -1e9, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(second.GetDgmHeight(&point));  // no current state yet
    ASSERT_EQ(second.SelectState("NISA7P_P53"), 0);
    first.reset();  // the model stays open for the other handle
    ASSERT_TRUE(second.GetDgmHeight(&point));
    EXPECT_EQ(point.z, 42.0);
    EXPECT_EQ(point.x, kConstE);
    EXPECT_EQ(point.y, kConstN);

    // Two-dimensional input is fine unless it is cartesian.
    struct Formats {
        int in, out;
        bool compatible;
    };
    for (const Formats f : {Formats{1, 2, true}, Formats{2, 0, true}, Formats{0, 2, false}}) {
        EXPECT_EQ(
            second.InitTransformation("NISA7P_P53", 0, 0, true, 0, 0, 0, f.in, f.out, false, 0),
            f.compatible ? 0 : 13);
        EXPECT_EQ(second.Is2DCompatible(), f.compatible);
    }
}

TEST_F(NisaScenario, MissingDgmIndex) {
    WriteMixedDirectory();
    auto failed = std::make_unique<CXTrVeskarNiedersachsenWithDGM>(1);
    EXPECT_EQ(veskar_test::ThrownCode([&] { failed->Init(); }), 16);
    ASSERT_EQ(failed->GetNStates(), 2u);
    for (CTrVeskarState* state : *failed->GetStateList()) EXPECT_EQ(state->GetDgm(), nullptr);

    // The failed handle holds no reference, so destroying it gives none
    // back: the model that a later handle opened stays open.
    WriteModel();
    CXTrVeskarNiedersachsenWithDGM later(1);
    later.Init();
    ASSERT_EQ(later.SelectState("NISA7P_P53"), 0);
    failed.reset();
    DB_koord point{kConstE, kConstN, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(later.GetDgmHeight(&point));
    EXPECT_EQ(point.z, 42.0);
}

TEST_F(NisaScenario, PointCodes) {
    WriteZeroPatch();
    CXTrVeskarNiedersachsen nisa(1);
    nisa.Init();
    const DB_koord noHeight = Geographic(52.3759, 9.7320, -1e9);
    const DB_koord gkNoHeight = Record(3549920.75, 5804981.77, -1e9);
    const DB_koord gk = Record(3549920.75, 5804981.77, 56.36);
    DB_koord out = kUntouched;

    // The DB_REF modes are refused whatever the set-up.
    using Operation = int (CXTrVeskarNiedersachsen::*)(const DB_koord*, DB_koord*);
    const Operation dbRef[] = {
        &CXTrVeskarNiedersachsen::TrPointET2DB, &CXTrVeskarNiedersachsen::TrPointDB2LS,
        &CXTrVeskarNiedersachsen::TrPointDB2ET, &CXTrVeskarNiedersachsen::TrPointLS2DB};
    for (Operation op : dbRef) {
        EXPECT_EQ((nisa.*op)(&gk, &out), 99);
        EXPECT_TRUE(IsUntouched(out));
    }
    // The point forms reach the record forms too.
    CXKvPoint pointIn, pointOut;
    *pointIn.GetKoord() = gk;
    EXPECT_EQ(nisa.TrPointLS2DB(&pointIn, &pointOut), 99);

    ASSERT_EQ(SetUpMode(nisa, "ETLS", 1, 2), 0);
    EXPECT_EQ(nisa.TrPointET2LS(&noHeight, &out), 13);
    EXPECT_TRUE(IsUntouched(out));
    const DB_koord withHeight = Geographic(52.3759, 9.7320, 100);
    EXPECT_EQ(nisa.TrPointET2LS(&withHeight, &out), 100);
    // Cartesian input has no height field to check.
    ASSERT_EQ(SetUpMode(nisa, "ETLS", 0, 2), 0);
    const DB_koord cartesian = Record(3845824.833147, 659589.760612, 5028525.355189);
    EXPECT_EQ(nisa.TrPointET2LS(&cartesian, &out), 100);

    ASSERT_EQ(SetUpMode(nisa, "LSET", 2, 1), 0);
    out = kUntouched;
    EXPECT_EQ(nisa.TrPointLS2ET(&gkNoHeight, &out), 13);
    EXPECT_TRUE(IsUntouched(out));
    EXPECT_EQ(nisa.TrPointLS2ET(&gk, &out), 100);
    ASSERT_EQ(SetUpMode(nisa, "LSET", 0, 1), 0);
    out = kUntouched;
    EXPECT_EQ(nisa.TrPointLS2ET(&gk, &out), 24);
    EXPECT_TRUE(IsUntouched(out));
}

TEST_F(NisaScenario, DgmWithoutModel) {
    WriteZeroPatch();
    CXTrVeskarNiedersachsenWithDGM dgm(1);
    const DB_koord in = Geographic(52.3759, 9.7320, 100);
    const DB_koord gk = Record(3549920.75, 5804981.77, 56.36);
    DB_koord out = kUntouched;
    EXPECT_EQ(veskar_test::ThrownCode([&] { dgm.Init(); }), 16);
    // Without a current state, then with one that has no model.
    EXPECT_EQ(dgm.TrPointET2LS(&in, &out), 14);
    EXPECT_EQ(dgm.TrPointLS2ET(&gk, &out), 14);
    ASSERT_EQ(SetUpMode(dgm, "ETLS", 1, 2), 0);
    EXPECT_EQ(dgm.TrPointET2LS(&in, &out), 14);
    ASSERT_EQ(SetUpMode(dgm, "LSET", 2, 1), 0);
    EXPECT_EQ(dgm.TrPointLS2ET(&gk, &out), 14);
    EXPECT_TRUE(IsUntouched(out));
}

// Keys of the 3 x 3 km around a Gauss-Krueger position.
std::vector<std::int32_t> KeysAround(const DB_koord& gk) {
    std::vector<std::int32_t> keys;
    const auto e = static_cast<std::int32_t>(std::floor(gk.x / 1000));
    const auto n = static_cast<std::int32_t>(std::floor(gk.y / 1000));
    for (int de = -1; de <= 1; ++de)
        for (int dn = -1; dn <= 1; ++dn) keys.push_back((e + de) * 10000 + n + dn);
    return keys;
}

TEST_F(NisaScenario, DgmRoad) {
    WriteZeroPatch();
    // Where the plain variant puts the test points decides where the model
    // has terrain: constant tiles around each, one in each strip.
    CXTrVeskarNiedersachsen plain(1);
    plain.Init();
    ASSERT_EQ(SetUpMode(plain, "ETLS", 1, 2), 0);
    struct Point {
        double lat, lon;
        std::int32_t terrain;  // metres
        DB_koord gk;           // the plain ETLS at 50 m
    };
    Point points[] = {{52.3759, 9.7320, 73, {}}, {52.5, 7.2, -12, {}}};
    agency_model::Model model = agency_model::StandardModel();
    for (Point& p : points) {
        const DB_koord in = Geographic(p.lat, p.lon, 50);
        ASSERT_EQ(plain.TrPointET2LS(&in, &p.gk), 100);
        for (std::int32_t key : KeysAround(p.gk))
            model.tiles.push_back(agency_model::ConstantTile(key, p.terrain));
    }
    std::sort(
        model.tiles.begin(), model.tiles.end(),
        [](const agency_model::Tile& a, const agency_model::Tile& b) { return a.key < b.key; });
    WriteModel(model);

    CXTrVeskarNiedersachsenWithDGM dgm(1);
    dgm.Init();
    ASSERT_EQ(SetUpMode(dgm, "ETLS", 1, 2), 0);
    for (const Point& p : points) {
        SCOPED_TRACE(p.lon);
        // The second pass starts from the ellipsoidal height of the terrain.
        DB_koord expected;
        const DB_koord second = Geographic(p.lat, p.lon, 50 - p.gk.z + p.terrain);
        ASSERT_EQ(plain.TrPointET2LS(&second, &expected), 100);
        DB_koord results[2];
        const double heights[] = {300, -1e9};
        for (int i = 0; i < 2; ++i) {
            const DB_koord in = Geographic(p.lat, p.lon, heights[i]);
            ASSERT_EQ(dgm.TrPointET2LS(&in, &results[i]), 100);
            EXPECT_EQ(results[i].z, p.terrain);
            EXPECT_NEAR(results[i].x, expected.x, 1e-9);
            EXPECT_NEAR(results[i].y, expected.y, 1e-9);
        }
        EXPECT_EQ(std::memcmp(&results[0], &results[1], sizeof results[0]), 0);
    }
    // Outside the model the terrain error leaves the operation.
    const DB_koord outside = Geographic(53.5, 10.5, 50);
    DB_koord out;
    EXPECT_EQ(veskar_test::ThrownCode([&] { dgm.TrPointET2LS(&outside, &out); }), 15);

    // LSET takes the terrain height at the input position.
    ASSERT_EQ(SetUpMode(dgm, "LSET", 2, 1), 0);
    ASSERT_EQ(SetUpMode(plain, "LSET", 2, 1), 0);
    for (const Point& p : points) {
        SCOPED_TRACE(p.lon);
        DB_koord expected, got;
        const DB_koord atTerrain = Record(p.gk.x, p.gk.y, p.terrain);
        ASSERT_EQ(plain.TrPointLS2ET(&atTerrain, &expected), 100);
        const DB_koord in = Record(p.gk.x, p.gk.y, 999);
        ASSERT_EQ(dgm.TrPointLS2ET(&in, &got), 100);
        EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0);
    }
    // The model's errors come back as codes: a gap, and a node without data.
    struct Failing {
        double e, n;
        int code;
    };
    for (const Failing f : {Failing{3501500, 5801500, 15}, Failing{3500500, 5801200, 98}}) {
        const DB_koord in = Record(f.e, f.n, 0);
        EXPECT_EQ(dgm.TrPointLS2ET(&in, &out), f.code) << f.e << " " << f.n;
    }
}

// The operation exactly as its steps read: two whole runs of the base road,
// each from the input record.
int TwoWholePasses(CXTrVeskarNiedersachsenWithDGM& dgm, const DB_koord& in, DB_koord& out) {
    DB_koord copy = in;
    copy.z = 50;
    const int first = dgm.CXTrVeskarGermany::TrPointET2LS(&copy, &out);
    if (first != 100) return first;
    const double h1 = out.z;
    DB_koord terrain = out;
    terrain.z = 0;
    dgm.GetDgmHeight(&terrain);
    copy = in;
    copy.z = 50 - h1 + terrain.z;
    const int second = dgm.CXTrVeskarGermany::TrPointET2LS(&copy, &out);
    dgm.GetDgmHeight(&out);
    return second;
}

// Code and record of one ETLS call, a thrown code in place of the result.
// The record aligned as the operation's stores of doubles need it: the
// record type itself is packed.
struct Outcome {
    int code = 0;
    alignas(double) DB_koord out{};
};

template <class Call>
Outcome OutcomeOf(Call call) {
    Outcome o;
    std::memset(&o.out, 0, sizeof o.out);
    const int thrown = veskar_test::ThrownCode([&] { o.code = call(o.out); });
    if (thrown != -1) o.code = -thrown;
    return o;
}

// The road shares the input's read between its passes and carries no sigmas
// in the first: every code and every bit of the record must stay those of
// two whole passes, on terrain whose height changes from node to node, for
// geographic, UTM and cartesian input, with sigmas and without height.
TEST_F(NisaScenario, DgmRoadPasses) {
    WriteZeroPatch();
    CXTrVeskarNiedersachsen plain(1);
    plain.Init();
    ASSERT_EQ(SetUpMode(plain, "ETLS", 1, 2), 0);
    std::vector<DB_koord> points;
    std::uint32_t seed = 7;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / 16777216.0;
    };
    for (int i = 0; i < 60; ++i) {
        DB_koord p = Geographic(52.36 + 0.03 * next(), 9.70 + 0.05 * next(),
                                i % 7 == 0 ? -1e9 : 200 * next() - 50, 0.002 + 0.01 * next());
        p.rxy = 0.3 * next();
        p.ryz = -0.2 * next();
        points.push_back(p);
    }
    // Grid tiles of pseudo-random heights under every point, one constant
    // tile and one missing.
    std::vector<std::int32_t> keys;
    for (const DB_koord& p : points) {
        DB_koord at50 = p, gk;
        at50.z = 50;
        ASSERT_EQ(plain.TrPointET2LS(&at50, &gk), 100);
        for (std::int32_t key : KeysAround(gk)) keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    ASSERT_GT(keys.size(), 3u);
    const std::int32_t constant = keys[keys.size() / 3], missing = keys[keys.size() / 2];
    agency_model::Model model;
    for (std::int32_t key : keys) {
        if (key == missing) continue;
        if (key == constant) {
            model.tiles.push_back(agency_model::ConstantTile(key, 61));
            continue;
        }
        model.tiles.push_back(agency_model::GridTile(key, 1000, [&next](int, int) {
            return static_cast<std::int16_t>(300 + 2000 * next());
        }));
    }
    WriteModel(model);

    CXTrVeskarNiedersachsenWithDGM dgm(1);
    dgm.Init();
    std::set<int> outcomes;
    // Cartesian input is refused at the set-up (13), which leaves the state
    // of the set-up before current.
    for (const int format : {1, 2, 0}) {
        ASSERT_EQ(SetUpMode(dgm, "ETLS", format, 2), format == 0 ? 13 : 0);
        CXLuskSysDtm* etrs89 = dgm.GetEtrs89State()->GetSysDtmTarget();
        for (const DB_koord& p : points) {
            CXKvKoord read(p);
            if (format != 1) {
                ASSERT_EQ(dgm.TrPointBLH2Out(&read, etrs89, format, 0), 0);
            }
            DB_koord in = read.get_koord();
            const Outcome got =
                OutcomeOf([&](DB_koord& out) { return dgm.TrPointET2LS(&in, &out); });
            const Outcome want =
                OutcomeOf([&](DB_koord& out) { return TwoWholePasses(dgm, in, out); });
            SCOPED_TRACE(testing::Message()
                         << "format " << format << " at " << in.x << " " << in.y);
            EXPECT_EQ(got.code, want.code);
            EXPECT_EQ(std::memcmp(&got.out, &want.out, sizeof got.out), 0);
            outcomes.insert(got.code);
        }
    }
    // The table holds the kinds of point that matter: through, a failed
    // raster sample in the first pass (its record is the result), and
    // outside the model.
    EXPECT_EQ(outcomes.count(-15), 1u);
    EXPECT_EQ(outcomes.count(100), 1u);
    EXPECT_GT(*outcomes.rbegin(), 100);
}

}  // namespace
