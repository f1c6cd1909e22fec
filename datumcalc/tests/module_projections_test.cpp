// Projections through modules (ids 6 and 7). Module bindings last for the
// life of a process, so each suite runs in a CTest entry of its own with the
// loader path set to the stand-ins of its situation.
#include "module_projections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "affine_map.h"
#include "platform/module.h"
#include "projection_test_support.h"

using namespace projection_testing;
using testing_systems::set_text;

namespace {

// The stand-ins' maps of earth-fixed coordinates.
constexpr standin::AffineMap kBerlinMap{{{0.5, 0.1, 0.0}, {-0.2, 0.4, 0.0}, {0.0, 0.1, 1.0}},
                                        {1000.0, 2000.0, -50.0}};
constexpr standin::AffineMap kVeskarMap{{{0.3, 0.05, 0.0}, {-0.04, 0.2, 0.01}, {0.0, 0.0, 1.0}},
                                        {500000.0, 5000000.0, 10.0}};

const DB_koord kPoint =
    testing_systems::with_sigmas(geographic(52.5, 13.4, 48.0), 0.01, 0.02, 0.03, 0.2, -0.1, 0.3);

LUSK_SYS_DTM module_system(int id, const char* name) {
    LUSK_SYS_DTM sys = projection_system(testing_systems::kBessel, id);
    sys.dtm = testing_systems::make_datum(1, "XYZ");
    set_text(sys.pjc.name, name);
    fill_LUSK_SYS_DTM(&sys);
    return sys;
}

// Earth-fixed coordinates of a geographic point of the system.
void earth_fixed(LUSK_SYS_DTM& sys, const DB_koord& in, double xyz[3]) {
    DB_koord p;
    tr_BLh2XYZ(&in, &sys, &p, nullptr);
    tr_XYZ2ECF(&p, &sys, &p, nullptr);
    xyz[0] = p.x;
    xyz[1] = p.y;
    xyz[2] = p.z;
}

// A variable of a stand-in, which a first conversion has loaded.
template <typename T>
T* standin_variable(const char* module, const char* symbol) {
    const bool veskar = std::string(module) == "veskar";
    LUSK_SYS_DTM sys = module_system(veskar ? 7 : 6, veskar ? "ETLS@NISA" : "1");
    DB_koord out;
    (void)tr_BLh2HRh(&kPoint, &sys, &out, nullptr);
    void* p = platform::module_symbol(platform::find_loaded_module(module), symbol);
    static T dummy{};
    EXPECT_NE(p, nullptr) << symbol;
    return p ? static_cast<T*>(p) : &dummy;
}

struct Printed : Converted {
    std::string text;
};

Printed run(int (*fn)(const DB_koord*, LUSK_SYS_DTM*, DB_koord*, double*), LUSK_SYS_DTM& sys,
            const DB_koord& in) {
    Printed p{{0, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {9, 9, 9, 9, 9, 9, 9, 9, 9}}, {}};
    testing::internal::CaptureStdout();
    p.rc = fn(&in, &sys, &p.out, p.jac);
    p.text = testing::internal::GetCapturedStdout();
    return p;
}

void expect_unit_columns(const double j[9]) {
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(std::hypot(j[3 * c], j[3 * c + 1], j[3 * c + 2]), 1.0, 1e-12) << c;
}

void expect_jac_untouched(const double j[9]) {
    for (int k = 0; k < 9; ++k) EXPECT_EQ(j[k], 9.0);
}

TEST(ProjectionModulesPresent, BerlinChainThroughTheModule) {
    LUSK_SYS_DTM sys = module_system(6, "1 Berlin");
    int* calls = standin_variable<int>("berlinmod", "standin_berlin_calls");
    double xyz[3], want[3];
    earth_fixed(sys, kPoint, xyz);
    const int before = *calls;
    const Printed p = run(tr_BLh2HRh, sys, kPoint);
    ASSERT_EQ(p.rc, 0) << p.text;
    EXPECT_EQ(*calls - before, 4);  // the point and three for the Jacobian
    kBerlinMap.forward(xyz, want);
    EXPECT_NEAR(p.out.x, want[0], 1e-6);
    EXPECT_NEAR(p.out.y, want[1], 1e-6);
    EXPECT_NEAR(p.out.z, want[2], 1e-6);
    expect_unit_columns(p.jac);
    EXPECT_GT(+p.out.sx, 0.0);
    const Printed q = run(tr_HRh2BLh, sys, p.out);
    ASSERT_EQ(q.rc, 0) << q.text;
    EXPECT_LT(geographic_distance(q.out, kPoint), 1e-6);
    EXPECT_NEAR(q.out.z, kPoint.z, 1e-6);
    expect_unit_columns(q.jac);
}

TEST(ProjectionModulesPresent, BerlinRefusals) {
    int* calls = standin_variable<int>("berlinmod", "standin_berlin_calls");
    const int before = *calls;
    LUSK_SYS_DTM bad = module_system(6, "abc");
    Printed p = run(tr_BLh2HRh, bad, kPoint);
    EXPECT_EQ(p.rc, 65291);
    EXPECT_EQ(p.text, "Datumcalc: Zielsystem \"abc\" im Berliner Modell nicht moeglich\n");
    expect_jac_untouched(p.jac);
    p = run(tr_HRh2BLh, bad, kPoint);
    EXPECT_EQ(p.rc, 65291);
    EXPECT_EQ(p.text, "Datumcalc: Quellsystem \"abc\" im Berliner Modell nicht moeglich\n");
    EXPECT_EQ(*calls, before);
    // A name that fills its member without a terminator is read within it.
    LUSK_SYS_DTM full = module_system(6, std::string(80, '0').c_str());
    p = run(tr_BLh2HRh, full, kPoint);
    EXPECT_EQ(p.rc, 65291);
    EXPECT_EQ(p.text, "Datumcalc: Zielsystem \"" + std::string(80, '0') +
                          "\" im Berliner Modell nicht moeglich\n");
    // A status the module does not know: its own code, and what the chain left.
    LUSK_SYS_DTM other = module_system(6, "2");
    p = run(tr_BLh2HRh, other, kPoint);
    EXPECT_EQ(p.rc, 9);
    EXPECT_EQ(p.text, "");
    EXPECT_EQ(+p.out.x, 0.0);
    expect_jac_untouched(p.jac);
    EXPECT_EQ(*calls, before + 1);
}

TEST(ProjectionModulesPresent, VeskarChainThroughTheModule) {
    LUSK_SYS_DTM sys = module_system(7, "ETLS@NISA");
    double xyz[3], want[3];
    earth_fixed(sys, kPoint, xyz);
    kVeskarMap.forward(xyz, want);
    const Printed p = run(tr_BLh2HRh, sys, kPoint);
    ASSERT_EQ(p.rc, 0) << p.text;
    // The module delivers the easting first.
    EXPECT_NEAR(p.out.x, want[1], 1e-6);
    EXPECT_NEAR(p.out.y, want[0], 1e-6);
    EXPECT_NEAR(p.out.z, want[2], 1e-6);
    expect_unit_columns(p.jac);
    EXPECT_EQ(*standin_variable<int>("veskar", "standin_veskar_last_type"), 1);
    EXPECT_EQ(*standin_variable<int>("veskar", "standin_veskar_last_ignored"), 0);
    EXPECT_EQ(*standin_variable<double>("veskar", "standin_veskar_last_height"), 0.0);
    // The inverse mode "LSET" runs the module's inverse map.
    const Printed q = run(tr_HRh2BLh, sys, p.out);
    ASSERT_EQ(q.rc, 0) << q.text;
    EXPECT_LT(geographic_distance(q.out, kPoint), 1e-6);
    // 100 is success too.
    LUSK_SYS_DTM hund = module_system(7, "ETLS@HUND");
    EXPECT_EQ(run(tr_BLh2HRh, hund, kPoint).rc, 0);
    EXPECT_EQ(run(tr_HRh2BLh, hund, p.out).rc, 0);
    EXPECT_EQ(*standin_variable<int>("veskar", "standin_veskar_init_calls"), 1);
}

TEST(ProjectionModulesPresent, VeskarFailures) {
    struct Case {
        const char* name;
        int rc;
        const char* text;
    };
    const Case cases[] = {
        {"ETLS@OUTS", 65024, "datumcalc: VESKAR: input coordinates out of range (err=101)\n"},
        {"ETLS@BAYE", 65030, "datumcalc: VESKAR: error in name specifier (err=6)\n"},
        {"XXLS@NISA", 65031, "datumcalc: VESKAR: error in transformation specifier (err=7)\n"},
    };
    for (const Case& c : cases) {
        LUSK_SYS_DTM sys = module_system(7, c.name);
        for (auto fn : {tr_BLh2HRh, tr_HRh2BLh}) {
            const Printed p = run(fn, sys, kPoint);
            EXPECT_EQ(p.rc, c.rc) << c.name;
            EXPECT_EQ(p.text, c.text) << c.name;
            EXPECT_EQ(+p.out.x, 0.0) << c.name;  // the module cleared it
            expect_jac_untouched(p.jac);
        }
    }
}

TEST(ProjectionModulesPresent, VeskarBadNamesDoNotReachTheModule) {
    int* last_type = standin_variable<int>("veskar", "standin_veskar_last_type");
    for (const char* name : {"ETLS", "ETLS@", "ETLSX@NISA", "@ETLSNISA", ""}) {
        LUSK_SYS_DTM sys = module_system(7, name);
        *last_type = -1;
        for (auto fn : {tr_BLh2HRh, tr_HRh2BLh}) {
            const Printed p = run(fn, sys, kPoint);
            EXPECT_EQ(p.rc, 65248) << name;
            EXPECT_EQ(p.text, std::string("datumcalc: unknown projection: ") + name +
                                  "\ndatumcalc: VESKAR: format error in projection string (not "
                                  "ETxx@land)\n");
            expect_jac_untouched(p.jac);
        }
        EXPECT_EQ(*last_type, -1) << name;
    }
}

TEST(ProjectionModulesAbsent, EveryCallTriesAgain) {
    LUSK_SYS_DTM berlin = module_system(6, "1");
    LUSK_SYS_DTM veskar = module_system(7, "ETLS@NISA");
    for (int pass = 0; pass < 2; ++pass) {
        Printed p = run(tr_BLh2HRh, berlin, kPoint);
        EXPECT_EQ(p.rc, 65292);
        EXPECT_EQ(p.text, "datumcalc: Berlinmod.dll could not be loaded\n");
        expect_jac_untouched(p.jac);
        p = run(tr_HRh2BLh, berlin, kPoint);
        EXPECT_EQ(p.rc, 65292);
        p = run(tr_BLh2HRh, veskar, kPoint);
        EXPECT_EQ(p.rc, 65036);
        EXPECT_EQ(p.text, "datumcalc: VESKAR could not be loaded (err=-3)\n");
        p = run(tr_HRh2BLh, veskar, kPoint);
        EXPECT_EQ(p.rc, 65036);
    }
}

// Modules of the right names without the entry points.
TEST(ProjectionModulesWithoutFunctions, FunctionNotFound) {
    LUSK_SYS_DTM berlin = module_system(6, "1");
    LUSK_SYS_DTM veskar = module_system(7, "ETLS@NISA");
    Printed p = run(tr_BLh2HRh, berlin, kPoint);
    EXPECT_EQ(p.rc, 65293);
    EXPECT_EQ(p.text, "datumcalc: Function in Berlinmod.dll could not be loaded\n");
    p = run(tr_BLh2HRh, veskar, kPoint);
    EXPECT_EQ(p.rc, 65037);
    EXPECT_EQ(p.text, "datumcalc: VESKAR: function not available in DLL (err=-4)\n");
}

TEST(ProjectionVeskarFailedInit, NotInitialised) {
    LUSK_SYS_DTM sys = module_system(7, "ETLS@NISA");
    const Printed p = run(tr_BLh2HRh, sys, kPoint);
    EXPECT_EQ(p.rc, 65028);
    EXPECT_EQ(p.text, "datumcalc: VESKAR is not yet initialized (err=4)\n");
}

TEST(VeskarResultTable, EveryRow) {
    const struct {
        int result, code;
    } rows[] = {{0, 0},     {100, 0},     {-3, 65036},   {-4, 65037}, {4, 65028},   {6, 65030},
                {7, 65031}, {101, 65024}, {5000, 65024}, {1, 65262},  {-99, 65262}, {99, 65262}};
    for (const auto& r : rows) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(datumcalc::veskar_result_code(r.result), r.code) << r.result;
        const std::string text = testing::internal::GetCapturedStdout();
        if (r.code == 0)
            EXPECT_EQ(text, "");
        else
            EXPECT_EQ(text, std::string("datumcalc: ") + datumcalc_strerror(r.code) +
                                " (err=" + std::to_string(r.result) + ")\n");
    }
}

}  // namespace
