// One point line at a time through ReadPoint: layouts, modes, cuts, errors.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "point_test_streams.h"
#include "trafokern/kv_exception.h"

namespace {

// Expected z where kAllow2D reads a line without a height; k2D gives 0 instead.
constexpr double kNoZ = -1e9;
// Stands in for accuracies a line leaves out: 0.01 0.02 comes back as 0.01, 0.02 and this value
// for sz. Missing correlations come back as 0.
constexpr double kS = 0.001;  // default standard deviation

// What the point holds before each line: a line with no layout leaves it.
const Values kBefore = {7, 7, 7, 7, 7, 7, 7, 7, 7};

// The flag starts as true, so a line without accuracies has to clear it and a line with no layout
// has to leave it. The name "old" has to go in both cases.
CXKvPoint PointBefore() {
    CXKvPoint p;
    p.SetPoint("old", 7, 7, 7, 7, 7, 7, 7, 7, 7);
    p.SetStochFlag(true);
    return p;
}

// One line, read in one mode, and the state of the point afterwards. Result 0 means that a layout
// fitted, 1 that none did; then values and stoch are those of PointBefore, but name still comes
// from the line.
struct LineCase {
    const char* line;
    ReadMode mode;
    int result;
    const char* name;
    // In the order x, y, z, sx, sy, sz, rxy, rxz, ryz, with angles in radians.
    Values values;
    bool stoch;
};

// The table's angles as decimal degrees: 52 30 0 is 52 + 30/60 = 52.5, and 139 45 0 is 139.75.
// They are computed at start-up in the order of definition, so they have to stay above kLines,
// which copies them.
const double kLat = Rad(52.5), kLon = Rad(10), kJpLat = Rad(35 + 40.0 / 60),
             kJpLon = Rad(139 + 45.0 / 60);

// The number of tokens, name included and cut at a later token that starts with #, picks the
// layout. In k3D, 4, 7 and 10 tokens are cartesian; 8, 11 and 14 are degrees, minutes, seconds and
// a height. kAllow2D also takes 3, 5 and 6 tokens as cartesian and 9 as DMS without a height. For
// 7 or 10 tokens these two modes look at the values: 52 30 0 10 0 0 lies in the DMS ranges, 35 40
// 0 181 45 0 does not. k2D takes 3, 5 and 6 as cartesian and 7, 9 and 10 as DMS.
const LineCase kLines[] = {
    // three-dimensional
    {"P1 1000.0 2000.0 300.0",
     ReadMode::k3D,
     0,
     "P1",
     {1000, 2000, 300, kS, kS, kS, 0, 0, 0},
     false},
    {"P1 1000.0 2000.0 300.0 #note 5 abc",
     ReadMode::k3D,
     0,
     "P1",
     {1000, 2000, 300, kS, kS, kS, 0, 0, 0},
     false},
    {"P1 1 2", ReadMode::k3D, 1, "P1", kBefore, true},
    {"P1 1 2 #3", ReadMode::k3D, 1, "P1", kBefore, true},
    {"P1", ReadMode::k3D, 1, "P1", kBefore, true},
    {"P1 1 2 0.1 0.2", ReadMode::k3D, 1, "P1", kBefore, true},
    {"P1 1 2 0.1 0.2 0.3", ReadMode::k3D, 1, "P1", kBefore, true},
    {"P1 52 30 0 10 0 0", ReadMode::k3D, 1, "P1", kBefore, true},
    {"P1 52 30 0 10 0 0 0.1 0.2", ReadMode::k3D, 1, "P1", kBefore, true},
    {"P1 52 30 0 10 0 0 0.1 0.2 0.3", ReadMode::k3D, 1, "P1", kBefore, true},
    {"P1 1 2 3 4 5 6 7 8 9 10 11", ReadMode::k3D, 1, "P1", kBefore, true},
    {"P1 1 2 3 4 5 6 7 8 9 10 11 12", ReadMode::k3D, 1, "P1", kBefore, true},
    {"P1 5800000 3500000 50 0.01 0.01 0.02",
     ReadMode::k3D,
     0,
     "P1",
     {5800000, 3500000, 50, 0.01, 0.01, 0.02, 0, 0, 0},
     true},
    {"P1 5800000 3500000 50 0.01 0.02 0.03 0.1 0.2 0.3",
     ReadMode::k3D,
     0,
     "P1",
     {5800000, 3500000, 50, 0.01, 0.02, 0.03, 0.1, 0.2, 0.3},
     true},
    {"P1 52 30 0 10 0 0 100",
     ReadMode::k3D,
     0,
     "P1",
     {kLat, kLon, 100, kS, kS, kS, 0, 0, 0},
     false},
    {"P1 52 30 0 10 0 0 100 0.01 0.02 0.03",
     ReadMode::k3D,
     0,
     "P1",
     {kLat, kLon, 100, 0.01, 0.02, 0.03, 0, 0, 0},
     true},
    {"P1 52 30 0 10 0 0 100 0.01 0.02 0.03 0.1 0.2 0.3",
     ReadMode::k3D,
     0,
     "P1",
     {kLat, kLon, 100, 0.01, 0.02, 0.03, 0.1, 0.2, 0.3},
     true},
    // 15 tokens: the 15th is not even looked at.
    {"P1 52 30 0 10 0 0 100 0.01 0.02 0.03 0.1 0.2 0.3 abc",
     ReadMode::k3D,
     0,
     "P1",
     {kLat, kLon, 100, 0.01, 0.02, 0.03, 0.1, 0.2, 0.3},
     true},
    // A minus zero degree value is south or west.
    {"P1 -0 30 0 -0 15 0 100",
     ReadMode::k3D,
     0,
     "P1",
     {Rad(-0.5), Rad(-0.25), 100, kS, kS, kS, 0, 0, 0},
     false},
    // East of 90 degrees a 7-token DMS line is still DMS.
    {"JP 35 40 0 139 45 0", ReadMode::k3D, 1, "JP", kBefore, true},
    // Out of the DMS ranges: a cartesian point with accuracies.
    {"P1 35 40 0 181 45 0", ReadMode::k3D, 0, "P1", {35, 40, 0, 181, 45, 0, 0, 0, 0}, true},
    {"P1 91 40 0 10 45 0", ReadMode::k3D, 0, "P1", {91, 40, 0, 10, 45, 0, 0, 0, 0}, true},
    {"P1 52 61 0 10 0 0", ReadMode::k3D, 0, "P1", {52, 61, 0, 10, 0, 0, 0, 0, 0}, true},
    // A minus sign after a degree value that is not 0 is no DMS sign.
    {"P1 10 -5 -2 1 0.01 0.01", ReadMode::k3D, 0, "P1", {10, -5, -2, 1, 0.01, 0.01, 0, 0, 0}, true},
    {"#word 1 2 3", ReadMode::k3D, 0, "#word", {1, 2, 3, kS, kS, kS, 0, 0, 0}, false},

    // three-dimensional with two-dimensional lines allowed
    {"P1 1 2", ReadMode::kAllow2D, 0, "P1", {1, 2, kNoZ, kS, kS, kS, 0, 0, 0}, false},
    {"P1 1 2 #3", ReadMode::kAllow2D, 0, "P1", {1, 2, kNoZ, kS, kS, kS, 0, 0, 0}, false},
    {"P1 1 2 0.01 0.02", ReadMode::kAllow2D, 0, "P1", {1, 2, kNoZ, 0.01, 0.02, kS, 0, 0, 0}, true},
    {"P1 1 2 0.01 0.02 0.3",
     ReadMode::kAllow2D,
     0,
     "P1",
     {1, 2, kNoZ, 0.01, 0.02, kS, 0.3, 0, 0},
     true},
    {"P1 1 2 3", ReadMode::kAllow2D, 0, "P1", {1, 2, 3, kS, kS, kS, 0, 0, 0}, false},
    {"P1 52 30 0 10 0 0",
     ReadMode::kAllow2D,
     0,
     "P1",
     {kLat, kLon, kNoZ, kS, kS, kS, 0, 0, 0},
     false},
    {"JP 35 40 0 139 45 0",
     ReadMode::kAllow2D,
     0,
     "JP",
     {kJpLat, kJpLon, kNoZ, kS, kS, kS, 0, 0, 0},
     false},
    // The writer's sign on the minutes, as for -0.5 degrees.
    {"S 0 -30 0.00000 -0 15 0",
     ReadMode::kAllow2D,
     0,
     "S",
     {Rad(-0.5), Rad(-0.25), kNoZ, kS, kS, kS, 0, 0, 0},
     false},
    {"P1 5800000 3500000 50 0.01 0.01 0.02",
     ReadMode::kAllow2D,
     0,
     "P1",
     {5800000, 3500000, 50, 0.01, 0.01, 0.02, 0, 0, 0},
     true},
    // 9 tokens are DMS without a range check.
    {"P1 95 70 0 10 0 0 0.01 0.02",
     ReadMode::kAllow2D,
     0,
     "P1",
     {Rad(95 + 70.0 / 60), kLon, kNoZ, 0.01, 0.02, kS, 0, 0, 0},
     true},
    {"P1 52 30 0 10 0 0 0.01 0.02 0.3",
     ReadMode::kAllow2D,
     0,
     "P1",
     {kLat, kLon, kNoZ, 0.01, 0.02, kS, 0.3, 0, 0},
     true},
    {"P1 5800000 3500000 50 0.01 0.02 0.03 0.1 0.2 0.3",
     ReadMode::kAllow2D,
     0,
     "P1",
     {5800000, 3500000, 50, 0.01, 0.02, 0.03, 0.1, 0.2, 0.3},
     true},
    {"P1 52 30 0 10 0 0 100",
     ReadMode::kAllow2D,
     0,
     "P1",
     {kLat, kLon, 100, kS, kS, kS, 0, 0, 0},
     false},
    {"P1 1 2 3 4 5 6 7 8 9 10 11", ReadMode::kAllow2D, 1, "P1", kBefore, true},

    // two-dimensional
    {"P1 1 2", ReadMode::k2D, 0, "P1", {1, 2, 0, kS, kS, kS, 0, 0, 0}, false},
    {"P1 1 2 0.01 0.02", ReadMode::k2D, 0, "P1", {1, 2, 0, 0.01, 0.02, kS, 0, 0, 0}, true},
    {"P1 1 2 0.01 0.02 0.3", ReadMode::k2D, 0, "P1", {1, 2, 0, 0.01, 0.02, kS, 0.3, 0, 0}, true},
    {"P1 52 30 0 10 0 0", ReadMode::k2D, 0, "P1", {kLat, kLon, 0, kS, kS, kS, 0, 0, 0}, false},
    // No range check in this mode.
    {"P1 95 70 0 200 0 0",
     ReadMode::k2D,
     0,
     "P1",
     {Rad(95 + 70.0 / 60), Rad(200), 0, kS, kS, kS, 0, 0, 0},
     false},
    {"P1 52 30 0 10 0 0 0.01 0.02",
     ReadMode::k2D,
     0,
     "P1",
     {kLat, kLon, 0, 0.01, 0.02, kS, 0, 0, 0},
     true},
    {"P1 52 30 0 10 0 0 0.01 0.02 0.3",
     ReadMode::k2D,
     0,
     "P1",
     {kLat, kLon, 0, 0.01, 0.02, kS, 0.3, 0, 0},
     true},
    {"P1 1 2 3", ReadMode::k2D, 1, "P1", kBefore, true},
    {"P1 52 30 0 10 0 0 100", ReadMode::k2D, 1, "P1", kBefore, true},
    {"P1 52 30 0 10 0 0 100 0.01 0.02 0.03 0.1 0.2 0.3", ReadMode::k2D, 1, "P1", kBefore, true},
};

// A line of 7 or 10 tokens within the DMS ranges has no height, so k3D refuses it with 1 instead
// of taking it as cartesian; kAllow2D reads the same text as a point with z = -1e9.
TEST(PointReaderLines, EveryLayoutInEveryMode) {
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(testing::Message()
                     << "line \"" << c.line << "\" mode " << static_cast<int>(c.mode));
        CXKvPoint p = PointBefore();
        // A wrong result ends the test here, as the values would mean nothing then; the EXPECTs
        // below let the other rows go on.
        ASSERT_EQ(ReadOnePoint(std::string(c.line) + "\n", c.mode, p), c.result);
        EXPECT_EQ(p.GetName(), c.name);
        const Values v = ValuesOf(p);
        // "P1 1 2 0.01 0.02 0.3" in kAllow2D has to give 1, 2, -1e9, 0.01, 0.02, 0.001, 0.3, 0, 0:
        // the last token is rxy, not sz.
        for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(v[i], c.values[i]) << "value " << i;
        EXPECT_EQ(p.GetStochFlag(), c.stoch);
    }
}

