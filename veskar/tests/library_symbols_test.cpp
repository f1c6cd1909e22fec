// The deliverable carries the height library's code without exporting it:
// a process that loads both finds the height library's entry points only in
// the height library.
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

TEST(VeskarLibrary, HeightLibraryCodeIsNotExported) {
    void* veskar = dlopen(VESKAR_NI_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(veskar, nullptr) << dlerror();
    void* kvdgm = dlopen(KVDGM_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(kvdgm, nullptr) << dlerror();
    for (const char* name : {"kvdgm_GetDGM", "kvdgm_DGM_Height", "kvdgm_ReleaseDGM",
                             "kvdgm_GetGeoid", "kvdgm_Geoid_Height", "kvdgm_ReleaseGeoid"}) {
        EXPECT_EQ(dlsym(veskar, name), nullptr) << name;
        EXPECT_NE(dlsym(kvdgm, name), nullptr) << name;
    }
    EXPECT_EQ(dlsym(veskar, "Java_tarvo_ravond_kvdgm_kvdgm_1javaJNI_kvdgm_1GetDGM"), nullptr);
    dlclose(kvdgm);
    dlclose(veskar);
}

}  // namespace
