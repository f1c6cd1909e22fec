// The deliverable carries the height library's code without exporting it:
// a process that loads both finds the height library's entry points only in
// the height library.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "geoid_fixtures.h"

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

// The functions the library exports: the C interface and the Java natives,
// nothing else of its own code.
TEST(VeskarLibrary, ExportsTheCInterfaceAndTheNatives) {
    const std::set<std::string> expected = {"VeskarInit",
                                            "VeskarInit2DTo3D",
                                            "VeskarDestroy",
                                            "GetNPossibleStates",
                                            "GetPossibleStates",
                                            "GetPossibleStatesEx",
                                            "GetPossibleStatesEx2",
                                            "VeskarGiveOverViewStates",
                                            "GetPatchVersion",
                                            "VeskarStructInit",
                                            "VeskarStructEx2",
                                            "VeskarStructEx",
                                            "VeskarStruct",
                                            "VeskarFileEx",
                                            "VeskarFile",
                                            "VeskarInitSystem",
                                            "VeskarStructllh2xyz",
                                            "VeskarStructxyz2llh",
                                            "VeskarStructllh2xyzEx",
                                            "VeskarStructxyz2llhEx",
                                            "VeskarStructllh2RHhEx",
                                            "VeskarStructRHh2llhEx",
                                            "VeskarGetErrorMsg",
                                            "GetDllVersion",
                                            "veskar_get_version_",
                                            "VeskarGetOSTAVDgmVersion",
                                            "VeskarGetOSTAVDgmDLLVersion",
                                            "Java_tarvo_veskar_Veskar_getDllVersion",
                                            "Java_tarvo_veskar_Veskar_veskarGetVersion_1",
                                            "Java_tarvo_veskar_Veskar_veskarInit",
                                            "Java_tarvo_veskar_Veskar_veskarDestroy",
                                            "Java_tarvo_veskar_Veskar_getNPossibleStates",
                                            "Java_tarvo_veskar_Veskar_getPossibleStates",
                                            "Java_tarvo_veskar_Veskar_veskarStructInit",
                                            "Java_tarvo_veskar_Veskar_veskarStructEx2",
                                            "Java_tarvo_veskar_Veskar_veskarFileEx"};
    // Code of the library's own (type T); the weak template and type
    // information symbols of the C++ runtime and Boost are not its code.
    std::istringstream table(
        geoid_test::RunCommand(std::string("nm -D --defined-only ") + VESKAR_NI_PATH));
    std::set<std::string> exported;
    std::string address, type, name;
    while (table >> address >> type >> name)
        if (type == "T") exported.insert(name);
    EXPECT_EQ(exported, expected);
}

}  // namespace