// The second value token of "P1 <token> 0 0" read in the 3D mode.
struct TokenCase {
    const char* token;
    bool valid;
    double value;
};

// Some refused tokens are ones that strtod would take in whole or in part: it reads nan, inf and
// 0x10, and stops after the 12 of 12abc. 1e400 is well formed but above the largest double, about
// 1.8e308.
const TokenCase kTokens[] = {
    {"12", true, 12},
    {"-12.5", true, -12.5},
    {"+0.25", true, 0.25},
    {"7.", true, 7},
    {".5", true, 0.5},
    {"1e3", true, 1000},
    {"-2.5E-3", true, -0.0025},
    {"1.0000000000000e-02", true, 0.01},
    {"abc", false, 0},
    {"nan", false, 0},
    {"inf", false, 0},
    {"-infinity", false, 0},
    {"0x10", false, 0},
    {"0x1p3", false, 0},
    {"1,5", false, 0},
    {"12abc", false, 0},
    {"1e", false, 0},
    {"1e+", false, 0},
    {"--1", false, 0},
    {".", false, 0},
    {"-", false, 0},
    {"1.2.3", false, 0},
    {"1e400", false, 0},
};

// A bad number raises an exception; result 1 is kept for lines whose tokens fit no layout.
TEST(PointReaderNumbers, ValueTokensAreDecimalNumbersAsAWhole) {
    for (const TokenCase& c : kTokens) {
        SCOPED_TRACE(c.token);
        CXKvPoint p = PointBefore();
        // The two zeros bring the line to four tokens, a layout k3D accepts, so only the form of
        // the tested token decides.
        const std::string line = std::string("P1 ") + c.token + " 0 0\n";
        if (c.valid) {
            ASSERT_EQ(ReadOnePoint(line, ReadMode::k3D, p), 0);
            EXPECT_DOUBLE_EQ(p.x(), c.value);
            continue;
        }
        try {
            ReadOnePoint(line, ReadMode::k3D, p);
            ADD_FAILURE() << "no exception";
        } catch (CXKvException* e) {
            // The exception is thrown as a pointer and belongs to the catcher; the unique_ptr
            // deletes it when the handler ends.
            const std::unique_ptr<CXKvException> owned(e);
            EXPECT_EQ(e->GetCode(), 1);
            EXPECT_EQ(e->GetMessage(), "error while reading point");
        }
        // The name is taken before the numbers; values and flag stay.
        EXPECT_EQ(p.GetName(), "P1");
        EXPECT_EQ(ValuesOf(p), kBefore);
        EXPECT_TRUE(p.GetStochFlag());
    }
}

}  // namespace
