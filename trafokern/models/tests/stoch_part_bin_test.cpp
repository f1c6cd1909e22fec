// The binary forms read by the compact part, the plain form written by it.
#include <gtest/gtest.h>

#include "stoch_part_test_support.h"
#include "trafokern/stoch_part_comp.h"

using namespace stoch_test;

namespace {

// The ids 4 and 9 serve as keys: tests look the points up by the id as text, "4" or "9".
const std::vector<SStPartPoint> kEntries = {
    {4, 5900001.25, 440002.5, 51.125, 0.0123, -0.0456, 0.0789},
    {9, 5900101.75, 440102.5, 61.5, -0.01, 0.02, -0.03},
};

class StochPartBinary : public TempDirTest {
  protected:
    // Writes bytes after a prefix of junk, so offsets are tested too.
    wxFileName WritePart(const std::string& bytes) {
        // A reader that ignored its offset would take the junk for the version number.
        WriteFile(Path("part.bin"), std::string(kPrefix, 'J') + bytes);
        return FileName(Path("part.bin"));
    }
    // The offset is odd, so no field of the part can be expected at an aligned file position.
    // Successful reads return the position after the part, which is why expected results add
    // kPrefix to the size.
    static constexpr long kPrefix = 7;
};

// The record a part holds before a read that fails.
void HoldEntries(CXTrStochPartComp& part) {
    // Its id 4 is the one ExpectNothingHeld looks for, so a leftover of this record shows up after
    // a refused read.
    SStochasticPartV2 held = Record(kEntries);
    part.SetSStochPart(&held);
}

// A refused part leaves nothing of itself nor of the record held before.
void ExpectNothingHeld(CXTrStochPartComp& part) {
    // Record, lookup by id and groups are checked separately, since clearing one of them does not
    // show that the others were cleared.
    EXPECT_TRUE(part.GetSStochPart()->Points.empty());
    EXPECT_EQ(Residual(part, "4"), nullptr);
    EXPECT_TRUE(part.GetGroups().empty());
}

void ExpectEntries(CXTrStochPart& part, const std::vector<SStPartPoint>& expected) {
    const SStochasticPartV2* record = part.GetSStochPart();
    // The assertion leaves this helper on a size mismatch, before the loop could index past the
    // shorter list.
    ASSERT_EQ(record->Points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const SStPartPoint& a = record->Points[i];
        const SStPartPoint& e = expected[i];
        EXPECT_EQ(a.id, e.id);
        // Bit-identical.
        EXPECT_EQ(a.x, e.x);
        EXPECT_EQ(a.y, e.y);
        EXPECT_EQ(a.z, e.z);
        EXPECT_EQ(a.dx, e.dx);
        EXPECT_EQ(a.dy, e.dy);
        EXPECT_EQ(a.dz, e.dz);
    }
}

TEST_F(StochPartBinary, ReadsThePlainForm) {
    const std::string bytes = PlainPart(2, kEntries, 12.5, 0.25).str();
    // 24 bytes of header, then 52 per entry: 4 for the id and 6 x 8 for the doubles. Two entries
    // make 128 bytes, so the read below has to end at 7 + 128 = 135.
    ASSERT_EQ(bytes.size(), 24u + 52u * 2);
    wxFileName file = WritePart(bytes);
    CXTrStochPartComp part;
    EXPECT_EQ(part.ReadStochPartRtcmBin(file, kPrefix), kPrefix + 24 + 52 * 2);
    ExpectEntries(part, kEntries);
    const SPoint3D* residual = Residual(part, "9");
    ASSERT_NE(residual, nullptr);
    EXPECT_EQ(residual->z, -0.03);
    EXPECT_EQ(Coordinate(part, "4")->x, 5900001.25);
}

TEST_F(StochPartBinary, ReadsTheGroupedFormAndInterpolatesAfterwards) {
    Bytes bytes;
    GroupedHeader(bytes, 2, 2);
    // The first number is the count of points in the group, the second the precision code.
    GroupHeader(bytes, 1, 1, 2, 3, 1);  // precision 0.010
    // After the coordinates come three residual sizes in units of the precision, then three sign
    // flags, where 1 means negative. Here 2, 3, 1 with flags 1, 0, 0 at 0.010 give -0.02, 0.03,
    // 0.01.
    Point(bytes, {5, 1000.5, 2000.25, 10.0, 2, 3, 1, 1, 0, 0});
    GroupHeader(bytes, 1, 1, 2, 3, 1);
    Point(bytes, {6, 1010.5, 2000.25, 11.0, 0, 1, 1, 0, 0, 1});
    // 64 bytes of file header, then for each of the two groups 20 of group header and 43 for its
    // single point: 190 in all.
    const long size = 64 + 2 * (20 + 43);
    ASSERT_EQ(bytes.str().size(), static_cast<std::size_t>(size));
    wxFileName file = WritePart(bytes.str());
    CXTrStochPartComp part;
    EXPECT_EQ(part.ReadStochPartRtcmBin(file, kPrefix), kPrefix + size);
    EXPECT_DOUBLE_EQ(part.GetPrecision(), 0.010);
    const SPoint3D* r5 = Residual(part, "5");
    ASSERT_NE(r5, nullptr);
    EXPECT_DOUBLE_EQ(r5->x, -0.02);
    EXPECT_DOUBLE_EQ(r5->y, 0.03);
    EXPECT_DOUBLE_EQ(r5->z, 0.01);
    // Size 1 with the third flag set: -1 x 0.010.
    EXPECT_DOUBLE_EQ(Residual(part, "6")->z, -0.01);
    EXPECT_EQ(Coordinate(part, "6")->x, 1010.5);
    ASSERT_EQ(part.GetGroups().size(), 2u);
    EXPECT_EQ(part.GetGroupsHeader().version, 2u);
    EXPECT_EQ(part.GetGroupsHeader().maxY, 4.0);

    // The part read from the grouped form still corrects points.
    part.SetDistance(100);
    // Q lies exactly on point 5, whose x residual is -0.02, so the correction has to move its x.
    // The test asks only that x changes, not by how much.
    part.SetKorrelationLen(10);
    part.SetYFactor(1);
    CXKvPoint p("Q", 1000.5, 2000.25, 10, 0, 0, 0, 0, 0, 0);
    EXPECT_TRUE(part.TrRestfehler(p, false));
    EXPECT_NE(p.x(), 1000.5);
}

TEST_F(StochPartBinary, GroupedVersionOneAndUnknownPrecisionCode) {
    Bytes bytes;
    GroupedHeader(bytes, 1, 1);
    // Code 9 has no precision of its own and falls back to 0.005, so size 1 with its flag set
    // reads as -0.005.
    GroupHeader(bytes, 1, 9, 1, 1, 1);
    Point(bytes, {3, 1, 2, 3, 1, 1, 1, 1, 1, 1});
    wxFileName file = WritePart(bytes.str());
    CXTrStochPartComp part;
    EXPECT_GT(part.ReadStochPartRtcmBin(file, kPrefix), 0);
    EXPECT_DOUBLE_EQ(part.GetPrecision(), 0.005);
    EXPECT_DOUBLE_EQ(Residual(part, "3")->x, -0.005);
}

TEST_F(StochPartBinary, WritesThePlainFormWhateverTheRecordsVersion) {
    CXTrStochPartComp part;
    SStochasticPartV2 record = Record(kEntries, 2);
    part.SetSStochPart(&record);
    wxFileName file = FileName(Path("out/written.bin"));
    // The result is the end position in the file, 0 + 128, not a count of entries.
    EXPECT_EQ(part.WriteStochPartRtcmBin(file, 0), 24 + 52 * 2);
    EXPECT_EQ(ReadFile(Path("out/written.bin")), PlainPart(2, kEntries).str());

    // A fresh part reads the file, so the entries can't be left over from the part that wrote it.
    CXTrStochPartComp back;
    EXPECT_EQ(back.ReadStochPartRtcmBin(file, 0), 24 + 52 * 2);
    ExpectEntries(back, kEntries);

    // A second part appended after the first.
    EXPECT_EQ(part.WriteStochPartRtcmBin(file, 24 + 52 * 2), 2 * (24 + 52 * 2));
    // The second read has to replace what the first one left: back must hold two entries again,
    // not four, and the repeated ids 4 and 9 don't count as duplicates across reads.
    EXPECT_EQ(back.ReadStochPartRtcmBin(file, 24 + 52 * 2), 2 * (24 + 52 * 2));
    ExpectEntries(back, kEntries);
}

TEST_F(StochPartBinary, ForeignVersionIsRefused) {
    Bytes bytes;
    // The version is the first 32-bit number of a part and decides its form. 7 belongs to neither
    // form, so this throws, unlike a part that is cut short, which gives 0.
    bytes.I32(7).I32(0);
    wxFileName file = WritePart(bytes.str());
    CXTrStochPartComp part;
    auto thrown = Catch([&] { part.ReadStochPartRtcmBin(file, kPrefix); });
    EXPECT_EQ(thrown.code, 101);
    EXPECT_EQ(thrown.message, "wrong STOCHASTIC_PART_VERSION version 7 expected 2");
}

TEST_F(StochPartBinary, TruncatedPartsReadAsNothing) {
    Bytes plainShort = PlainPart(1000, kEntries);
    Bytes groupsShort;
    // Declares a million groups but supplies one.
    GroupedHeader(groupsShort, 2, 1000000);
    GroupHeader(groupsShort, 1, 0, 1, 1, 1);
    Point(groupsShort, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Bytes pointsShort;
    GroupedHeader(pointsShort, 2, 1);
    // 4000000000 is above 2147483647, so a point count kept in a signed 32-bit number would turn
    // negative and could slip past a check against the file size.
    GroupHeader(pointsShort, 4000000000u, 0, 1, 1, 1);
    Point(pointsShort, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const std::string plain = PlainPart(2, kEntries).str();
    // Both kinds of damage are covered: counts larger than the remaining bytes, and files cut
    // inside a header, inside the last entry (one byte missing) or inside the version itself, with
    // two of its four bytes present.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"N beyond the file", plainShort.str()},
        {"G beyond the file", groupsShort.str()},
        {"n beyond the file", pointsShort.str()},
        {"cut in the plain header", plain.substr(0, 20)},
        {"cut in an entry", plain.substr(0, plain.size() - 1)},
        {"cut in the grouped header", groupsShort.str().substr(0, 40)},
        {"no version", std::string("\x03\x00", 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wxFileName file = WritePart(c.bytes);
        CXTrStochPartComp part;
        // Points are held beforehand so that the check below proves they were dropped, not merely
        // that none were read.
        HoldEntries(part);
        EXPECT_EQ(part.ReadStochPartRtcmBin(file, kPrefix), 0);
        ExpectNothingHeld(part);
    }
}

// The ids are the keys of the reference points: a part that gives one id
// twice would keep two points in its interpolation and write one.
TEST_F(StochPartBinary, DuplicateIdsAreRefusedNamingTheIdAndTheEntry) {
    std::vector<SStPartPoint> twice = kEntries;
    twice.push_back(kEntries[0]);
    // Moving x makes the third entry a different place with the same id, so the id alone decides
    // that it is a duplicate.
    twice.back().x += 1000;
    Bytes grouped;
    GroupedHeader(grouped, 2, 2);
    GroupHeader(grouped, 1, 1, 2, 3, 1);
    Point(grouped, {5, 1000.5, 2000.25, 10.0, 2, 3, 1, 1, 0, 0});
    GroupHeader(grouped, 2, 1, 2, 3, 1);
    Point(grouped, {6, 1010.5, 2000.25, 11.0, 0, 1, 1, 0, 0, 1});
    // Id 5 already stands in the first group. Entries are numbered through all groups, 5, 6, 5, so
    // the message names entry 3 although this is the second point of its group.
    Point(grouped, {5, 1020.5, 2000.25, 12.0, 0, 1, 1, 0, 0, 1});
    const struct {
        const char* what;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"plain form", PlainPart(3, twice).str(), "duplicate point id 4 in entry 3 of file "},
        {"grouped form, across groups", grouped.str(), "duplicate point id 5 in entry 3 of file "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wxFileName file = WritePart(c.bytes);
        CXTrStochPartComp part;
        HoldEntries(part);
        auto thrown = Catch([&] { part.ReadStochPartRtcmBin(file, kPrefix); });
        EXPECT_EQ(thrown.code, 507);
        EXPECT_EQ(thrown.message, c.message + Path("part.bin"));
        ExpectNothingHeld(part);
        // In the grouped case id 6 comes before the duplicate and is valid by itself; it must not
        // survive the refusal either.
        EXPECT_EQ(Residual(part, "6"), nullptr);
    }
}

// A file that does not exist also gives 0, but unlike a truncated part it leaves the held points
// in place. A caller can't tell the two cases apart by the result alone.
TEST_F(StochPartBinary, MissingFileGivesZeroAndKeepsThePoints) {
    CXTrStochPartComp part;
    HoldEntries(part);
    wxFileName missing = FileName(Path("none.bin"));
    EXPECT_EQ(part.ReadStochPartRtcmBin(missing, 0), 0);
    EXPECT_NE(Residual(part, "4"), nullptr);
    // This part was given no record, so writing returns 0 and must not leave an empty file behind.
    CXTrStochPart plain;
    EXPECT_EQ(plain.WriteStochPartRtcmBin(missing, 0), 0);
    EXPECT_FALSE(wxFileName::FileExists(missing.GetFullPath()));
}

}  // namespace
