// The build-time generator: the same files on every run, its checks all
// passed, and its usage refused where it is wrong.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each test works in a directory of its own, created before it and removed with everything in it
// afterwards, so no run sees files left by another.
class GeneratorRun : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "trafokerndata_gen_XXXXXX").string();
        // mkdtemp overwrites the six X in place, so it needs the writable buffer of pattern; m_dir
        // takes the finished name only after the call has succeeded.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // The generator's exit code; its standard output goes to out.
    int Run(const std::string& arguments, const fs::path& out = "/dev/null") {
        // The program and the output path are quoted here, but arguments goes to the shell as it
        // stands, so callers put quotes around the paths they pass.
        const std::string command = "'" + std::string(TRAFOKERNDATA_GEN) + "' " + arguments +
                                    " > '" + out.string() + "' 2>/dev/null";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not the exit code itself. A shell that did not exit
        // normally gives -1, which matches none of the codes the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path m_dir;
};

TEST_F(GeneratorRun, TwoRunsWriteIdenticalFiles) {
    const fs::path first = m_dir / "first";
    const fs::path second = m_dir / "second";
    fs::create_directory(first);
    fs::create_directory(second);
    ASSERT_EQ(Run("--out '" + first.string() + "'"), 0);
    ASSERT_EQ(Run("--out '" + second.string() + "'"), 0);
    int files = 0;
    for (const auto& entry : fs::directory_iterator(first)) {
        SCOPED_TRACE(entry.path().filename().string());
        const std::string bytes = Read(entry.path());
        EXPECT_FALSE(bytes.empty());
        // A file missing from the second directory reads as empty, and since bytes is expected not
        // to be empty, it shows up here as a difference.
        EXPECT_EQ(bytes, Read(second / entry.path().filename()));
        ++files;
    }
    // 17 arrays, the header and the assembler file.
    EXPECT_EQ(files, 19);
    EXPECT_EQ(fs::file_size(first / "get_dbref_geoid_precise.u16"), 1200u * 1490u * 2u);
}

TEST_F(GeneratorRun, SummaryReportsEveryArrayOk) {
    ASSERT_EQ(Run("--summary", m_dir / "summary.txt"), 0);
    std::istringstream lines(Read(m_dir / "summary.txt"));
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
        EXPECT_TRUE(line.ends_with("  ok")) << line;
    EXPECT_EQ(count, 17);
}

TEST_F(GeneratorRun, PicturesAreGreyMaps) {
    ASSERT_EQ(Run("--pgm '" + m_dir.string() + "'"), 0);
    // The 15 bytes are the whole header: 3 for the format line, 8 for width and height, 4 for the
    // maximum.
    EXPECT_EQ(Read(m_dir / "get_stn_x_posdiff_B.pgm").substr(0, 15), "P5\n251 126\n255\n");
}

TEST_F(GeneratorRun, WrongUsageAndUnwritableOutputFail) {
    EXPECT_EQ(Run(""), 2);
    EXPECT_EQ(Run("--bogus"), 2);
    EXPECT_EQ(Run("--out"), 2);
    // The parent directory does not exist either. A well-formed call that cannot write gives 1,
    // while wrong usage gives 2.
    EXPECT_EQ(Run("--out '" + (m_dir / "missing" / "dir").string() + "'"), 1);
}

}  // namespace
