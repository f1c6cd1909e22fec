/*
 * Checks how the install root is found from a program or library file and how it is published in
 * the environment. ProgramRoot works out the expected root separately through /proc/self/exe. The
 * parameterised test prepares an earlier TARVO_GLOBAL_DIR, calls one of the two publishing
 * functions, and compares the result, the text on stderr and three variables.
 */
#include "platform/install_root.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The marker lets a comparison tell an unset variable from an empty one.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "<unset>";
}

std::string ProgramRoot() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().string();
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// For a program /opt/x/bin/prog, passing true gives /opt/x and passing false gives /opt/x/bin.
TEST(InstallRoot, IsTheParentOfTheProgramDirectory) {
    std::string root;
    EXPECT_EQ(platform::FindInstallRoot(root, true), 0);
    EXPECT_EQ(root, ProgramRoot());
    EXPECT_EQ(platform::FindInstallRoot(root, false), 0);
    EXPECT_EQ(root, std::filesystem::canonical("/proc/self/exe").parent_path().string());
    // An address of this program's own code names the same file.
    platform::FindInstallRoot(root, true, reinterpret_cast<const void*>(&ProgramRoot));
    EXPECT_EQ(root, ProgramRoot());
}

TEST(InstallRoot, ModuleOfALibraryIsItsOwnFile) {
    // A function of the C library lies in a file of its own, not the program.
    std::string root;
    platform::FindInstallRoot(root, false, reinterpret_cast<const void*>(&std::getenv));
    EXPECT_NE(root, std::filesystem::canonical("/proc/self/exe").parent_path().string());
    EXPECT_FALSE(root.empty());
}

struct EnvCase {
    const char* name;
    int previous;  // 0 unset, 1 empty, 2 same root upper-cased, 3 other directory
    // True calls PublishInstallRoot, which finds the root itself; false calls
    // SetInstallRootEnvironment with the root and false.
    bool force;
    int result;
    bool warning;
    bool changed;
};

class InstallRootEnvironment : public testing::TestWithParam<EnvCase> {};

TEST_P(InstallRootEnvironment, SetsOrKeepsTheVariables) {
    const EnvCase& c = GetParam();
    const std::string root = ProgramRoot();
    unsetenv("TARVO_GLOBAL_DIR");
    if (c.previous == 1) setenv("TARVO_GLOBAL_DIR", "", 1);
    if (c.previous == 2) setenv("TARVO_GLOBAL_DIR", Upper(root).c_str(), 1);
    if (c.previous == 3) setenv("TARVO_GLOBAL_DIR", "/elsewhere/tarvo", 1);
    setenv("TARVO_USER_DIR", "/user/before", 1);
    setenv("GEOID_PATH", "/geoids", 1);

    // The capture encloses just the call, since stderr must equal the warning exactly, or be
    // empty.
    testing::internal::CaptureStderr();
    const int result =
        c.force ? platform::PublishInstallRoot() : platform::SetInstallRootEnvironment(root, false);
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(result, c.result);
    EXPECT_EQ(err, c.warning ? platform::kInstallRootWarning : "");
    if (c.changed) {
        EXPECT_EQ(Env("TARVO_GLOBAL_DIR"), root);
        EXPECT_EQ(Env("TARVO_USER_DIR"), root);
        EXPECT_EQ(Env("GEOID_PATH"), "<unset>");
    } else {
        // These values fit only previous == 3, so a case with changed false must use that setup.
        EXPECT_EQ(Env("TARVO_GLOBAL_DIR"), "/elsewhere/tarvo");
        EXPECT_EQ(Env("TARVO_USER_DIR"), "/user/before");
        EXPECT_EQ(Env("GEOID_PATH"), "/geoids");
    }
    unsetenv("TARVO_GLOBAL_DIR");
    unsetenv("TARVO_USER_DIR");
    unsetenv("GEOID_PATH");
}

// Only another directory brings result 1 and the warning. A root that differs in case alone counts
// as the same, yet is still rewritten in its exact spelling.
INSTANTIATE_TEST_SUITE_P(
    Cases, InstallRootEnvironment,
    testing::Values(EnvCase{"unset", 0, true, 0, false, true},
                    EnvCase{"empty", 1, true, 0, false, true},
                    EnvCase{"sameRootOtherCase", 2, true, 0, false, true},
                    EnvCase{"otherDirectory", 3, true, 1, true, true},
                    EnvCase{"otherDirectoryWithoutForce", 3, false, 0, false, false}),
    [](const testing::TestParamInfo<EnvCase>& info) { return std::string(info.param.name); });
