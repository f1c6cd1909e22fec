/*
 * Checks the rule for bare names, the file name built from a module name, the directory lookup,
 * and loading with and without a library search path. The two path tests expect opposite outcomes
 * for berlinmod, so each needs its own environment.
 */
#include "platform/module.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(ModuleName, OnlyBareNamesAreAccepted) {
    struct Case {
        const char* name;
        bool bare;
    };
    const Case cases[] = {
        {"berlinmod", true}, {"chgdatum_a", true}, {"veskar-2.1", true}, {"A9", true},
        {"", false},         {".hidden", false},   {"../evil", false},   {"dir/mod", false},
        {"c:\\mod", false},  {"mod name", false},  {"mod:x", false},     {"/abs", false},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::is_bare_module_name(c.name), c.bare) << c.name;
}

TEST(ModuleName, MapsToSharedObjectFile) {
    EXPECT_EQ(platform::module_file_name("berlinmod"), "libberlinmod.so");
    EXPECT_EQ(platform::module_file_name("veskar"), "libveskar_ni.so");
}

TEST(ModuleDirectory, IsTheDirectoryOfTheProgram) {
    static int marker;
    (void)marker;
    std::string dir =
        platform::directory_of(reinterpret_cast<const void*>(&platform::directory_of));
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.front(), '/');
    // "/tests" has 6 characters, so the directory must end in it: in "/build/tests", 12 long, it
    // is found at 6.
    EXPECT_EQ(dir.find("/tests"), dir.size() - 6) << dir;
}

TEST(ModuleLoading, PathsAreRefusedEvenWhenTheFileExists) {
    std::string path = std::string(TEST_MODULE_DIR) + "/berlinmod";
    // The slash makes the name not bare, so both functions return before they reach dlopen.
    EXPECT_EQ(platform::load_module(path, nullptr), nullptr);
    EXPECT_EQ(platform::find_loaded_module(path), nullptr);
}

// Needs LD_LIBRARY_PATH to point at the berlinmod stand-in.
TEST(ModuleLoadingOnPath, LoadsFindsAndResolves) {
    // Has to come before the load, after which the same lookup succeeds.
    EXPECT_EQ(platform::find_loaded_module("berlinmod"), nullptr);
    platform::ModuleHandle h = platform::load_module("berlinmod", nullptr);
    ASSERT_NE(h, nullptr);
    // dlopen gives the same handle for an object that is already loaded.
    EXPECT_EQ(platform::find_loaded_module("berlinmod"), h);
    EXPECT_NE(platform::module_symbol(h, "berlin_trans"), nullptr);
    EXPECT_EQ(platform::module_symbol(h, "no_such_symbol"), nullptr);
    EXPECT_EQ(platform::module_symbol(nullptr, "berlin_trans"), nullptr);
}

// Without LD_LIBRARY_PATH the stand-in lies outside every searched directory.
TEST(ModuleLoadingOffPath, MissingModuleGivesNull) {
    // The anchor makes load_module try the directory of its own code first, then the loader's
    // search path; both must miss.
    EXPECT_EQ(
        platform::load_module("berlinmod", reinterpret_cast<const void*>(&platform::load_module)),
        nullptr);
    EXPECT_EQ(platform::load_module("no_such_module_anywhere", nullptr), nullptr);
}

}  // namespace
