// The transformation object without patch files: construction, the sorted
// states and their overview, the lookups, the set-up and the selection of a
// state, and the strip on the systems.
#include <gtest/gtest.h>
#include <wx/sstream.h>

#include <cfloat>
#include <string>
#include <vector>

#include "germany_test_support.h"
#include "states_dhdn.h"
#include "trafokern/kv_exception.h"
#include "veskar_test_support.h"

namespace {

using germany_test::Codes;
using germany_test::Germany;
using veskar_test::ThrownCode;

// Drives the transformation object directly, from construction to the writing of a point. Init
// fills a list of states sorted by code and a map from code to state. SelectState finds its state
// through the map, which follows a changed list only after UpdateStateMap; InitTransformation
// stores its settings, checks them and then selects the land if the mode needs one. Errors arrive
// as return codes or as exceptions, whose code ThrownCode yields. The list here is the expected
// order of the built-in states.
const std::vector<std::string> kSortedLands = {
    "BAWU", "BAYE", "BERL",   "BERS", "BRA7", "BRAN", "BRAO", "BREM", "HAMB", "HESS",
    "MEVO", "NISA", "NISA7P", "NOWE", "REPF", "SAAN", "SAAR", "SACH", "SLHO", "THUE"};

// No patch directory: every object holds the twenty Land states.
class GermanyObject : public testing::Test {
  protected:
    void SetUp() override { g.Init(); }
    // Declared before the object, so the installation is in place when the object is built and
    // goes away after it.
    germany_test::Installation installation;
    Germany g;
};

TEST(GermanyConstruction, OldHeightSystemRefused) {
    try {
        CXTrVeskarGermany g(0);
        FAIL() << "no exception";
    } catch (CXKvException* e) {
        EXPECT_EQ(veskar_test::Utf8(e->GetErrorText()),
                  "1338: Old DBREF height system not supported !");
        // The exception is thrown as a pointer, so the handler that catches it has to free it.
        delete e;
    }
}

TEST(GermanyConstruction, FreshObjectHasNothing) {
    Germany g;
    EXPECT_EQ(g.GetCurrentState(), nullptr);
    EXPECT_EQ(g.GetEtrs89State(), nullptr);
    EXPECT_EQ(g.GetNStates(), 0u);
    EXPECT_EQ(g.GetModeObject(), nullptr);
    EXPECT_EQ(g.GetVerbose(), 0);
    EXPECT_FALSE(g.Get2D());
    EXPECT_FALSE(g.Get7P());
    EXPECT_EQ(g.HeightModel(), nullptr);
    EXPECT_EQ(g.DefaultHeight(), 0);
    // Before Init no state is known, so no selection succeeds.
    EXPECT_EQ(g.SelectState("BAWU"), 6);
}

TEST_F(GermanyObject, StatesSortedByCodeAndMapped) {
    EXPECT_EQ(Codes(*g.GetStateList()), kSortedLands);
    EXPECT_EQ(g.GetNStates(), 20u);
    ASSERT_NE(g.GetEtrs89State(), nullptr);
    ASSERT_NE(g.DbRef(), nullptr);
    const TrVeskarStateMap map = g.GetStateMap();
    EXPECT_EQ(map.size(), 20u);
    for (CTrVeskarState* state : *g.GetStateList()) {
        const auto found = map.find(state->GetCode());
        // Stops the test before the iterator is dereferenced, which would be undefined at the end
        // of the map.
        ASSERT_NE(found, map.end());
        // The map refers to the very objects of the list, so a change to a state is seen through
        // both.
        EXPECT_EQ(found->second, state);
    }
    EXPECT_EQ(g.GetCurrentState(), nullptr);
}

TEST_F(GermanyObject, OverviewGolden) {
    testing::internal::CaptureStdout();
    g.GiveOverViewStates();
    // Rows start with a three-digit number from 000, then a blank and the code right-aligned in
    // ten columns, which is why NISA7P begins two places before the four-letter codes.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Verfuegbare Laender:\n"
              " NR         ID NAME\n"
              "000       BAWU Baden-Wuerttemberg, Landessystem\n"
              "001       BAYE Bayern, Landessystem\n"
              "002       BERL Berlin, Landessystem\n"
              "003       BERS Berlin (Soldner)\n"
              "004       BRA7 Brandenburg(UTM7Stellen)\n"
              "005       BRAN Brandenburg, Landessystem\n"
              "006       BRAO Brandenburg (S42/83)\n"
              "007       BREM Bremen, Landessystem\n"
              "008       HAMB Hamburg, Landessystem\n"
              "009       HESS Hessen, Landessystem\n"
              "010       MEVO Mecklenburg-Vorpommen, Landessystem\n"
              "011       NISA Niedersachsen, Landessystem\n"
              "012     NISA7P Niedersachsen, mit alternativer 7P-Transformation\n"
              "013       NOWE Nordrhein-Westfalen, Landessystem\n"
              "014       REPF Rheinland-Pfalz, Landessystem\n"
              "015       SAAN Sachsen Anhalt, Landessystem\n"
              "016       SAAR Saarland, Landessystem\n"
              "017       SACH Sachsen, Landessystem\n"
              "018       SLHO Schleswig-Holstein, Landessystem\n"
              "019       THUE Thueringen, Landessystem\n");
}

