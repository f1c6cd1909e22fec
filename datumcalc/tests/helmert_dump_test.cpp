// The diagnostic dump of comp7px, named by the environment.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "golden_text.h"
#include "helmert_data.h"

using namespace helmert_data;

namespace {

// Each test sets this variable right before the call and unsets it ahead of any ASSERT: a failing
// ASSERT returns at once and would leave the variable set for the tests that follow.
constexpr const char* kVariable = "KV_DEBUG_DATUMCALC_NORPAL";

// Four points with millimetre misfits, so that every printed residual is
// well away from a rounding boundary.
struct DumpFixture {
    std::vector<DB_koord> set1, set2;
    const int flags[7] = {1, 1, 1, 1, 1, 1, 1};
    DumpFixture() {
        set2 = region(4, 0.01, 0.0);
        set2[1].sx = 0.0;  // shown as given, weighted as 1 cm
        set2[2].rxy = -0.25;
        set2[3].ryz = 0.5;
        const Params p{{-582.0, -105.0, -414.0}, -8.3, {1.04, 0.35, 0.0}};
        set1 = transformed(p, set2);
        // Each column sums to zero, for example 12 - 9 + 3 - 6 mm in x, so the misfits do not
        // shift set 1 as a whole.
        const double misfit[4][3] = {{0.012, -0.007, 0.004},
                                     {-0.009, 0.011, -0.006},
                                     {0.003, 0.008, -0.013},
                                     {-0.006, -0.012, 0.015}};
        for (int k = 0; k < 4; ++k) {
            set1[k].x += misfit[k][0];
            set1[k].y += misfit[k][1];
            set1[k].z += misfit[k][2];
        }
    }
};

// Owns one file under /tmp from construction to destruction. Objects are not to be copied, because
// the destructor of a copy would already remove the file.
class TempFile {
  public:
    TempFile() {
        // mkstemp writes the final name over the six X characters, so this has to be a writable
        // array and not a pointer to a literal.
        char name[] = "/tmp/datumcalc_dump_XXXXXX";
        const int fd = mkstemp(name);
        if (fd >= 0) close(fd);
        path_ = name;
    }
    ~TempFile() { std::remove(path_.c_str()); }
    const std::string& path() const { return path_; }
    void write(const std::string& text) const {
        std::FILE* f = std::fopen(path_.c_str(), "w");
        std::fputs(text.c_str(), f);
        std::fclose(f);
    }

  private:
    std::string path_;
};

// The prefixes survive the masking, so a line that begins differently still fails the comparison;
// only what follows them is left out of it.
std::string masked(const std::string& text) {
    return golden_text::mask(golden_text::mask(text, "run at "),
                             "run by datumcalc 1.22  May 13 2025 13:53:04 ");
}

TEST(HelmertDump, TwoDumpsAppendedPerCall) {
    const DumpFixture fx;
    const TempFile file;
    // Text already in the file must survive the call, which a dump that truncates the file would
    // not allow.
    file.write("earlier content\n");
    setenv(kVariable, file.path().c_str(), 1);
    const Result r = estimate(fx.set1, fx.set2, fx.flags);
    unsetenv(kVariable);
    ASSERT_EQ(r.rc, 0);
    const std::string text = golden_text::read_file(file.path());
    const std::string earlier = "earlier content\n";
    ASSERT_EQ(text.compare(0, earlier.size(), earlier), 0);
    EXPECT_EQ(masked(text.substr(earlier.size())), masked(golden_text::golden("comp7px_dump.txt")));
    // The notice follows the build time.
    EXPECT_NE(text.find("run by datumcalc 1.22  May 13 2025 13:53:04 "), std::string::npos);
}

TEST(HelmertDump, WithoutAFileTheEstimationRunsAsUsual) {
    const DumpFixture fx;
    const Result plain = estimate(fx.set1, fx.set2, fx.flags);
    setenv(kVariable, "/nonexistent-directory/dump.txt", 1);
    const Result unopened = estimate(fx.set1, fx.set2, fx.flags);
    unsetenv(kVariable);
    EXPECT_EQ(unopened.rc, 0);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(unopened.par[k], plain.par[k]);
    EXPECT_EQ(unopened.res1, plain.res1);
}

TEST(HelmertDump, RefusedCountWritesNothing) {
    const DumpFixture fx;
    const TempFile file;
    setenv(kVariable, file.path().c_str(), 1);
    // The sets hold four points and res1 and res2 have room for one, so the count has to be
    // refused before points are read or residuals written.
    const int n = INT_MAX;
    double par[7], s0 = 0, res1[3], res2[3];
    EXPECT_EQ(comp7px(&n, fx.set1.data(), fx.set2.data(), fx.flags, par, &s0, res1, res2), 1101);
    unsetenv(kVariable);
    EXPECT_EQ(golden_text::read_file(file.path()), "");
}

}  // namespace
