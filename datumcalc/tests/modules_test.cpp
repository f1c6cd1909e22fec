// Module bindings last for the life of a process, so each suite here runs in
// a CTest entry of its own, with the loader path set to the stand-ins that
// the situation needs.
#include "modules.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/module.h"
#include "test_systems.h"

using namespace datumcalc;
using namespace testing_systems;

namespace {

const DB_koord kXyz =
    with_sigmas(point(3874938.8, 717562.2, 5026193.1), 0.01, 0.02, 0.03, 0.2, -0.1, 0.3);
const DB_koord kUntouched = point(-1, -2, -3);

LUSK_SYS_DTM module_system(const char* ident, int type = 1) {
    LUSK_SYS_DTM sys = make_system(kBessel);
    sys.dtm = make_datum(1, "XYZ");
    sys.dtm.dtmtype = static_cast<signed char>(type);
    set_text(sys.dtm.dtm_ident, ident);
    fill_LUSK_SYS_DTM(&sys);
    return sys;
}

// A counter or recorded value exported by a loaded stand-in.
template <typename T>
T standin_value(const char* module, const char* symbol) {
    void* h = platform::find_loaded_module(module);
    EXPECT_NE(h, nullptr) << module;
    void* p = platform::module_symbol(h, symbol);
    EXPECT_NE(p, nullptr) << symbol;
    return p ? *static_cast<T*>(p) : T{};
}

struct Converted {
    int rc;
    DB_koord out;
    double jac[9];
    std::string printed;
};

Converted to_datum(LUSK_SYS_DTM& sys, const DB_koord& in = kXyz) {
    Converted c{0, kUntouched, {9, 9, 9, 9, 9, 9, 9, 9, 9}, {}};
    testing::internal::CaptureStdout();
    c.rc = tr_ECF2XYZ(&in, &sys, &c.out, c.jac);
    c.printed = testing::internal::GetCapturedStdout();
    return c;
}

void expect_untouched(const Converted& c) {
    EXPECT_EQ(std::memcmp(&c.out, &kUntouched, sizeof c.out), 0);
    EXPECT_EQ(c.jac[0], 9.0);
}

// --- pure helpers, any process ---

TEST(DtmIdentSplit, PartsAndWhatTheyKeep) {
    struct Case {
        const char* text;
        const char* module;
        const char* name;
        const char* argument;
    };
    const std::string long_module(85, 'm');
    const std::string long_ident = long_module + ":shift@9";
    // Each row starts from the previous row's buffers.
    const Case cases[] = {
        {"chgdatum_a:shift@1,2,3", "chgdatum_a", "shift", "1,2,3"},
        {"other", "chgdatum_a", "other", "1,2,3"},  // no colon, no at sign
        {"mod:name", "mod", "name", "1,2,3"},       // no argument
        {"m2:n2@", "m2", "n2", "1,2,3"},            // empty argument
        {long_ident.c_str(), "m2", "shift", "9"},   // module part too long
        {":@x", "", "", "x"},
    };
    DatumChangeTarget t;
    EXPECT_EQ(t.module, "unknown");
    EXPECT_EQ(t.name, "unknown");
    EXPECT_EQ(t.argument, "");
    for (const auto& c : cases) {
        split_dtm_ident(c.text, std::strlen(c.text), t);
        EXPECT_EQ(t.module, c.module) << c.text;
        EXPECT_EQ(t.name, c.name) << c.text;
        EXPECT_EQ(t.argument, c.argument) << c.text;
    }
}

TEST(DtmIdentSplit, ReadsAMemberWithoutItsNulBounded) {
    char member[80];
    std::memset(member, 'n', sizeof member);  // 80 characters, no NUL, no colon
    DatumChangeTarget t;
    split_dtm_ident(member, sizeof member, t);
    EXPECT_EQ(t.module, "unknown");
    EXPECT_EQ(t.name, "unknown");  // 80 is not shorter than 80
    member[0] = 'a';
    member[1] = ':';
    split_dtm_ident(member, sizeof member, t);
    EXPECT_EQ(t.module, "a");
    EXPECT_EQ(t.name, std::string(78, 'n'));
}

// --- datum-change module not on the path ---

TEST(ChangeDatumAbsent, FailsLikeAMissingModuleAndRetries) {
    LUSK_SYS_DTM sys = module_system("chgdatum_a:shift@1,2,3");
    for (int call = 0; call < 2; ++call) {
        Converted c = to_datum(sys);
        EXPECT_EQ(c.rc, -3);
        EXPECT_EQ(c.printed,
                  "now calling ChangeDatumInit(...) ...\n"
                  "DATUMCALC: failed to load ChangeDatumInit() from DLL: DLL not found\n"
                  "datumcalc: \n");
        expect_untouched(c);
    }
    // Loaded by other means, the same record now finds it: the binding was retried.
    ASSERT_NE(dlopen(CHGDATUM_A_FILE, RTLD_NOW), nullptr);
    Converted c = to_datum(sys);
    EXPECT_EQ(c.rc, 0) << c.printed;
    EXPECT_NEAR(c.out.x, kXyz.x + 1.0, 1e-9);
}

// --- module b on the path, reached only by its bare name ---

TEST(ChangeDatumBadNames, NamesThatAreNotBareModuleNamesAreNeverLoaded) {
    for (const char* ident : {"../chgdatum_b:shift@1,2,3", "/tmp/chgdatum_b:shift@1,2,3",
                              ".chgdatum_b:shift@1,2,3", "chgdatum_b/../chgdatum_b:shift@1,2,3"}) {
        LUSK_SYS_DTM sys = module_system(ident);
        Converted c = to_datum(sys);
        EXPECT_EQ(c.rc, -3) << ident;
        expect_untouched(c);
    }
    LUSK_SYS_DTM bare = module_system("chgdatum_b:shift@1,2,3");
    Converted c = to_datum(bare);
    EXPECT_EQ(c.rc, 0) << c.printed;
    EXPECT_NEAR(c.out.x, kXyz.x + 2.0, 1e-9);
}

TEST(BerlinAbsent, EveryCallTriesAgain) {
    const double p[3] = {1, 2, 3};
    DB_koord out = kUntouched;
    EXPECT_EQ(run_berlin_module(p, 384, 1, &out), -3);
    EXPECT_EQ(run_berlin_module(p, 384, 1, &out), -3);
    ASSERT_NE(dlopen(BERLINMOD_FILE, RTLD_NOW), nullptr);
    EXPECT_EQ(run_berlin_module(p, 384, 1, &out), 0);
}

TEST(VeskarAbsent, FailsUntilTheModuleIsThere) {
    DB_koord out;
    EXPECT_EQ(run_veskar_module("NISA", "ETLS", &kXyz, &out), -3);
    ASSERT_NE(dlopen(VESKAR_FILE, RTLD_NOW), nullptr);
    EXPECT_EQ(run_veskar_module("NISA", "ETLS", &kXyz, &out), 0);
    EXPECT_EQ(standin_value<int>("veskar", "standin_veskar_init_calls"), 1);
}

// --- datum-change modules a and b on the path ---

TEST(ChangeDatumServed, FirstBoundModuleServesEveryLaterDatum) {
    LUSK_SYS_DTM a = module_system("chgdatum_a:shift@1,2,3");
    Converted first = to_datum(a);
    ASSERT_EQ(first.rc, 0) << first.printed;
    EXPECT_EQ(first.printed, "now calling ChangeDatumInit(...) ...\n");
    EXPECT_NEAR(first.out.x, kXyz.x + 1.0, 1e-9);
    EXPECT_NEAR(first.out.y, kXyz.y + 2.0, 1e-9);
    EXPECT_NEAR(first.out.z, kXyz.z + 3.0, 1e-9);
    // The library propagates the accuracy itself, through the module's Jacobian.
    EXPECT_NEAR(first.out.sx, kXyz.sx, 1e-15);
    EXPECT_NEAR(first.out.ryz, kXyz.ryz, 1e-15);
    EXPECT_EQ(first.jac[0], 1.0);
    EXPECT_EQ(first.jac[1], 0.0);

    LUSK_SYS_DTM b = module_system("chgdatum_b:shift@10,0,0");
    Converted second = to_datum(b);
    ASSERT_EQ(second.rc, 0);
    EXPECT_EQ(second.printed, "");  // already bound
    EXPECT_NEAR(second.out.x, kXyz.x + 10.0, 1e-9) << "module a adds once, b would add twice";
    EXPECT_EQ(standin_value<int>("chgdatum_a", "standin_init_calls"), 1);
    EXPECT_EQ(platform::find_loaded_module("chgdatum_b"), nullptr);

    DB_koord back;
    ASSERT_EQ(tr_XYZ2ECF(&first.out, &a, &back, nullptr), 0);
    EXPECT_NEAR(back.x, kXyz.x, 1e-9);
    EXPECT_NEAR(back.z, kXyz.z, 1e-9);
}

TEST(ChangeDatumServed, ModuleCodesAreReportedAndReturned) {
    LUSK_SYS_DTM sys = module_system("chgdatum_a:unknown_datum@1,2,3");
    Converted c = to_datum(sys);
    EXPECT_EQ(c.rc, 17);
    EXPECT_NE(c.printed.find("datumcalc: Fehler beim Lesen der dekadischen Ergaenzung "
                             "(Ausgangssystem)\n"),
              std::string::npos)
        << c.printed;
    expect_untouched(c);
}

// --- a module without ChangeDatumInit on the path ---

TEST(ChangeDatumInitMissing, EntryPointNotFound) {
    LUSK_SYS_DTM sys = module_system("berlinmod:shift@1,2,3");
    Converted c = to_datum(sys);
    EXPECT_EQ(c.rc, -4);
    EXPECT_EQ(c.printed,
              "now calling ChangeDatumInit(...) ...\n"
              "DATUMCALC: failed to load ChangeDatumInit() from DLL: function not found in DLL\n"
              "datumcalc: \n");
    expect_untouched(c);
}

// --- a module whose initialisation fails on the path ---

TEST(ChangeDatumInitRefused, RefusedEveryTimeAndCalledAgain) {
    LUSK_SYS_DTM sys = module_system("chgdatum_fail:shift@1,2,3");
    for (int call = 1; call <= 2; ++call) {
        Converted c = to_datum(sys);
        EXPECT_EQ(c.rc, -5);
        EXPECT_EQ(c.printed,
                  "now calling ChangeDatumInit(...) ...\n"
                  "DATUMCALC: failed to initialize ChangeDatum DLL\n"
                  "datumcalc: \n");
        expect_untouched(c);
        EXPECT_EQ(standin_value<int>("chgdatum_fail", "standin_init_calls"), call);
    }
}

// --- environment override: ident "shift@", type 1, module a on the path ---

TEST(DatumOverride, SelectsTheModuleBySubstring) {
    LUSK_SYS_DTM matching = module_system("chgdatum_a:shift@1,2,3", 0);
    Converted c = to_datum(matching);
    ASSERT_EQ(c.rc, 0) << c.printed;
    EXPECT_NEAR(c.out.x, kXyz.x + 1.0, 1e-9);

    LUSK_SYS_DTM other = module_system("chgdatum_a:other", 0);
    EXPECT_EQ(datum_type(other.dtm), 0);
    DB_koord seven;
    tr_ECF7XYZ(&kXyz, &other.dtm, &seven, nullptr);
    c = to_datum(other);
    EXPECT_EQ(std::memcmp(&c.out, &seven, sizeof seven), 0);

    LUSK_SYS_DTM typed = module_system("chgdatum_a:shift@1,2,3", 2);
    EXPECT_EQ(datum_type(typed.dtm), 2) << "a nonzero type wins";
}

// --- environment override incomplete: ident set, type empty ---

TEST(DatumOverrideIncomplete, NoOverrideAndLaterChangesHaveNoEffect) {
    LUSK_SYS_DTM sys = module_system("chgdatum_a:shift@1,2,3", 0);
    EXPECT_EQ(datum_type(sys.dtm), 0);
    setenv("KV_DATUMCALC_DATUM_TYPE", "1", 1);
    setenv("KV_DATUMCALC_DATUM_IDENT", "shift", 1);
    EXPECT_EQ(datum_type(sys.dtm), 0);
}

// --- Berlin module on the path ---

TEST(BerlinPresent, CallsTheModule) {
    const double xyz[3] = {3874938.8, 717562.2, 5026193.1};
    DB_koord hrh, back;
    ASSERT_EQ(run_berlin_module(xyz, 384, 1, &hrh), 0);
    EXPECT_NEAR(hrh.x, 0.5 * xyz[0] + 0.1 * xyz[1] + 1000.0, 1e-6);
    const double p[3] = {hrh.x, hrh.y, hrh.z};
    ASSERT_EQ(run_berlin_module(p, 1, 384, &back), 0);
    EXPECT_NEAR(back.x, xyz[0], 1e-6);
    EXPECT_NEAR(back.z, xyz[2], 1e-6);
    EXPECT_EQ(run_berlin_module(xyz, 384, 7, &back), 9);
    EXPECT_EQ(standin_value<int>("berlinmod", "standin_berlin_calls"), 3);
}

// --- veskar on the path ---

TEST(VeskarPresent, InitialisedOnceAndCalledWithFixedArguments) {
    struct Case {
        const char* land;
        const char* mode;
        int rc;
    };
    const Case cases[] = {
        {"NISA", "ETLS", 0}, {"HUND", "ETLS", 100}, {"OUTS", "ETLS", 101},
        {"XXXX", "ETLS", 6}, {"NISA", nullptr, 7},
    };
    for (const auto& c : cases) {
        DB_koord out;
        EXPECT_EQ(run_veskar_module(c.land, c.mode, &kXyz, &out), c.rc) << c.land;
    }
    EXPECT_EQ(standin_value<int>("veskar", "standin_veskar_init_calls"), 1);
    EXPECT_EQ(standin_value<int>("veskar", "standin_veskar_last_type"), 1);
    EXPECT_EQ(standin_value<int>("veskar", "standin_veskar_last_ignored"), 0);
    EXPECT_EQ(standin_value<double>("veskar", "standin_veskar_last_height"), 0.0);

    DB_koord en, back;
    ASSERT_EQ(run_veskar_module("NISA", "ETLS", &kXyz, &en), 0);
    EXPECT_NEAR(en.x, 0.3 * kXyz.x + 0.05 * kXyz.y + 500000.0, 1e-6);
    ASSERT_EQ(run_veskar_module("NISA", "LSET", &en, &back), 0);
    EXPECT_NEAR(back.x, kXyz.x, 1e-6);
    EXPECT_NEAR(back.y, kXyz.y, 1e-6);
}

// --- veskar on the path, its initialisation failing ---

TEST(VeskarFailedInit, ShowsAsNotInitialised) {
    DB_koord out;
    EXPECT_EQ(run_veskar_module("NISA", "ETLS", &kXyz, &out), 4);
    EXPECT_EQ(run_veskar_module("NISA", "ETLS", &kXyz, &out), 4);
    EXPECT_EQ(standin_value<int>("veskar", "standin_veskar_init_calls"), 1);
}

}  // namespace
