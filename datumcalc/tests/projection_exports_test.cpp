// The deliverable exports the projection entries under their plain and
// _cdecl_ names, and the packing entries under their own names only.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "datumcalc.h"

namespace {

// Loads the built library at run time and looks its entries up by name, so the tests see what it
// exports and not what the header declares. The handle is opened once, on first use, and shared by
// both tests. A failed load leaves it null, so each test asserts on it before its first lookup.
void* library() {
    static void* handle = dlopen(DATUMCALC_FILE, RTLD_NOW | RTLD_LOCAL);
    return handle;
}

using Conversion = int (*)(const DB_koord*, LUSK_SYS_DTM*, DB_koord*, double*);

TEST(ProjectionExports, Names) {
    ASSERT_NE(library(), nullptr) << dlerror();
    for (const char* name :
         {"tr_BLh2HRh", "tr_HRh2BLh", "tr_BLh2RHh", "tr_RHh2BLh", "tr_HRh2xyh", "tr_xyh2HRh"}) {
        EXPECT_NE(dlsym(library(), name), nullptr) << name;
        const std::string cdecl = std::string("_cdecl_") + name;
        EXPECT_NE(dlsym(library(), cdecl.c_str()), nullptr) << cdecl;
    }
    for (const char* name :
         {"cdecl_dEdLon", "cdecl_dNdLat", "_cdecl_lamb_d2l", "_cdecl_lamb_l2d",
          "_cdecl_convert_om_parameters_d2l", "_cdecl_convert_om_parameters_l2d",
          "_fill_dtmsys_prj_with_om_parameters", "_get_om_parameters_from_dtmsys_prj"})
        EXPECT_NE(dlsym(library(), name), nullptr) << name;
    // These must stay hidden: a null result from dlsym is the pass here.
    for (const char* name : {"dEdLon", "lamb_d2l", "convert_om_parameters_d2l", "lamb_init",
                             "om_init", "veskar_result_code"})
        EXPECT_EQ(dlsym(library(), name), nullptr) << name;
}

TEST(ProjectionExports, ForwardersGiveThePlainResults) {
    ASSERT_NE(library(), nullptr);
    LUSK_SYS_DTM sys;
    std::memset(&sys, 0, sizeof sys);
    sys.ell.a = 6377397.155;
    sys.ell.finv = 299.1528128;
    sys.pjc.pjc_id = 4;
    sys.pjc.force_strip = 1;
    sys.pjc.lat0 = 51.0;
    sys.pjc.lon0 = 10.0;
    // Runs before the conversions because they take the completed record; sys was zeroed first, so
    // members not set above are zero.
    reinterpret_cast<int (*)(LUSK_SYS_DTM*)>(dlsym(library(), "_cdecl_fill_LUSK_SYS_DTM"))(&sys);
    const DB_koord blh{0.9, 0.2, 50.0, 0.01, 0.02, 0.03, 0.1, 0.2, 0.3};
    for (const char* name :
         {"tr_BLh2HRh", "tr_HRh2BLh", "tr_BLh2RHh", "tr_RHh2BLh", "tr_HRh2xyh", "tr_xyh2HRh"}) {
        auto plain = reinterpret_cast<Conversion>(dlsym(library(), name));
        auto cdecl =
            reinterpret_cast<Conversion>(dlsym(library(), (std::string("_cdecl_") + name).c_str()));
        ASSERT_NE(plain, nullptr);
        ASSERT_NE(cdecl, nullptr);
        // Geographic input for the forward forms, projected for the others.
        const bool from_geographic = std::strncmp(name, "tr_BLh", 6) == 0;
        const DB_koord in =
            from_geographic ? blh : DB_koord{5.6e6, 4.2e5, 50.0, 0.01, 0.02, 0.03, 0.1, 0.2, 0.3};
        // Both points start zeroed, so a member that neither call writes still compares equal. The
        // Jacobians start uninitialised, so their comparison relies on both calls writing all nine
        // values.
        DB_koord a{}, b{};
        double ja[9], jb[9];
        EXPECT_EQ(plain(&in, &sys, &a, ja), 0) << name;
        EXPECT_EQ(cdecl(&in, &sys, &b, jb), 0) << name;
        // Compares bytes, not values within a tolerance: the two names must give bit-identical
        // results.
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << name;
        EXPECT_EQ(std::memcmp(ja, jb, sizeof ja), 0) << name;
    }
}

}  // namespace