// A variant that accepts fewer codes numbers only the rows it prints.
TEST_F(GermanyObject, OverviewNumbersPrintedRowsOnly) {
    // The overview asks the virtual IsValidStateCode about the states. Only the codes that begin
    // with BR pass, so BRA7, number 004 in the full table, becomes 000 here.
    struct Narrow : Germany {
        bool IsValidStateCode(wxString code) override { return code.StartsWith("BR"); }
    } narrow;
    narrow.Init();
    testing::internal::CaptureStdout();
    narrow.GiveOverViewStates();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Verfuegbare Laender:\n"
              " NR         ID NAME\n"
              "000       BRA7 Brandenburg(UTM7Stellen)\n"
              "001       BRAN Brandenburg, Landessystem\n"
              "002       BRAO Brandenburg (S42/83)\n"
              "003       BREM Bremen, Landessystem\n");
}

TEST_F(GermanyObject, VerboseMapRebuild) {
    // Level 2 prints the map while it is rebuilt, level 1 is silent.
    g.SetVerbose(2);
    testing::internal::CaptureStderr();
    g.UpdateStateMap();
    const std::string err = testing::internal::GetCapturedStderr();
    // rfind with position 0 tests for a prefix only. The count starts at 1 here, unlike the
    // overview, and the names come without the ", Landessystem" ending.
    EXPECT_EQ(err.rfind("Update State Map\n 1: BAWU Baden-Wuerttemberg\n 2: BAYE Bayern\n", 0), 0u)
        << err;
    EXPECT_NE(err.find("\n 20: THUE Thueringen\n"), std::string::npos) << err;
    g.SetVerbose(1);
    testing::internal::CaptureStderr();
    g.UpdateStateMap();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(GermanyObject, Lookups) {
    struct Case {
        const char* code;
        bool validState;
        bool validShort;
        const char* found;  // FindState, null for none
    };
    // The three lookups differ in what they accept. IsValidStateCode wants the exact upper-case
    // code but takes AUTO in any case; IsValidShortCode is case-sensitive and knows BW but not
    // BAWU; FindState ignores case and has no state for AUTO. NISA7P and BRA7 are valid as both
    // kinds of code. A trailing blank is not trimmed.
    const Case cases[] = {
        {"BAWU", true, false, "BAWU"},      {"bawu", false, false, "BAWU"},
        {"AUTO", true, false, nullptr},     {"auto", true, false, nullptr},
        {"Auto", true, false, nullptr},     {"BW", false, true, nullptr},
        {"bw", false, false, nullptr},      {"NISA7P", true, true, "NISA7P"},
        {"nisa7p", false, false, "NISA7P"}, {"BRA7", true, true, "BRA7"},
        {"XXXX", false, false, nullptr},    {"", false, false, nullptr},
        {"BAWU ", false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(g.IsValidStateCode(c.code), c.validState);
        EXPECT_EQ(g.IsValidShortCode(c.code), c.validShort);
        CTrVeskarState* found = g.FindState(c.code);
        if (c.found) {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->GetCode(), c.found);
        } else {
            EXPECT_EQ(found, nullptr);
        }
    }
}

// Accepted codes join two different systems, but not every pair exists: DC goes only with ET, and
// LD does not go with LS. Two equal halves are refused, as are an incomplete code, a trailing
// blank and AUTO.
TEST(GermanyModes, TwelveCodesInAnyCase) {
    Germany g;
    for (const char* mode : {"ETLS", "ETDB", "ETDC", "DBLS", "DBET", "DCET", "LSET", "LSDB", "ETLD",
                             "DBLD", "LDET", "LDDB", "etls", "dCeT", "lddb"})
        EXPECT_TRUE(g.IsValidTransformation(mode)) << mode;
    for (const char* mode : {"", "ET", "ETET", "LSLS", "DCLS", "ETLS ", "AUTO", "LDLS"})
        EXPECT_FALSE(g.IsValidTransformation(mode)) << mode;
}

// Counts the patch calls of one extra state "ZZZZ".
class CountingState : public CTrVeskarStateCloneable<CountingState, CTrVeskar_BAWU> {
  public:
    CountingState(int* loads, int* unloads, bool loadResult)
        : CTrVeskarStateCloneable(veskar_test::Grids(), veskar_test::Polynomials()),
          m_loads(loads),
          m_unloads(unloads),
          m_loadResult(loadResult) {
        // Replaces the code inherited from the BAWU state, so that the map can hold both.
        SetCode("ZZZZ");
    }
    bool LoadPatch() override {
        // Counted before the result is returned, so a load that fails is counted as well.
        ++*m_loads;
        return m_loadResult;
    }
    bool UnloadPatch() override {
        ++*m_unloads;
        return true;
    }

  private:
    // The counters belong to the test, which reads them after each selection; this class only adds
    // to them.
    int* m_loads;
    int* m_unloads;
    bool m_loadResult;
};

TEST_F(GermanyObject, SelectStateLoadsOnChangeOnly) {
    int loads = 0, unloads = 0;
    g.GetStateList()->Append(new CountingState(&loads, &unloads, true));
    // Appending alone doesn't make the state selectable, because selection goes through the map.
    g.UpdateStateMap();

    EXPECT_EQ(g.SelectState("zzzz"), 0);
    EXPECT_EQ(loads, 1);
    // Selecting the current state again neither loads nor unloads its patch; the other spelling
    // makes no difference.
    EXPECT_EQ(g.SelectState("ZZZZ"), 0);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(unloads, 0);
    // Leaving the state unloads its patch, and coming back below loads it a second time.
    EXPECT_EQ(g.SelectState("bawu"), 0);
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(g.GetCurrentState()->GetCode(), "BAWU");
    EXPECT_EQ(g.SelectState("ZZZZ"), 0);
    EXPECT_EQ(loads, 2);

    // An unknown code gives 6 and leaves no current state. The unload count is still 1 at the end,
    // so the failed lookup doesn't unload the patch of the state it drops.
    EXPECT_EQ(g.SelectState("XXXX"), 6);
    EXPECT_EQ(g.GetCurrentState(), nullptr);
    // With no current state there is nothing to unload.
    EXPECT_EQ(g.SelectState("BAWU"), 0);
    EXPECT_EQ(unloads, 1);
}

TEST_F(GermanyObject, FailedPatchLoadKeepsThePreviousState) {
    int loads = 0, unloads = 0;
    g.GetStateList()->Append(new CountingState(&loads, &unloads, false));
    g.UpdateStateMap();
    ASSERT_EQ(g.SelectState("HESS"), 0);
    // A failed load gives 12 and HESS stays current, whereas an unknown code clears the current
    // state.
    EXPECT_EQ(g.SelectState("ZZZZ"), 12);
    EXPECT_EQ(g.GetCurrentState()->GetCode(), "HESS");
    EXPECT_EQ(loads, 1);
}

// A variant that refuses a mapped code: the selection fails with 6.
TEST_F(GermanyObject, SelectionAsksIsValidStateCodeWithTheUpperCaseCode) {
    struct Refusing : Germany {
        // Records the codes the object asks about, in order, so the test sees both their spelling
        // and the number of questions.
        std::vector<std::string> asked;
        bool IsValidStateCode(wxString code) override {
            asked.emplace_back(code.utf8_str());
            return code != "HESS";
        }
    } refusing;
    refusing.Init();
    EXPECT_EQ(refusing.SelectState("bawu"), 0);
    // HESS is in the map, so the 6 comes from the override alone. As with an unknown code, the
    // current state is cleared.
    EXPECT_EQ(refusing.SelectState("hess"), 6);
    EXPECT_EQ(refusing.GetCurrentState(), nullptr);
    // One question per selection, already in upper case. Init asked nothing, or its codes would
    // stand here too.
    EXPECT_EQ(refusing.asked, (std::vector<std::string>{"BAWU", "HESS"}));
}

TEST_F(GermanyObject, SetUpResultsAndWhatTheyStore) {
    // Format 3: 1400, and what came before the format check stays.
    EXPECT_EQ(
        ThrownCode([&] { g.InitTransformation("BAWU", 123.5, 4, true, 1, 3, 7, 3, 1, true, 0); }),
        1400);
    // The strip 4 sets the force flag as well. A caller that catches 1400 therefore has an object
    // with new settings but no newly selected state.
    EXPECT_EQ(g.Strip(), 4);
    EXPECT_EQ(g.ForceStrip(), 1);
    EXPECT_EQ(g.DefaultHeight(), 123.5);
    EXPECT_EQ(g.HeightModel(), veskar::DefaultNHModel());
    EXPECT_TRUE(g.Get2D());
    EXPECT_TRUE(g.Get7P());
    EXPECT_EQ(g.Ld(), 1);
    EXPECT_EQ(g.GetDhhn92Flag(), 1);
    EXPECT_EQ(g.Dhhn92Input(), 1);
    EXPECT_EQ(g.AutoStateId(), 7);
    EXPECT_EQ(g.GetCurrentState(), nullptr);
    EXPECT_EQ(
        ThrownCode([&] { g.InitTransformation("BAWU", 0, 0, false, 0, 0, 0, 1, -1, false, 0); }),
        1400);
    // The output format -1 is refused after the input format 1 has been stored.
    EXPECT_EQ(g.InFormat(), 1);

    // 2D with cartesian output: 13 before the land is looked at.
    EXPECT_EQ(g.InitTransformation("XXXX", 0, 0, true, 0, 2, 0, 1, 0, false, 0), 13);
    // With 2 as the sixth argument the flag is 0 and the input 1, where 3 in the first call gave 1
    // for both.
    EXPECT_EQ(g.GetDhhn92Flag(), 0);
    EXPECT_EQ(g.Dhhn92Input(), 1);
    // Output format 2 is refused in 2D like 0, even with a known land.
    EXPECT_EQ(g.InitTransformation("BAWU", 0, 0, true, 0, 0, 0, 0, 2, false, 0), 13);
    EXPECT_EQ(g.GetCurrentState(), nullptr);
    // Without 2D the same formats pass, so the land is looked up and its unknown code gives 6.
    EXPECT_EQ(g.InitTransformation("XXXX", 0, 0, false, 0, 0, 0, 0, 0, false, 0), 6);
    // Only the output format matters for 2D: input format 2 is accepted as long as the output is
    // 1.
    EXPECT_EQ(g.InitTransformation("BAWU", 0, 0, true, 0, 0, 0, 2, 1, false, 0), 0);

    // AUTO selects nothing and keeps what was selected.
    Germany fresh;
    fresh.Init();
    EXPECT_EQ(fresh.InitTransformation("auto", 0, 0, false, 0, 0, 0, 1, 1, false, 0), 0);
    EXPECT_EQ(fresh.GetCurrentState(), nullptr);
    EXPECT_EQ(fresh.InitTransformation("bawu", 0, 0, false, 0, 0, 0, 1, 1, false, 0), 0);
    // Kept to compare addresses later; the AUTO call and the frame-only call must leave this very
    // object selected.
    CTrVeskarState* bawu = fresh.GetCurrentState();
    ASSERT_NE(bawu, nullptr);
    EXPECT_EQ(bawu->GetCode(), "BAWU");
    EXPECT_EQ(fresh.InitTransformation("AUTO", 0, 0, false, 0, 0, 0, 1, 1, false, 0), 0);
    EXPECT_EQ(fresh.GetCurrentState(), bawu);

    // A frame-only mode looks at no land and keeps the current state.
    fresh.SetTransformation("dbet");
    EXPECT_EQ(fresh.InitTransformation("XXXX", 0, 0, false, 0, 0, 0, 1, 1, false, 0), 0);
    EXPECT_EQ(fresh.GetCurrentState(), bawu);
    fresh.SetTransformation("ETLS");
    // The same arguments that passed in the frame-only mode now fail, because ETLS needs a land.
    // The failure also clears the current state.
    EXPECT_EQ(fresh.InitTransformation("XXXX", 0, 0, false, 0, 0, 0, 1, 1, false, 0), 6);
    EXPECT_EQ(fresh.GetCurrentState(), nullptr);
}

TEST_F(GermanyObject, HeightModelChoice) {
    veskar::NHModel* other = veskar::CreateNHModel(1, nullptr, 1, 0);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(other, veskar::DefaultNHModel());
    g.SetNHModel(other);
    // Setting a model only stores it; it becomes the current one in InitTransformation.
    EXPECT_EQ(g.HeightModel(), nullptr);
    // The limit itself counts as no height here (the points use < ).
    struct Case {
        double height;
        veskar::NHModel* model;
    };
    // A height above -999999998.9999 selects the default model, any other the model set before.
    // The two rows around the limit differ by 0.0001, which a double resolves there, as its steps
    // near 1e9 are about 1.2e-7.
    const Case cases[] = {{-1e9, other},
                          {-999999998.9999, other},
                          {-999999998.9998, veskar::DefaultNHModel()},
                          {0, veskar::DefaultNHModel()},
                          {-999999999.5, other}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        EXPECT_EQ(g.InitTransformation("BAWU", c.height, 0, false, 0, 0, 0, 1, 1, false, 0), 0);
        EXPECT_EQ(g.HeightModel(), c.model);
        EXPECT_EQ(g.DefaultHeight(), c.height);
    }
    // A null model leaves the current one.
    g.SetNHModel(nullptr);
    // The last row of the loop left the other model current. A real height brings the default
    // model back first; the next call then has no height and no model to switch to, so the default
    // one stays.
    ASSERT_EQ(g.InitTransformation("BAWU", 0, 0, false, 0, 0, 0, 1, 1, false, 0), 0);
    EXPECT_EQ(g.InitTransformation("BAWU", -1e9, 0, false, 0, 0, 0, 1, 1, false, 0), 0);
    EXPECT_EQ(g.HeightModel(), veskar::DefaultNHModel());
}

// Strip and force flag of the six records: the current state's two, DB_REF
// source and target, ETRS89 source and target.
std::vector<std::pair<int, int>> Strips(Germany& g) {
    // The expectations rely on this order: places 0 and 1 are the state, 2 to 5 the frames. A
    // state must be selected before the call, because the current one is used without a check.
    std::vector<CXLuskSysDtm*> systems = {
        g.GetCurrentState()->GetSysDtmSource(), g.GetCurrentState()->GetSysDtmTarget(),
        g.DbRef()->GetSysDtmSource(),           g.DbRef()->GetSysDtmTarget(),
        g.GetEtrs89State()->GetSysDtmSource(),  g.GetEtrs89State()->GetSysDtmTarget()};
    std::vector<std::pair<int, int>> strips;
    for (CXLuskSysDtm* system : systems) {
        // The record is packed: its fields are taken by value.
        const int force = system->GetSys()->pjc.force_strip;
        strips.emplace_back(system->GetStrip(), force);
    }
    return strips;
}

TEST_F(GermanyObject, StripReachesAllSixRecords) {
    using Six = std::vector<std::pair<int, int>>;
    // Six equal pairs each: strip 3 with the force flag on, and strip 0 with it off.
    const Six three(6, {3, 1}), zero(6, {0, 0});
    g.SetTransformation("ETLS");
    ASSERT_EQ(g.InitTransformation("NISA", 0, 3, false, 0, 0, 0, 1, 2, false, 0), 0);
    EXPECT_EQ(Strips(g), three);
    // Strip 0 is passed on too and clears the strip and flag of the call before.
    ASSERT_EQ(g.InitTransformation("NISA", 0, 0, false, 0, 0, 0, 1, 2, false, 0), 0);
    EXPECT_EQ(Strips(g), zero);

    // SetStrip alone reaches the systems at the next selection.
    EXPECT_TRUE(g.SetStrip(3));
    EXPECT_EQ(Strips(g), zero);
    // NISA is already current, yet selecting it again hands the new strip to all six records,
    // although a patch would not be loaded again.
    ASSERT_EQ(g.SelectState("NISA"), 0);
    EXPECT_EQ(Strips(g), three);
    // Zero is reported as false. The records keep strip 3, as no selection follows.
    EXPECT_FALSE(g.SetStrip(0));
    EXPECT_EQ(Strips(g), three);

    // Frame-only modes set the frames and leave the state's records.
    g.SetTransformation("etdb");
    ASSERT_EQ(g.InitTransformation("NISA", 0, 2, false, 0, 0, 0, 1, 2, false, 0), 0);
    // The state keeps the 3 of the last selection while the four frame records take the 2.
    EXPECT_EQ(Strips(g), (Six{{3, 1}, {3, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}}));
    ASSERT_EQ(g.InitTransformation("NISA", 0, 0, false, 0, 0, 0, 1, 2, false, 0), 0);
    // Resetting to strip 0 is limited to the frames in the same way.
    EXPECT_EQ(Strips(g), (Six{{3, 1}, {3, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}));
}

TEST_F(GermanyObject, TwoObjectsShareTheRasters) {
    Germany second;
    second.Init();
    CTrVeskarState* a = g.FindState("BAWU");
    CTrVeskarState* b = second.FindState("BAWU");
    ASSERT_NE(a, b);
    // Without this check two null pointers would count as shared.
    ASSERT_NE(a->GetPosDiffB(), nullptr);
    // The states are separate objects per transformation object, but grids and polynomials are the
    // same instances, so changing one in place would affect both objects.
    EXPECT_EQ(a->GetPosDiffB(), b->GetPosDiffB());
    EXPECT_EQ(a->GetRestfehlerL(), b->GetRestfehlerL());
    EXPECT_EQ(a->GetPolynom(), b->GetPolynom());
    ASSERT_NE(g.DbRef()->GetDbRefGeoid(), nullptr);
    EXPECT_EQ(g.DbRef()->GetDbRefGeoid(), second.DbRef()->GetDbRefGeoid());
}

TEST_F(GermanyObject, ClearStatesForgetsMapAndCurrentState) {
    ASSERT_EQ(g.SelectState("HESS"), 0);
    g.ClearStates();
    EXPECT_EQ(g.GetStateList()->GetCount(), 0u);
    EXPECT_EQ(g.GetNStates(), 0u);
    EXPECT_EQ(g.GetCurrentState(), nullptr);
    EXPECT_EQ(g.FindState("HESS"), nullptr);
    EXPECT_EQ(g.SelectState("HESS"), 6);
    // CreateStates fills the map as well, so no separate rebuild is needed.
    g.CreateStates();
    EXPECT_EQ(g.GetNStates(), 20u);
}

TEST_F(GermanyObject, PatchLibraryStatesAppendedWithoutMapRebuild) {
    g.CreatePatchDllStates();
    std::vector<std::string> expected = kSortedLands;
    // The nine codes stand in the order in which they are appended, behind the sorted ones.
    for (const char* code :
         {"DDOR", "D001", "D002", "D003", "HAN1", "HAN2", "NI01", "NI02", "NI03"})
        expected.emplace_back(code);
    EXPECT_EQ(Codes(*g.GetStateList()), expected);
    // The number of states comes from the map: the list already holds 29, but 20 are counted and
    // HAN1 can't be found until the rebuild.
    EXPECT_EQ(g.GetNStates(), 20u);
    EXPECT_EQ(g.FindState("HAN1"), nullptr);
    g.UpdateStateMap();
    EXPECT_EQ(g.GetNStates(), 29u);
    EXPECT_EQ(Codes(*g.GetStateList()).front(), "BAWU");
    // The rebuild also sorts the list again: eight codes from BAWU to BREM come before D001, which
    // therefore has index 8.
    EXPECT_EQ(Codes(*g.GetStateList())[8], "D001");
    // The library of HAN1 is a stand-in on the loader's path.
    EXPECT_EQ(g.SelectState("han1"), 0);
    EXPECT_NE(g.GetCurrentState()->GetXPatch(), nullptr);
}

TEST(GermanyAutoState, ClearsOutputsAndThrows994) {
    Germany g;
    char code[8] = "BAWU";
    int land = 5, sub = 6;
    double value = 1;
    DB_koord point{};
    // The outputs are cleared before the exception is thrown, so a caller that catches 994 doesn't
    // find old values. The last one is set to DBL_MAX instead of 0.
    EXPECT_EQ(ThrownCode([&] { g.AutoState(true, &point, code, 8, &land, &sub, &value); }), 994);
    EXPECT_EQ(code[0], '\0');
    EXPECT_EQ(land, 0);
    EXPECT_EQ(sub, 0);
    EXPECT_EQ(value, DBL_MAX);
    code[0] = 'X';
    // With a buffer length of 0 the code is not touched, not even to write a terminator.
    EXPECT_EQ(ThrownCode([&] { g.AutoState(false, &point, code, 0, &land, &sub, &value); }), 994);
    EXPECT_EQ(code[0], 'X');
    EXPECT_EQ(
        ThrownCode([&] { g.AutoState(false, nullptr, nullptr, 8, nullptr, nullptr, nullptr); }),
        994);
}

TEST_F(GermanyObject, EastingOffsetForBra7FromTheLandessystem) {
    struct Case {
        const char* land;
        const char* mode;
        double offset;
    };
    // The offset needs BRA7 as the current state and a mode whose source is LS or LD. The land may
    // be in lower case, since selection ignores case, but the mode is compared as it was given, so
    // "lset" yields 0.
    const Case cases[] = {{"bra7", "LSET", 30000000},
                          {"BRA7", "LDDB", 30000000},
                          {"BRA7", "ETLS", 0},
                          {"BRA7", "lset", 0},
                          {"BRAN", "LSET", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.land) + " " + c.mode);
        g.SetTransformation(c.mode);
        ASSERT_EQ(g.InitTransformation(c.land, 0, 0, false, 0, 0, 0, 1, 1, false, 0), 0);
        EXPECT_EQ(g.GetEastingOffset(), c.offset);
    }
    g.SetTransformation("LSET");
    // The failed selection leaves no current state, and without one the offset is 0 even in LSET.
    ASSERT_EQ(g.SelectState("XXXX"), 6);
    EXPECT_EQ(g.GetEastingOffset(), 0);
}

TEST_F(GermanyObject, WritePointFollowsTheOutputFormat) {
    CXKvPoint point;
    point.SetName("P1");
    point.SetX(0.9);
    point.SetY(0.15);
    point.SetZ(100);
    // Takes one of the point's own output methods and returns its text, as a reference for what
    // the object writes.
    auto written = [&](void (CXKvPoint::*write)(wxTextOutputStream&) const) {
        wxStringOutputStream out;
        wxTextOutputStream text(out);
        (point.*write)(text);
        return out.GetString();
    };
    auto viaObject = [&] {
        wxStringOutputStream out;
        wxTextOutputStream text(out);
        g.WritePoint(&point, &text);
        return out.GetString();
    };
    const wxString llh = written(&CXKvPoint::PunktOutLLh);
    const wxString sol = written(&CXKvPoint::PunktOutSol);
    // If both layouts gave the same text, the loop below could not tell which one was used.
    ASSERT_NE(llh, sol);
    for (int format : {0, 1, 2}) {
        // AUTO selects no land, so only the output format varies: 1 writes the LLh layout, 0 and 2
        // the Sol layout.
        ASSERT_EQ(g.InitTransformation("AUTO", 0, 0, false, 0, 0, 0, 1, format, false, 0), 0);
        EXPECT_EQ(viaObject(), format == 1 ? llh : sol) << format;
    }
}

}  // namespace
