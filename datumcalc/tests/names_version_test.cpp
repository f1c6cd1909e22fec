#include <dlfcn.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "datumcalc.h"
#include "golden_text.h"

namespace {

TEST(Names, TablesOfTheRecordEnumerations) {
    struct Case {
        const char* (*name)(int);
        int value;
        const char* text;
    };
    const Case cases[] = {
        {_str_DB_dtmtype_name, 0, "7 Parameter Helmert Transformation"},
        {_str_DB_dtmtype_name, 1, "ChgDatum/DLL"},
        {_str_DB_dtmtype_name, 2, "unknown"},
        {_str_DB_dtmtype_name, -1, "unknown"},
        {_str_DB_loctype_name, 0, "7 Parameter Transformation"},
        {_str_DB_loctype_name, 1, "unknown"},
        {_str_DB_loctype_name, -128, "unknown"},
        {_str_DB_loc_dimensions, 0, "none"},
        {_str_DB_loc_dimensions, 1, "1D"},
        {_str_DB_loc_dimensions, 2, "2D"},
        {_str_DB_loc_dimensions, 3, "3D"},
        {_str_DB_loc_dimensions, 4, "2D1D"},
        {_str_DB_loc_dimensions, 5, "unknown"},
        {_str_DB_loc_dimensions, -1, "unknown"},
        {_str_DB_pjc_id_name, 1, "Gauss-Krueger"},
        {_str_DB_pjc_id_name, 2, "UTM"},
        {_str_DB_pjc_id_name, 3, "Soldner"},
        {_str_DB_pjc_id_name, 4, "Lambert"},
        {_str_DB_pjc_id_name, 5, "Transversal Mercator"},
        {_str_DB_pjc_id_name, 6, "Berliner Modell/DLL"},
        {_str_DB_pjc_id_name, 7, "VESKAR/DLL"},
        {_str_DB_pjc_id_name, 8, "Oblique Mercator"},
        {_str_DB_pjc_id_name, 9, "Hotine Oblique Mercator"},
        {_str_DB_pjc_id_name, 10, "10"},
        {_str_DB_pjc_id_name, 12, "12"},
        {_str_DB_pjc_id_name, 0, "0"},
        {_str_DB_pjc_id_name, -2147483647 - 1, "-2147483648"},
    };
    for (const Case& c : cases) EXPECT_STREQ(c.name(c.value), c.text) << c.value;
}

void* library() {
    static void* handle = dlopen(DATUMCALC_FILE, RTLD_NOW | RTLD_LOCAL);
    return handle;
}

TEST(Version, TextAndIdentificationString) {
    EXPECT_STREQ(_datumcalc_get_version(), "1.22  May 13 2025 13:53:04");
    ASSERT_NE(library(), nullptr) << dlerror();
    using Version = const char* (*)();
    auto version = reinterpret_cast<Version>(dlsym(library(), "_datumcalc_get_version"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(reinterpret_cast<void*>(version), dlsym(library(), "datumcalc_get_version_"));
    EXPECT_STREQ(version(), "1.22  May 13 2025 13:53:04");
    // The deliverable carries the identification string, notice included.
    const std::string image = golden_text::read_file(DATUMCALC_FILE);
    const std::string ident = "@(#) datumcalc 1.22  May 13 2025 13:53:04 ";
    const size_t at = image.find(ident);
    ASSERT_NE(at, std::string::npos);
    EXPECT_GT(image.find('\0', at), at + ident.size());
}

TEST(Exports, TextAndEstimationEntries) {
    ASSERT_NE(library(), nullptr) << dlerror();
    for (const char* name : {"_str_DB_dtmtype_name", "_str_DB_loc_dimensions",
                             "_str_DB_loctype_name", "_str_DB_pjc_id_name",
                             "_fprint_DB_sys_name",  "_fprint_DB_dtm",
                             "_fprint_DB_ell",       "_fprint_DB_pjc",
                             "_fprint_DB_loc",       "_fprint_DB_sys",
                             "_fprint_DB_ell_pa",    "_fprint_DB_dtm_tr",
                             "_fprint_DB_loc_tr",    "_fprint_lusk_sys_dtm",
                             "_export_DB_dtm",       "_export_DB_ell",
                             "_export_DB_pjc",       "_export_DB_loc",
                             "_export_DB_sys",       "comp7p",
                             "_cdecl_comp7p",        "comp7px",
                             "_cdecl_comp7px"})
        EXPECT_NE(dlsym(library(), name), nullptr) << name;
    EXPECT_EQ(dlsym(library(), "comp7p"), dlsym(library(), "_cdecl_comp7p"));
    for (const char* internal : {"dbnorpal", "kIdentification"})
        EXPECT_EQ(dlsym(library(), internal), nullptr) << internal;
}

}  // namespace
