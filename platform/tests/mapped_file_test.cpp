#include "platform/mapped_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace {

TEST(MappedFile, MapsTheBytesOfAFileAndReleasesThem) {
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    const char text[] = "mapped bytes";
    ASSERT_EQ(std::fwrite(text, 1, sizeof text, f), sizeof text);
    std::fflush(f);

    platform::MappedFile map;
    ASSERT_TRUE(map.Map(f, sizeof text));
    std::fclose(f);  // the mapping outlives the stream
    ASSERT_TRUE(map.mapped());
    EXPECT_EQ(map.size(), sizeof text);
    EXPECT_EQ(std::memcmp(map.data(), text, sizeof text), 0);
    map.Unmap();
    EXPECT_FALSE(map.mapped());
    EXPECT_EQ(map.data(), nullptr);
    EXPECT_EQ(map.size(), 0u);
}

TEST(MappedFile, NothingToMap) {
    platform::MappedFile map;
    EXPECT_FALSE(map.Map(nullptr, 10));
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(map.Map(f, 0));  // an empty file has no pages
    std::fclose(f);
    // A stream on something that cannot be mapped, such as a pipe.
    std::FILE* pipe = popen("true", "r");
    ASSERT_NE(pipe, nullptr);
    EXPECT_FALSE(map.Map(pipe, 16));
    pclose(pipe);
    EXPECT_FALSE(map.mapped());
}

}  // namespace
