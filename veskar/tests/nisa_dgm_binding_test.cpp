// The shared agency terrain model: one instance per process, opened once,
// every reader status turned into the system's codes, and the directory rules
// of the index file. Runs on synthetic models of the reader's own format.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "agency_model_writer.h"
#include "dgm_ostav.h"
#include "dgm_ostav_loading.h"
#include "trafokern/kv_exception.h"
#include "veskar_test_support.h"

namespace {

std::atomic<int> g_opens{0};
std::atomic<int> g_closes{0};

template <typename F>
F Real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// The binding's calls into the reader land here first, so that the tests
// can count how often the model is opened and closed.
extern "C" void pGitterParams(const char* indexPath, TGitterParams* result) {
    static const auto real = Real<void (*)(const char*, TGitterParams*)>("pGitterParams");
    ++g_opens;
    real(indexPath, result);
}

extern "C" int pGitterEnde() {
    static const auto real = Real<int (*)()>("pGitterEnde");
    ++g_closes;
    return real();
}

namespace {

namespace fs = std::filesystem;
using veskar_test::Utf8;

// Positions (GK zone 3, easting with prefix) in the writer's standard model.
constexpr double kConstE = 3501500, kConstN = 5800500;  // constant tile, 42 m
constexpr double kNodeE = 3500120, kNodeN = 5800340;    // node (12, 34): 127.4 m
constexpr double kNoDataE = 3500500, kNoDataN = 5801200;
constexpr double kGapE = 3501500, kGapN = 5801500;

// One handle's reference on the shared model, given back at the end.
struct Holder {
    CDgmOstav* dgm = nullptr;
    Holder() = default;
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;
    ~Holder() {
        if (dgm) ReleaseOstavDgm(dgm);
    }
};

struct Thrown {
    int code = -1;
    std::string message;
};

template <typename F>
Thrown Catch(F call) {
    Thrown t;
    try {
        call();
    } catch (CXKvException* e) {
        t = {e->GetCode(), Utf8(e->GetMessage())};
        delete e;
    }
    return t;
}

double HeightAt(CDgmOstav* dgm, double e, double n) {
    return dgm->GetValue(e, n);
}

int ReaderStatusAt(double e, double n) {
    double h = 0;
    int status = -1;
    pPunktHoehe(e, n, &h, &status);
    return status;
}

class OstavBindingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("TARVO_USER_DIR", m_dir.path().c_str(), 1);
        unsetenv("TARVO_ROOT_DIR");
        g_opens = 0;
        g_closes = 0;
    }

    std::string IndexPath() const { return m_dir.path() + "/components/veskar/dgm/ostavdgm.idx"; }

    void WriteModel(const agency_model::Model& model) {
        fs::create_directories(fs::path(IndexPath()).parent_path());
        agency_model::Write(model, IndexPath());
    }

    // Loads into `held` and checks that the model answers, `opens` opens so far.
    static void LoadAnswering(Holder& held, int opens) {
        veskar::LoadOstavDgm(held.dgm);
        EXPECT_EQ(g_opens, opens);
        EXPECT_EQ(HeightAt(held.dgm, kConstE, kConstN), 42.0);
    }

    agency_model::ScratchDir m_dir;
};

TEST_F(OstavBindingTest, HandlesShareOneOpenModelUntilTheLastGoes) {
    WriteModel(agency_model::StandardModel());
    auto first = std::make_unique<Holder>();
    auto second = std::make_unique<Holder>();
    veskar::LoadOstavDgm(first->dgm);
    veskar::LoadOstavDgm(second->dgm);
    ASSERT_NE(first->dgm, nullptr);
    EXPECT_EQ(first->dgm, second->dgm);
    EXPECT_EQ(g_opens, 1);
    EXPECT_EQ(HeightAt(second->dgm, kConstE, kConstN), 42.0);
    // Re-zoning moves the point by a few nanometres off the node.
    EXPECT_NEAR(HeightAt(second->dgm, kNodeE, kNodeN), 127.4, 1e-6);

    first.reset();
    EXPECT_EQ(g_closes, 0);
    EXPECT_EQ(HeightAt(second->dgm, kConstE, kConstN), 42.0);
    second.reset();
    EXPECT_EQ(g_closes, 1);
    EXPECT_EQ(ReaderStatusAt(kConstE, kConstN), 6);

    Holder third;
    LoadAnswering(third, 2);
}

TEST_F(OstavBindingTest, LoadingAgainGivesTheOldReferenceBackFirst) {
    WriteModel(agency_model::StandardModel());
    Holder held;
    veskar::LoadOstavDgm(held.dgm);
    // The only reference goes first, so the model is closed and opened anew.
    LoadAnswering(held, 2);
    EXPECT_EQ(g_closes, 1);
    ReleaseOstavDgm(held.dgm);
    held.dgm = nullptr;
    EXPECT_EQ(g_closes, 2);
}

