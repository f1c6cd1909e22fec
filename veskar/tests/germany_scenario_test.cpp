// Scenarios that last for the life of a process: the patch directory and its
// cache are fixed by the first scan, and the GCG2016 model by its first
// use. Each test runs in a process of its own (one CTest entry each).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "germany_test_support.h"
#include "trafokern/kv_exception.h"
#include "veskar_test_support.h"

namespace {

namespace fs = std::filesystem;
using germany_test::Codes;
using germany_test::Germany;
using germany_test::PatchSpec;
using germany_test::WritePatch;

const PatchSpec kNisa7P53 = {"NISA7P",     53,          "Hannover Nord", "DHDN 53", "LS 153",
                             "EPSG:31467", "BESSEL 53", "GK 53",         "DHHN2016"};

using Scenario = germany_test::ProcessScenario;

std::vector<std::string> WithPatches(
    const std::vector<std::pair<const char*, const char*>>& after) {
    std::vector<std::string> codes = {"BAWU", "BAYE", "BERL", "BERS", "BRA7", "BRAN",   "BRAO",
                                      "BREM", "HAMB", "HESS", "MEVO", "NISA", "NISA7P", "NOWE",
                                      "REPF", "SAAN", "SAAR", "SACH", "SLHO", "THUE"};
    for (auto [base, patched] : after) {
        auto at = std::find(codes.begin(), codes.end(), base);
        codes.insert(at + 1, patched);
    }
    return codes;
}

TEST_F(Scenario, PatchesNormal) {
    WritePatch(installation, "0.bin", {"HAN1", 1, "Hannover", "", "", "", "", "", ""});
    WritePatch(installation, "a.bin", kNisa7P53);
    WritePatch(installation, "b.bin",
               {"BAWU", 2, "Stuttgart", "", "", "EPSG:31463", "", "", "DHHN92"});
    WritePatch(installation, "c.bin",
               {"nisa7p", 54, "klein", "DHDN", "LS", "", "BESSEL", "GK", ""});
    std::ofstream(installation.PatchDir() / "readme.txt") << "no patch\n";

    Germany g;
    g.SetVerbose(1);
    testing::internal::CaptureStderr();
    g.Init();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "State HAN1 was not found.\n"
              "Patch NISA7P_P53 was found.\n"
              "Patch BAWU_P02 was found.\n"
              "State nisa7p was not found.\n");
    EXPECT_EQ(Codes(*g.GetStateList()),
              WithPatches({{"BAWU", "BAWU_P02"}, {"NISA7P", "NISA7P_P53"}}));
    EXPECT_EQ(g.GetNStates(), 22u);

    CTrVeskarState* p53 = g.FindState("nisa7p_p53");
    ASSERT_NE(p53, nullptr);
    CTrVeskarState* base = g.FindState("NISA7P");
    EXPECT_EQ(typeid(*p53), typeid(*base));
    EXPECT_EQ(p53->GetCode(), "NISA7P_P53");
    EXPECT_EQ(p53->GetShortCode(), "NISA7P_P53");
    EXPECT_EQ(p53->GetName(), "Hannover Nord");
    EXPECT_EQ(p53->GetDescription(), "Hannover Nord");
    EXPECT_EQ(p53->GetDatum(), "DHDN 53");
    EXPECT_EQ(p53->GetPositionStatus(), "LS 153");
    EXPECT_EQ(p53->GetEpsg(), "EPSG:31467");
    EXPECT_EQ(p53->GetEllipsoid(), "BESSEL 53");
    EXPECT_EQ(p53->GetProjection(), "GK 53");
    EXPECT_EQ(p53->GetHeightSystem(), "DHHN2016");
    EXPECT_EQ(p53->GetPatched(), 1);
    EXPECT_EQ(p53->GetPatchVersion(), 53);
    EXPECT_TRUE(p53->IsPatchFromFile());
    EXPECT_EQ(p53->GetPatchFileName(), (installation.PatchDir() / "a.bin").string());
    EXPECT_EQ(p53->GetInfo().year, base->GetInfo().year);
    EXPECT_EQ(base->GetPatched(), 0);

    // Empty texts keep the base state's, but the position status is emptied.
    CTrVeskarState* p02 = g.FindState("BAWU_P02");
    ASSERT_NE(p02, nullptr);
    EXPECT_EQ(p02->GetDatum(), "DHDN");
    EXPECT_EQ(p02->GetPositionStatus(), "");
    EXPECT_EQ(p02->GetEllipsoid(), "BESSEL");
    EXPECT_EQ(p02->GetProjection(), "GK");
    EXPECT_EQ(p02->GetEpsg(), "EPSG:31463");
    EXPECT_EQ(p02->GetShortCode(), "BAWU_P02");
    EXPECT_TRUE(g.IsValidStateCode("BAWU_P02"));
    EXPECT_FALSE(g.IsValidStateCode("bawu_p02"));

