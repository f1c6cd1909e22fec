/*
 * Pins the edge behaviour of small independent helpers: cleaning path separators, reading paths
 * from the environment, bit widths, rounding, string comparison and the default values of a
 * record. Several tests run through tables of input and expected result. The environment tests
 * share one variable of the process, which is removed after each of them. The last part checks a
 * class interface down to the vtable slots of its virtual functions, along with its flag and its
 * default answers.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "trafokern/dgm.h"
#include "trafokern/env_path.h"
#include "trafokern/init_db_koord.h"
#include "trafokern/number_helpers.h"
#include "trafokern/xtools.h"

namespace {

struct SeparatorCase {
    const char* in;
    const char* out;
};

TEST(RemoveDoubleSeparators, WindowsSeparatorList) {
    // Passing the list makes the backslash a separator on whatever platform the test runs. Runs of
    // the same separator shrink to one, except that two survive at the start of the path; a mixed
    // pair such as "\/" is left alone.
    const wxString windows = "\\/";
    const SeparatorCase cases[] = {
        {R"(\\srv\\share\\\dir)", R"(\\srv\share\dir)"},
        {R"(\\\name)", R"(\\name)"},
        {R"(C:\\name)", R"(C:\name)"},
        {"a//b", "a/b"},
        {R"(a\/b)", R"(a\/b)"},
        {R"(a/\b)", R"(a/\b)"},
        {R"(\)", R"(\)"},
        {"", ""},
    };
    for (const auto& c : cases) {
        wxString path = c.in;
        RemoveDoubleSeparators(path, windows);
        EXPECT_EQ(path, c.out) << "input " << c.in;
    }
}

TEST(RemoveDoubleSeparators, PlatformList) {
    const SeparatorCase cases[] = {
        {"//srv//a///b", "//srv/a/b"}, {"///srv", "//srv"}, {"/a", "/a"}, {"/", "/"},
        {R"(a\\b)", R"(a\\b)"},  // a backslash is a plain character here
    };
    for (const auto& c : cases) {
        wxString path = c.in;
        RemoveDoubleSeparators(path);
        EXPECT_EQ(path, c.out) << "input " << c.in;
    }
}

// Sets or removes one environment variable for a test and removes it after.
class EnvPath : public ::testing::Test {
  protected:
    static constexpr const char* kName = "TRAFOKERN_TEST_ENV_PATH";
    // Runs after a failed test too, so no value leaks into the next one.
    void TearDown() override { unsetenv(kName); }
};

// The false result does not mean an untouched argument: the text passed in is still cleaned.
TEST_F(EnvPath, NotSetKeepsTheCleanedPreviousText) {
    unsetenv(kName);
    wxString value = "/old//dir";
    EXPECT_FALSE(GetEnvPath(kName, &value));
    EXPECT_EQ(value, "/old/dir");
}

// An empty variable counts as set and replaces the previous text, unlike one that is missing.
TEST_F(EnvPath, SetButEmptyGivesTrueAndEmpty) {
    setenv(kName, "", 1);
    wxString value = "/old";
    EXPECT_TRUE(GetEnvPath(kName, &value));
    EXPECT_EQ(value, "");
}

TEST_F(EnvPath, SetIsReadAndCleaned) {
    setenv(kName, "//srv//tarvo///data/", 1);
    wxString value = "/old";
    EXPECT_TRUE(GetEnvPath(kName, &value));
    EXPECT_EQ(value, "//srv/tarvo/data/");
}

// The tests run under the "C" locale, whose code page holds no umlauts.
TEST_F(EnvPath, ValueOutsideTheCodePageIsKept) {
    // The bytes C3 BC are the UTF-8 form of the umlaut. The lone FC further down is not valid
    // UTF-8 but is the same letter in Latin-1, and both must give the same text.
    setenv(kName, "/home/j\xc3\xbcrgen//tarvo", 1);
    wxString value;
    EXPECT_TRUE(GetEnvPath(kName, &value));
    EXPECT_EQ(value, wxString::FromUTF8("/home/j\xc3\xbcrgen/tarvo"));
    setenv(kName, "/home/j\xfcrgen", 1);
    EXPECT_TRUE(GetEnvPath(kName, &value));
    EXPECT_EQ(value, wxString::FromUTF8("/home/j\xc3\xbcrgen"));
}

// An exact bit count would fail this table: 536870911 is 2^29 - 1 and fits in 29 bits, yet 30 is
// expected, and 2147483647 gives 32 rather than 31.
TEST(GetBitWidth, DoublePrecisionRule) {
    const struct {
        unsigned n;
        int bits;
    } cases[] = {
        {0, 0},   {1, 1},          {2, 2},          {3, 2},           {4, 3},           {255, 8},
        {256, 9}, {536870910, 29}, {536870911, 30}, {2147483647, 32}, {4294967295, 32},
    };
    for (const auto& c : cases) EXPECT_EQ(GetBitWidth(c.n), c.bits) << "n = " << c.n;
}

// Halves go towards plus infinity, so -2.5 gives -2 and -7 / 2 gives -3. INT_MIN also stands for a
// zero divisor, NaN and overflow, so a caller cannot tell these from a true INT_MIN as in the last
// row.
TEST(RoundQuotient, HalvesUpwardsAndOutOfRange) {
    const struct {
        double a, b;
        int result;
    } cases[] = {
        {2.5, 1.0, 3},
        {-2.5, 1.0, -2},
        {7.0, 2.0, 4},
        {-7.0, 2.0, -3},
        {1e300, 1.0, INT_MIN},
        {-1e300, 1.0, INT_MIN},
        {1.0, 0.0, INT_MIN},
        {NAN, 1.0, INT_MIN},
        {2147483647.0, 1.0, INT_MAX},
        {-2147483648.0, 1.0, INT_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundQuotient(c.a, c.b), c.result) << c.a << " / " << c.b;
}

TEST(CmpCStrings, IgnoresCase) {
    EXPECT_EQ(CXTools::CmpCStrings("Bessel", "bESSEL"), 0);
    // Comparing bytes would put 'B' (66) before 'a' (97) and reverse this order.
    EXPECT_LT(CXTools::CmpCStrings("alpha", "Beta"), 0);
    EXPECT_GT(CXTools::CmpCStrings("gamma", "BETA"), 0);
    EXPECT_EQ(CXTools::CmpCStrings(nullptr, ""), 0);
}

TEST(InitDbKoord, DefaultValues) {
    DB_koord k;
    // The fill pattern makes a value that init_DB_koord leaves unset differ from the expected one.
    std::memset(&k, 0x7f, sizeof k);
    init_DB_koord(&k);
    const double expected[9] = {0, 0, 0, 0.001, 0.001, 0.001, 0, 0, 0};
    double got[9];
    // The record is read by position as nine doubles, so the check also pins their order and
    // layout.
    std::memcpy(got, &k, sizeof got);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(got[i], expected[i]) << "value " << i;
}

// A model as the service library writes one: it answers through the
// interface's slots and reads the verbose flag.
class TestDgm : public CDgm {
  public:
    void Create() override { created = true; }
    double GetValue(double& first, double& second) override {
        // With 5 and 3 the result is 8 when the flag is set and 2 when it is not, which makes the
        // flag visible from outside.
        return m_verbose ? first + second : first - second;
    }
    bool created = false;
};

// Itanium ABI form of a pointer to a virtual member: 1 + offset in the vtable.
template <class Member>
std::ptrdiff_t VtableSlot(Member member) {
    struct {
        std::ptrdiff_t ptr, adj;
    } raw;
    // Stops the build where a pointer to member does not have this two-word size.
    static_assert(sizeof raw == sizeof member);
    std::memcpy(&raw, &member, sizeof raw);
    // With 8-byte pointers the second virtual function is stored as 9, and (9 - 1) / 8 gives slot
    // 1.
    return (raw.ptr - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}

TEST(Dgm, SlotOrderAndVerboseFlag) {
    // Putting another virtual function ahead of these two would shift the slots, and a separately
    // compiled model would be entered at the wrong function.
    EXPECT_EQ(VtableSlot(&CDgm::Create), 0);
    EXPECT_EQ(VtableSlot(&CDgm::GetValue), 1);

    TestDgm model;
    // Calls through the base reference go through the vtable, as they do for a caller that knows
    // only CDgm.
    CDgm& dgm = model;
    dgm.Create();
    EXPECT_TRUE(model.created);
    double first = 5, second = 3;
    EXPECT_EQ(dgm.GetValue(first, second), 2) << "verbose must start cleared";
    dgm.SetVerbose(true);
    EXPECT_EQ(dgm.GetValue(first, second), 8);
    TestDgm copy(model);
    EXPECT_EQ(copy.GetValue(first, second), 8) << "a copy keeps the verbose flag";

    // Overrides nothing, so the answers below come from the base class itself, which must
    // therefore stay non-abstract.
    struct PlainDgm : CDgm {
    } plain;
    plain.Create();
    EXPECT_EQ(plain.GetValue(first, second), 0.0);
}

}  // namespace
