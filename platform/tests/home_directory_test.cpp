/*
 * Checks that home_directory returns HOME when it has a value and otherwise the directory in the
 * password entry of the real user id.
 */
#include "platform/home_directory.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace {

// Changes HOME, so it runs in a process of its own.
TEST(HomeDirectory, IsHomeWhenSetElseTheAccountEntry) {
    ASSERT_EQ(setenv("HOME", "/srv/somebody", 1), 0);
    EXPECT_EQ(platform::home_directory(), "/srv/somebody");

    const passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    // An empty HOME has to count as a missing one.
    for (bool unset : {false, true}) {
        SCOPED_TRACE(unset ? "unset" : "empty");
        ASSERT_EQ(unset ? unsetenv("HOME") : setenv("HOME", "", 1), 0);
        EXPECT_EQ(platform::home_directory(), account->pw_dir);
    }
}

}  // namespace
