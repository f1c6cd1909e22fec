// The Niedersachsen handle objects: the states they keep from a patch
// directory, the codes and modes they accept, and how the variant with
// terrain model hands the shared model to its states. The patch directory is
// read once per process, so each scenario runs in a process of its own (one
// CTest entry each).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "agency_model_writer.h"
#include "germany_test_support.h"
#include "tr_veskar_niedersachsen.h"
#include "veskar_test_support.h"

namespace {

namespace fs = std::filesystem;
using germany_test::Codes;
using germany_test::PatchSpec;
using germany_test::WritePatch;

PatchSpec Patch(const char* id, std::uint32_t version) {
    return {id, version, "Hannover", "DHDN", "LS", "EPSG:31467", "BESSEL", "GK", "DHHN2016"};
}

// A point of the writer's standard model: its constant tile of 42 m.
constexpr double kConstE = 3501500, kConstN = 5800500;

class NisaScenario : public germany_test::ProcessScenario {
  protected:
    void WriteMixedDirectory() {
        WritePatch(installation, "a.bin", Patch("NISA7P", 53));
        WritePatch(installation, "b.bin", Patch("NISA7P", 55));
        WritePatch(installation, "c.bin", Patch("NISA", 53));
        WritePatch(installation, "d.bin", Patch("NISA7P", 58));
        WritePatch(installation, "e.bin", Patch("nisa7p", 54));
    }

    void WriteModel() {
        const fs::path dir = installation.root.path() / "components" / "veskar" / "dgm";
        fs::create_directories(dir);
        agency_model::Write(agency_model::StandardModel(), (dir / "ostavdgm.idx").string());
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

}  // namespace
