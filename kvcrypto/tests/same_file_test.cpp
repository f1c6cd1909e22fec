/*
 * Checks that two paths count as the same by the file they lead to and not by their spelling,
 * using links, a copy and a missing name.
 */
#include "same_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "fixtures.h"

namespace {

class SameFile : public kvtest::FileFixture {};

TEST_F(SameFile, FollowsEveryNameOfOneFileAndOnlyExistingFiles) {
    const std::string hard_link = path("hard.txt");
    const std::string sym_link = path("sym.txt");
    ASSERT_EQ(link(abc.c_str(), hard_link.c_str()), 0);
    ASSERT_EQ(symlink(abc.c_str(), sym_link.c_str()), 0);
    // Lets a path leave the directory through .. and enter it again, another spelling of the same
    // file.
    const std::string dir_name = std::filesystem::path(abc).parent_path().filename().string();
    const std::string copy = path("copy.txt");
    kvtest::write_file(copy, "abc");
    // The last row pairs equal strings and still expects false, so comparing the text of the paths
    // is no valid shortcut.
    const struct {
        std::string a, b;
        bool same;
    } cases[] = {
        {abc, abc, true},
        {abc, path("./abc.txt"), true},
        {abc, path("../" + dir_name + "/abc.txt"), true},
        {abc, hard_link, true},
        {sym_link, abc, true},
        {abc, copy, false},
        {abc, message, false},
        {abc, missing, false},
        {missing, missing, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvcrypto::same_existing_file(c.a.c_str(), c.b.c_str()), c.same)
            << c.a << " " << c.b;
}

}  // namespace
