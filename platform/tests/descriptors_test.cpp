/*
 * Checks stdin_is_terminal with /dev/null and then a pseudo-terminal put on descriptor 0 for one
 * scope each, and descriptor_path with a fresh temporary file and two unusable descriptors.
 */
#include "platform/descriptors.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>

namespace {

// Puts fd in place of standard input while it lives, so the test does not
// depend on how it was started.
class StdinFrom {
  public:
    // The initializer runs before the body, so the old standard input is duplicated before dup2
    // closes it.
    explicit StdinFrom(int fd) : m_saved(dup(STDIN_FILENO)) { dup2(fd, STDIN_FILENO); }
    ~StdinFrom() {
        dup2(m_saved, STDIN_FILENO);
        close(m_saved);
    }
    // A copy would restore and close the same saved descriptor a second time.
    StdinFrom(const StdinFrom&) = delete;
    StdinFrom& operator=(const StdinFrom&) = delete;

  private:
    int m_saved;
};

TEST(StdinTerminal, FalseForDevNullTrueForAPseudoTerminal) {
    const int null = open("/dev/null", O_RDONLY);
    ASSERT_GE(null, 0);
    {
        StdinFrom in(null);
        EXPECT_FALSE(platform::stdin_is_terminal());
    }
    close(null);

    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0);
    {
        StdinFrom in(slave);
        EXPECT_TRUE(platform::stdin_is_terminal());
    }
    close(slave);
    close(master);
}

TEST(DescriptorPath, NamesTheOpenFileAndNothingForABadDescriptor) {
    std::string pattern = (std::filesystem::temp_directory_path() / "descriptor_XXXXXX").string();
    // mkstemp writes the chosen name over the X's, so pattern names the real file from here on.
    const int fd = mkstemp(pattern.data());
    ASSERT_GE(fd, 0);
    // The expected path is canonical because the temporary directory may itself be a symbolic
    // link.
    EXPECT_EQ(platform::descriptor_path(fd), std::filesystem::canonical(pattern).string());
    close(fd);
    std::filesystem::remove(pattern);
    EXPECT_EQ(platform::descriptor_path(-1), "");
    EXPECT_EQ(platform::descriptor_path(INT_MAX), "");
}

}  // namespace
