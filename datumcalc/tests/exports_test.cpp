// The deliverable exports every entry under its plain and its _cdecl_ name.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "datumcalc.h"

namespace {

// The static handle is opened on the first call and shared by the tests; a failed open is kept as
// null, which is why each test asserts it first. RTLD_NOW resolves functions at once, so an
// unresolved one fails here and not in a later call.
void* library() {
    static void* handle = dlopen(DATUMCALC_FILE, RTLD_NOW | RTLD_LOCAL);
    return handle;
}

TEST(Exports, PlainAndCdeclNames) {
    ASSERT_NE(library(), nullptr) << dlerror();
    const char* names[] = {
        "fill_LUSK_SYS_DTM", "tr_BLh2XYZ", "tr_XYZ2BLh", "tr_ECF2XYZ", "tr_XYZ2ECF",
        "tr_ECF7XYZ",        "tr_XYZ7ECF", "tr_h2H",     "tr_posvel",  "datumcalc_strerror",
    };
    for (const char* name : names) {
        EXPECT_NE(dlsym(library(), name), nullptr) << name;
        const std::string cdecl = std::string("_cdecl_") + name;
        EXPECT_NE(dlsym(library(), cdecl.c_str()), nullptr) << cdecl;
    }
    // Single entries under both names.
    EXPECT_EQ(dlsym(library(), "fill_LUSK_SYS_DTM"), dlsym(library(), "_cdecl_fill_LUSK_SYS_DTM"));
    // Equal addresses mean that both names lead to one function, not to a wrapper and its target.
    EXPECT_EQ(dlsym(library(), "tr_posvel"), dlsym(library(), "_cdecl_tr_posvel"));
}

TEST(Exports, JavaNatives) {
    ASSERT_NE(library(), nullptr);
    for (const char* method : {"comp7p", "comp7px", "getErrorMessage", "getShrdDatum", "tr_1BLh2GK",
                               "tr_1GK2BLh", "tr_1BLh2UTM", "tr_1UTM2BLh", "tr_1BLh2XYZ",
                               "tr_1XYZ2BLh", "tr_1ECF7XYZ", "tr_1XYZ7ECF"}) {
        // In JNI names "_1" stands for an underscore in the Java method, so tr_1BLh2GK binds to
        // tr_BLh2GK.
        const std::string name = std::string("Java_tarvo_datumcalc_KVDatumcalc_") + method;
        EXPECT_NE(dlsym(library(), name.c_str()), nullptr) << name;
    }
}

TEST(Exports, InternalsStayHidden) {
    ASSERT_NE(library(), nullptr);
    for (const char* name : {"INELL", "pk_invert", "module_handle", "run_veskar_module"})
        EXPECT_EQ(dlsym(library(), name), nullptr) << name;
}

TEST(Exports, ConversionThroughTheDeliverable) {
    ASSERT_NE(library(), nullptr);
    auto fill =
        reinterpret_cast<int (*)(LUSK_SYS_DTM*)>(dlsym(library(), "_cdecl_fill_LUSK_SYS_DTM"));
    auto blh2xyz = reinterpret_cast<int (*)(const DB_koord*, LUSK_SYS_DTM*, DB_koord*, double*)>(
        dlsym(library(), "_cdecl_tr_BLh2XYZ"));
    ASSERT_NE(fill, nullptr);
    ASSERT_NE(blh2xyz, nullptr);
    LUSK_SYS_DTM sys{};
    sys.ell.a = 6378137.0;
    sys.ell.finv = 298.257222101;
    // The fill derives the ellipsoid constants from a and finv, so it has to run before the
    // conversion.
    EXPECT_EQ(fill(&sys), 0);
    DB_koord in{0, 0, 0, 0, 0, 0, 0, 0, 0}, out;
    EXPECT_EQ(blh2xyz(&in, &sys, &out, nullptr), 0);
    // At latitude, longitude and height 0 the point lies on the X axis at one semi-major axis from
    // the centre.
    EXPECT_DOUBLE_EQ(out.x, 6378137.0);
}

}  // namespace