    // The patch data are read when the state becomes current.
    EXPECT_EQ(p53->GetXPatch(), nullptr);
    g.SetTransformation("ETLS");
    ASSERT_EQ(g.InitTransformation("nisa7p_p53", 0, 0, false, 0, 0, 0, 1, 2, false, 0), 0);
    EXPECT_EQ(g.GetCurrentState(), p53);
    CXRaster* x = p53->GetXPatch();
    ASSERT_NE(x, nullptr);
    ASSERT_NE(p53->GetZPatch(), nullptr);
    DB_koord node{52.25, 9.5, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(x->InterpolBilinear(&node), 0);
    EXPECT_NEAR(node.z, germany_test::PatchValue(0, 2, 1), 1e-9);
    EXPECT_EQ(g.SelectState("NISA7P_P53"), 0);
    EXPECT_EQ(p53->GetXPatch(), x);
    EXPECT_EQ(base->GetXPatch(), nullptr);

    testing::internal::CaptureStdout();
    g.GiveOverViewStates();
    const std::string overview = testing::internal::GetCapturedStdout();
    EXPECT_NE(overview.find("000       BAWU Baden-Wuerttemberg, Landessystem\n"
                            "001   BAWU_P02 Stuttgart\n"),
              std::string::npos)
        << overview;
    EXPECT_NE(overview.find("013     NISA7P Niedersachsen, mit alternativer 7P-Transformation\n"
                            "014 NISA7P_P53 Hannover Nord\n"
                            "015       NOWE"),
              std::string::npos)
        << overview;
    EXPECT_NE(overview.find("\n021       THUE Thueringen, Landessystem\n"), std::string::npos);

    // A second object reads the same patches from the cache; the patched
    // states reach the map only with its rebuild.
    Germany second;
    second.CreateDbRefState();
    second.CreateEtrs89State();
    second.CreateStates();
    second.ReadPatchStates();
    EXPECT_EQ(second.GetStateList()->GetCount(), 22u);
    EXPECT_EQ(second.FindState("NISA7P_P53"), nullptr);
    second.UpdateStateMap();
    ASSERT_NE(second.FindState("NISA7P_P53"), nullptr);
    // Their patch is the cached one, already loaded.
    EXPECT_EQ(second.SelectState("NISA7P_P53"), 0);
    EXPECT_EQ(second.GetCurrentState()->GetXPatch(), x);

    // A second read finds the patched codes taken.
    EXPECT_EQ(veskar_test::ThrownCode([&] { second.ReadPatchStates(); }), 1304);
    EXPECT_EQ(second.GetStateList()->GetCount(), 22u);
    // A base state that holds patch components refuses a patch.
    second.CreatePatchDllStates();
    second.UpdateStateMap();
    ASSERT_EQ(second.SelectState("HAN1"), 0);
    ASSERT_NE(second.GetCurrentState()->GetXPatch(), nullptr);
    EXPECT_EQ(veskar_test::ThrownCode([&] { second.ReadPatchStates(); }), 1325);
    EXPECT_EQ(second.GetStateList()->GetCount(), 31u);
}

TEST_F(Scenario, PatchesDuplicate) {
    WritePatch(installation, "a.bin", kNisa7P53);
    WritePatch(installation, "b.bin", kNisa7P53);
    Germany g;
    try {
        g.Init();
        FAIL() << "no exception";
    } catch (CXKvException* e) {
        EXPECT_EQ(veskar_test::Utf8(e->GetErrorText()), "1335: State NISA7P_P53 already exists.");
        delete e;
    }
    EXPECT_EQ(Codes(*g.GetStateList()),
              WithPatches({{"NISA7P", "NISA7P_P53"}, {"NISA7P", "NISA7P_P53"}}));
    // The map stops at the second of the two.
    EXPECT_EQ(g.GetNStates(), 14u);
    EXPECT_NE(g.FindState("NISA7P_P53"), nullptr);
    EXPECT_EQ(g.FindState("NOWE"), nullptr);
}

// Bytes changed after the header: the header is read, the digest check of
// the data fails when the state becomes current.
TEST_F(Scenario, PatchesCorruptData) {
    WritePatch(installation, "a.bin", kNisa7P53);
    {
        std::fstream file(installation.PatchDir() / "a.bin",
                          std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(sizeof(SVeskarPatch) + 60);
        file.put('\x5a');
    }
    Germany g;
    g.Init();
    ASSERT_NE(g.FindState("NISA7P_P53"), nullptr);
    g.SetTransformation("ETLS");
    ASSERT_EQ(g.InitTransformation("BAWU", 0, 0, false, 0, 0, 0, 1, 2, false, 0), 0);
    CTrVeskarState* bawu = g.GetCurrentState();
    // The first read and every later one fail alike.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(g.InitTransformation("NISA7P_P53", 0, 0, false, 0, 0, 0, 1, 2, false, 0), 12);
        EXPECT_EQ(g.GetCurrentState(), bawu);
    }
    EXPECT_EQ(g.FindState("NISA7P_P53")->GetXPatch(), nullptr);
}

// A header whose texts fill their fields to the last byte, with no zero.
TEST_F(Scenario, PatchesUnterminatedTexts) {
    const std::string name(256, 'h');
    const std::string datum(56, 'd');
    WritePatch(installation, "a.bin", kNisa7P53);
    {
        std::fstream file(installation.PatchDir() / "a.bin",
                          std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(offsetof(SVeskarPatch, Name));
        file.write(name.data(), name.size());
        file.seekp(offsetof(SVeskarPatch, Datum));
        file.write(datum.data(), datum.size());
        file.seekp(offsetof(SVeskarPatch, EPSGCode));
        file.write(std::string(16, 'e').data(), 16);
    }
    Germany g;
    g.Init();
    CTrVeskarState* p53 = g.FindState("NISA7P_P53");
    ASSERT_NE(p53, nullptr);
    EXPECT_EQ(veskar_test::Utf8(p53->GetName()), name);
    EXPECT_EQ(veskar_test::Utf8(p53->GetDescription()), name);
    EXPECT_EQ(veskar_test::Utf8(p53->GetDatum()), datum);
    EXPECT_EQ(veskar_test::Utf8(p53->GetEpsg()), std::string(16, 'e'));
}

// The DC modes between the frames, with strip 3 and a land no state has, on
// a fresh object: `result`, no state selected, and DB_REF's target strip.
void ExpectFrameDcSetUps(Germany& g, int result, int strip) {
    for (const char* mode : {"etdc", "DCET"}) {
        SCOPED_TRACE(mode);
        g.SetTransformation(mode);
        EXPECT_EQ(g.InitTransformation("XXXX", 0, 3, false, 0, 0, 0, 1, 1, false, 1), result);
        EXPECT_NE(g.GeoidModel(), nullptr);
        EXPECT_EQ(g.GetCurrentState(), nullptr);
        EXPECT_EQ(g.DbRef()->GetSysDtmTarget()->GetStrip(), strip);
    }
}

TEST_F(Scenario, SetUpWithGcg2016) {
    fs::create_directories(installation.root.path() / "components/kvdgm");
    fs::copy_file(fs::path(VESKAR_SAMPLE_GCG_DIR) / "GCG2016",
                  installation.root.path() / "components/kvdgm/GCG2016");
    geoid_test::ScopedEnv global{"TARVO_GLOBAL_DIR", installation.root.str()};
    Germany g;
    g.Init();
    ExpectFrameDcSetUps(g, 0, 3);
    // DC with a Landessystem mode goes on to the selection.
    g.SetTransformation("ETLS");
    EXPECT_EQ(g.InitTransformation("XXXX", 0, 0, false, 0, 0, 0, 1, 1, false, 1), 6);
    EXPECT_EQ(g.InitTransformation("HESS", 0, 0, false, 0, 0, 0, 1, 1, false, 1), 0);
    // 2D with cartesian input: the geoid comes first, then 13.
    EXPECT_EQ(g.InitTransformation("HESS", 0, 0, true, 0, 0, 0, 0, 1, false, 1), 13);
}

TEST_F(Scenario, SetUpWithoutGcg2016) {
    geoid_test::ScopedEnv global{"TARVO_GLOBAL_DIR", installation.root.str()};
    Germany g;
    g.Init();
    testing::internal::CaptureStderr();
    ExpectFrameDcSetUps(g, 12, 0);
    // Before the 2D check and the selection.
    g.SetTransformation("ETLS");
    EXPECT_EQ(g.InitTransformation("HESS", 0, 0, true, 0, 0, 0, 0, 1, false, 1), 12);
    EXPECT_EQ(g.GetCurrentState(), nullptr);
    // Without DC the geoid is not asked for.
    EXPECT_EQ(g.InitTransformation("HESS", 0, 0, false, 0, 0, 0, 1, 1, false, 0), 0);
    testing::internal::GetCapturedStderr();
}

}  // namespace
