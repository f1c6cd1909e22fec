#include "platform/dynamic_library.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>

namespace {

// True while the patch library stand-in is mapped into the process (the
// probe itself keeps nothing mapped).
bool IsMapped() {
    void* h = dlopen("patch_T001.so", RTLD_NOW | RTLD_NOLOAD);
    if (h) dlclose(h);
    return h != nullptr;
}

TEST(DynamicLibraryName, GetsSoOnlyWithoutAnExtension) {
    EXPECT_EQ(platform::shared_library_file_name("patch_T001"), "patch_T001.so");
    EXPECT_EQ(platform::shared_library_file_name("patch_T001.so"), "patch_T001.so");
    EXPECT_EQ(platform::shared_library_file_name("libx.so.1"), "libx.so.1");
}

// Needs LD_LIBRARY_PATH to point at the patch library stand-ins.
TEST(DynamicLibraryOnPath, LoadsResolvesAndUnloadsWhenDeleted) {
    ASSERT_FALSE(IsMapped());
    for (const char* name : {"patch_T001", "patch_T001.so"}) {
        SCOPED_TRACE(name);
        auto library = std::make_unique<platform::DynamicLibrary>();
        ASSERT_TRUE(library->Load(name));
        EXPECT_TRUE(IsMapped());
        EXPECT_NE(library->GetSymbol("patch_T001GetXPatch"), nullptr);
        EXPECT_EQ(library->GetSymbol("patch_T002GetXPatch"), nullptr);
        library.reset();
        EXPECT_FALSE(IsMapped());
    }
}

TEST(DynamicLibraryOnPath, AFailedLoadLeavesNothingLoaded) {
    platform::DynamicLibrary library;
    ASSERT_TRUE(library.Load("patch_T001"));
    EXPECT_FALSE(library.Load("no_such_patch_library"));
    EXPECT_FALSE(IsMapped());
    EXPECT_EQ(library.GetSymbol("patch_T001GetXPatch"), nullptr);
}

// Without LD_LIBRARY_PATH: the library lies in the working directory and
// at a known path, and neither may be used.
TEST(DynamicLibraryOffPath, NeverLooksInTheWorkingDirectoryOrAtPaths) {
    const std::string dir = TEST_PATCHLIB_DIR;
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    platform::DynamicLibrary library;
    const std::string names[] = {"patch_T001", "./patch_T001", "./patch_T001.so",
                                 dir + "/patch_T001.so"};
    for (const std::string& name : names) EXPECT_FALSE(library.Load(name)) << name;
    EXPECT_FALSE(IsMapped());
    EXPECT_EQ(chdir(previous), 0);
}

}  // namespace