TEST_F(OstavBindingTest, PointFailuresBecomeTheSystemsCodes) {
    WriteModel(agency_model::StandardModel());
    Holder held;
    veskar::LoadOstavDgm(held.dgm);
    const Thrown gap = Catch([&] { HeightAt(held.dgm, kGapE, kGapN); });
    EXPECT_EQ(gap.code, 15);
    EXPECT_EQ(gap.message, "Point outside of DGM");
    const Thrown noData = Catch([&] { HeightAt(held.dgm, kNoDataE, kNoDataN); });
    EXPECT_EQ(noData.code, 98);
    EXPECT_EQ(noData.message, "Failed with OSTAVDGM ret=4");
    // A point between nodes is interpolated (status 2) and answered.
    const double between = HeightAt(held.dgm, kNodeE + 5, kNodeN);
    EXPECT_GT(between, 127.4);
    EXPECT_LT(between, 127.7);
}

struct RefusedOpen {
    const char* name;
    int code;
    const char* reason;  // the message after "Loading OSTAVDGM <path> failed"
};

// Each refused open: the code and message, the instance stays with the
// handle, a second handle does not open again, and heights then fail with
// the reader's "not loaded" status.
TEST_F(OstavBindingTest, RefusedOpensMapToCodesAndAreNotRepeated) {
    const RefusedOpen cases[] = {
        {"missing data file", 17, ". Cannot find DAT-File.\n"},
        {"header pair mismatch", 19, ". IDX- and DAT-File not compatible.\n"},
        {"empty index", 23, ". IDX- and DAT-File are empty.\n"},
        {"short index (read error)", 14, " with return 5.\n"},
    };
    for (const RefusedOpen& c : cases) {
        SCOPED_TRACE(c.name);
        g_opens = 0;
        agency_model::Model model = agency_model::StandardModel();
        model.dataHeaderMatches = c.code != 19;
        WriteModel(model);
        if (c.code == 17) fs::remove(agency_model::DataPath(IndexPath()));
        if (c.code == 23) std::ofstream(IndexPath(), std::ios::trunc);
        if (c.code == 14) std::ofstream(IndexPath(), std::ios::trunc) << "12345678";

        Holder first, second;
        const Thrown t = Catch([&] { veskar::LoadOstavDgm(first.dgm); });
        EXPECT_EQ(t.code, c.code);
        EXPECT_EQ(t.message, "Loading OSTAVDGM " + IndexPath() + " failed" + c.reason);
        ASSERT_NE(first.dgm, nullptr);
        EXPECT_FALSE(first.dgm->NeedsCreate());
        EXPECT_EQ(Catch([&] { veskar::LoadOstavDgm(second.dgm); }).code, -1);
        EXPECT_EQ(second.dgm, first.dgm);
        EXPECT_EQ(g_opens, 1);
        const Thrown point = Catch([&] { HeightAt(second.dgm, kConstE, kConstN); });
        EXPECT_EQ(point.code, 98);
        EXPECT_EQ(point.message, "Failed with OSTAVDGM ret=6");
    }
    EXPECT_EQ(g_closes, 0);
}

TEST_F(OstavBindingTest, NoIndexPathIsTheReadersMissingFiles) {
    Holder held;
    held.dgm = GetOstavDgm();
    held.dgm->SetFileName("");
    const Thrown t = Catch([&] { held.dgm->Create(); });
    EXPECT_EQ(t.code, 16);
    EXPECT_EQ(t.message, "Loading OSTAVDGM  failed. Cannot find IDX- and DAT-File.\n");
}

TEST_F(OstavBindingTest, MissingIndexNamesThePathAndLeavesNoInstance) {
    Holder held;
    const Thrown t = Catch([&] { veskar::LoadOstavDgm(held.dgm); });
    EXPECT_EQ(t.code, 16);
    EXPECT_EQ(t.message, "File " + IndexPath() + " does not exist.");
    EXPECT_EQ(held.dgm, nullptr);
    EXPECT_EQ(g_opens, 0);
    // The next handle starts afresh and finds the model once it is there.
    WriteModel(agency_model::StandardModel());
    LoadAnswering(held, 1);
}

TEST_F(OstavBindingTest, MisuseIsRefusedWith2103) {
    WriteModel(agency_model::StandardModel());
    Holder held;
    held.dgm = GetOstavDgm();
    EXPECT_TRUE(held.dgm->NeedsCreate());
    EXPECT_EQ(Catch([&] { HeightAt(held.dgm, kConstE, kConstN); }).code, 2103);
    held.dgm->SetFileName(wxString::FromUTF8(IndexPath()));
    held.dgm->Create();
    const Thrown late = Catch([&] { held.dgm->SetFileName("other.idx"); });
    EXPECT_EQ(late.code, 2103);
    EXPECT_EQ(late.message, "Unexpected exception.");
    EXPECT_EQ(Catch([&] { held.dgm->Create(); }).code, 2103);
    EXPECT_EQ(g_opens, 1);
    EXPECT_EQ(HeightAt(held.dgm, kConstE, kConstN), 42.0);
}

