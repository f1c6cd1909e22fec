#include <gtest/gtest.h>

#include <latch>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "kvcrypto.h"

namespace {

// First in this program so that the threads make the first call of the
// process (CTest runs every test in a process of its own).
TEST(Version, ConcurrentFirstCallsAllSeeTheFinishedText) {
    std::vector<const char*> seen(8);
    std::vector<std::string> texts(8);
    std::vector<std::thread> threads;
    std::latch start(8);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            seen[i] = kvcrypto_get_version_();
            texts[i] = seen[i];
        });
    for (auto& t : threads) t.join();
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(seen[i], seen[0]);
        EXPECT_EQ(texts[i], texts[0]);
    }
    EXPECT_EQ(texts[0].find('$'), std::string::npos) << texts[0];
}

TEST(Version, StartsWithTheRevisionAndTheBuildStamp) {
    const char* first = kvcrypto_get_version_();
    ASSERT_NE(first, nullptr);
    const std::string text = first;
    EXPECT_EQ(text.find('$'), std::string::npos) << text;
    // The compiler's date and time form, as in "May 13 2025 13:49:31", then a notice.
    EXPECT_TRUE(std::regex_search(
        text,
        std::regex(
            "^Revision: #2 [A-Z][a-z]{2} [ 123][0-9] [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2} \\S")))
        << text;
    EXPECT_EQ(kvcrypto_get_version_(), first);
    EXPECT_EQ(std::string(kvcrypto_get_version_()), text);
}

}  // namespace