TEST_F(OstavBindingTest, ReleasesBeyondTheLastReferenceAreHarmless) {
    WriteModel(agency_model::StandardModel());
    CDgmOstav* dgm = nullptr;
    veskar::LoadOstavDgm(dgm);
    ReleaseOstavDgm(dgm);
    ReleaseOstavDgm(dgm);
    ReleaseOstavDgm(nullptr);
    EXPECT_EQ(g_closes, 1);
    Holder held;
    held.dgm = GetOstavDgm();
    EXPECT_TRUE(held.dgm->NeedsCreate());
}

TEST_F(OstavBindingTest, VerboseOpenPrintsTheReadersAnswer) {
    WriteModel(agency_model::StandardModel());
    Holder held;
    held.dgm = GetOstavDgm();
    held.dgm->SetVerbose(true);
    held.dgm->SetFileName(wxString::FromUTF8(IndexPath()));
    testing::internal::CaptureStdout();
    held.dgm->Create();
    const std::string path = IndexPath();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "trying:   pGitterParams(" + path + ", struct *TGitterParams)\n" +
                  "return:   pGitterParams(" + path + ", struct *TGitterParams)\n" +
                  "          ReturnVal 0\n          SystemVal 1\nReturnVal 0\nSystemVal 1\n");
}

struct DirectoryRule {
    const char* name;
    const char* user;  // null: unset
    const char* root;
    const char* home;
    const char* expected;  // below the scratch directory
};

TEST_F(OstavBindingTest, IndexIsLookedForByTheDirectoryRules) {
    const std::string d = m_dir.path();
    const std::string r = d + "/r";
    const DirectoryRule rules[] = {
        {"user directory", "/u", "/r", "/h", "/u/components/veskar/dgm/ostavdgm.idx"},
        {"empty user directory", "", "/r", "/h", "/r/veskar/dgm/ostavdgm.idx"},
        {"root directory, trailing separator", nullptr, "/r/", "/h", "/r/veskar/dgm/ostavdgm.idx"},
        {"home directory", nullptr, "", "/h", "/h/.tarvo/veskar/dgm/ostavdgm.idx"},
        {"doubled separators", "//u", nullptr, "/h", "/u/components/veskar/dgm/ostavdgm.idx"},
    };
    const std::string savedHome = getenv("HOME") ? getenv("HOME") : "";
    auto set = [&](const char* name, const char* value) {
        if (value)
            setenv(name, (d + value).c_str(), 1);
        else
            unsetenv(name);
    };
    for (const DirectoryRule& rule : rules) {
        SCOPED_TRACE(rule.name);
        if (rule.user && !*rule.user)
            setenv("TARVO_USER_DIR", "", 1);
        else
            set("TARVO_USER_DIR", rule.user);
        if (rule.root && !*rule.root)
            setenv("TARVO_ROOT_DIR", "", 1);
        else
            set("TARVO_ROOT_DIR", rule.root);
        set("HOME", rule.home);
        const std::string expected = d + rule.expected;
        EXPECT_EQ(Utf8(veskar::OstavDgmIndexPath()), expected);
        Holder held;
        EXPECT_EQ(Catch([&] { veskar::LoadOstavDgm(held.dgm); }).message,
                  "File " + expected + " does not exist.");
    }
    // Found below the installation root when the user directory is empty.
    setenv("TARVO_USER_DIR", "", 1);
    setenv("TARVO_ROOT_DIR", r.c_str(), 1);
    fs::create_directories(r + "/veskar/dgm");
    agency_model::Write(agency_model::StandardModel(), r + "/veskar/dgm/ostavdgm.idx");
    {
        Holder held;
        veskar::LoadOstavDgm(held.dgm);
        EXPECT_EQ(HeightAt(held.dgm, kConstE, kConstN), 42.0);
    }
    setenv("HOME", savedHome.c_str(), 1);
}

TEST_F(OstavBindingTest, HandlesCreatedAtOnceOpenTheModelOnce) {
    WriteModel(agency_model::StandardModel());
    constexpr int kThreads = 8;
    std::vector<Holder> held(kThreads);
    std::vector<double> heights(kThreads, 0);
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&held, &heights, &ready, i] {
            ++ready;
            while (ready < kThreads) std::this_thread::yield();
            veskar::LoadOstavDgm(held[i].dgm);
            double sum = 0;
            for (int k = 0; k < 200; ++k)
                sum += HeightAt(held[i].dgm, kNodeE, kNodeN + 10 * (k % 50));
            heights[i] = sum;
        });
    }
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(g_opens, 1);
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_EQ(held[i].dgm, held[0].dgm);
        EXPECT_EQ(heights[i], heights[0]);
    }
}

}  // namespace
