// Writing a writable patch: its header set-up, the binary patch file in both
// header layouts, write failures, the C source and the overview.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "patch_file_builder.h"
#include "raster_test_support.h"
#include "text_patch_pair.h"
#include "trafokern/veskar_patch.h"

namespace {

using patch_fixture::Component;
using patch_fixture::ParsedPatchFile;
using patch_fixture::ParsePatchFile;
using raster_test::Catch;
using raster_test::ReadFile;
using raster_test::Thrown;
using raster_test::WriteFile;

// Header of 1659 bytes, three components of 3 rows of 4 nodes, two digests.
constexpr std::size_t kComponentSize = 54 + 12 * 3 + 2 * 12;
// A component takes 54 + 36 + 24 = 114 bytes, so the file has 1659 + 342 + 80 = 2081.
constexpr std::size_t kFileSize = 1659 + 3 * kComponentSize + 80;
// Only the header differs, by 296 bytes: 1363 + 342 + 80 = 1785.
constexpr std::size_t kVersion1FileSize = 1363 + 3 * kComponentSize + 80;

std::string Repeat(char c, std::size_t n) {
    return std::string(n, c);
}

// A patch built from the test pair, its header set up.
class WritablePatchFile : public raster_test::TempDirTest {
  protected:
    void SetUp() override {
        // The base class comes first, because the files below are written to its temporary
        // directory.
        TempDirTest::SetUp();
        text_pair::Grid().Write(Path("source.txt"), Path("target.txt"));
        // ReadPatch reports its progress on standard error; the text is dropped here, so that
        // m_stderr holds only what a write said.
        testing::internal::CaptureStderr();
        m_patch.ReadPatch(Path("source.txt"), Path("target.txt"));
        testing::internal::GetCapturedStderr();
        m_patch.SetUpPatch("DE", "Testpatch Hannover", "NISA7P", "Hannover Nord", 53, 0xBEEF,
                           "DHDN", "LS 100", "EPSG:31467", "BESSEL", "GK", "DHHN92");
    }

    // Returns the end position of the written patch, or 0 after a failed write. The format comes
    // before the offset here, the other way round from WriteRasterBin, so that most calls can
    // leave the offset at 0.
    long Write(const std::string& path, int format, long offset = 0) {
        testing::internal::CaptureStderr();
        const long end = m_patch.WriteRasterBin(wxFileName(path), offset, format);
        m_stderr = testing::internal::GetCapturedStderr();
        return end;
    }

    static bool PassesDigestCheck(const std::string& path) {
        // A reader of its own makes the answer depend on the file and not on what m_patch holds.
        CXVeskarPatchRO reader;
        return reader.CheckRasterCheckSum(wxFileName(path));
    }

    CXVeskarPatch m_patch;
    std::string m_stderr;
};

// The header set up in SetUp, as the parser reads it.
void ExpectSetUpHeader(const patch_fixture::Header& h) {
    // Checks only the fields that both header layouts carry; the texts from Datum on are compared
    // where version 2 is written. 0xBEEF is 48879, beyond the signed 16-bit range, so a
    // sign-extended value would not match.
    EXPECT_EQ(h.value, 0xBEEF);
    EXPECT_EQ(h.country, "DE");
    EXPECT_EQ(h.comment, "Testpatch Hannover");
    EXPECT_EQ(h.patchID, "NISA7P");
    EXPECT_EQ(h.name, "Hannover Nord");
    EXPECT_EQ(h.patchVersion, 53u);
}

// A written component holds the grid and the values of component k of the
// test pair within half a quantisation step, spread over 0 .. 65533.
void ExpectComponent(const Component& c, int k) {
    EXPECT_EQ(c.x0, 52.0);
    EXPECT_EQ(c.y0, 9.0);
    EXPECT_EQ(c.dx, 0.25);
    EXPECT_EQ(c.dy, 0.25);
    EXPECT_EQ(c.counts, (std::vector<std::uint32_t>{4, 4, 4}));
    EXPECT_EQ(c.offsetsX, (std::vector<double>{0, 0, 0}));
    // The start values lie far outside the corrections, so the first node replaces both.
    double min = 1e300;
    double max = -1e300;
    for (int i = 0; i < 12; ++i) {
        min = std::min(min, text_pair::Correction(k, i));
        max = std::max(max, text_pair::Correction(k, i));
    }
    // The smallest value maps to raw 0 and the largest to 65533. A component from 1 to 3 would get
    // offset 1 and scale 65533 / 2 = 32766.5, with a step of about 3.05e-5 and thus an error of at
    // most 1.53e-5 per node.
    EXPECT_NEAR(c.offset, min, 1e-12);
    EXPECT_NEAR(c.scale, 65533 / (max - min), 65533 / (max - min) * 1e-9);
    const double halfStep = (max - min) / 65533 / 2;
    ASSERT_EQ(c.values.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        const double value = c.values[i] / c.scale + c.offset;
        // The factor leaves room for floating-point rounding where a value falls almost midway
        // between two steps.
        EXPECT_LE(std::fabs(value - text_pair::Correction(k, i)), halfStep * (1 + 1e-6))
            << "component " << k << " node " << i;
    }
    // Both ends must be reached; a smaller span would still be readable but would lose resolution.
    EXPECT_EQ(*std::max_element(c.values.begin(), c.values.end()), 65533);
    EXPECT_EQ(*std::min_element(c.values.begin(), c.values.end()), 0);
}

void ExpectDigestsOf(const std::string& bytes) {
    const ParsedPatchFile parsed = ParsePatchFile(bytes);
    // The digests are the last 80 bytes and cover everything before them. The second also takes in
    // the first, so the order of the two matters. Callers assert the file size beforehand.
    const std::string content = bytes.substr(0, bytes.size() - 80);
    EXPECT_EQ(parsed.digest1, patch_fixture::Digest1(content));
    EXPECT_EQ(parsed.digest2, patch_fixture::Digest2(content, parsed.digest1));
}

TEST_F(WritablePatchFile, RoundTripKeepsHeaderAndNodesWithinHalfAStep) {
    // Copied before the write, because writing sets the scale and trans of the rasters in place
    // and the nodes must come through unchanged.
    std::vector<double> before[3];
    CXRasterDouble* rasters[] = {m_patch.GetComponentX_Native(), m_patch.GetComponentY_Native(),
                                 m_patch.GetComponentZ_Native()};
    for (int k = 0; k < 3; ++k)
        before[k].assign(rasters[k]->GetNodes(), rasters[k]->GetNodes() + 12);

    // The directory does not exist yet.
    const std::string path = Path("new/p.bin");
    const long end = Write(path, 2);
    // A successful write says nothing, unlike a failed one.
    EXPECT_EQ(m_stderr, "");
    const std::string bytes = ReadFile(path);
    ASSERT_EQ(bytes.size(), kFileSize);
    EXPECT_EQ(end, static_cast<long>(kFileSize));

    const ParsedPatchFile parsed = ParsePatchFile(bytes);
    const patch_fixture::Header& h = parsed.patch.header;
    EXPECT_EQ(h.version, 2);
    ExpectSetUpHeader(h);
    EXPECT_EQ(h.datum, "DHDN");
    EXPECT_EQ(h.lagestatus, "LS 100");
    EXPECT_EQ(h.epsgCode, "EPSG:31467");
    EXPECT_EQ(h.ellipsoid, "BESSEL");
    EXPECT_EQ(h.project, "GK");
    EXPECT_EQ(h.heightsystem, "DHHN92");
    ExpectComponent(parsed.patch.x, 0);
    ExpectComponent(parsed.patch.y, 1);
    ExpectComponent(parsed.patch.z, 2);
    ExpectDigestsOf(bytes);
    // Quantising changed scale and trans, not the values.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(std::vector<double>(rasters[k]->GetNodes(), rasters[k]->GetNodes() + 12),
                  before[k]);

    CXVeskarPatchRO readOnly;
    // The reader stops after the last component and does not count the digests: 2081 - 80 = 2001.
    EXPECT_EQ(readOnly.ReadRasterBin(wxFileName(path), 0), end - 80);
    // Compares every byte of the header, so the version word, the reserved fields and the tails
    // behind the texts must agree too.
    EXPECT_EQ(std::memcmp(readOnly.GetVeskarPatchStruct(), m_patch.GetVeskarPatchStruct(),
                          sizeof(SVeskarPatch)),
              0);
    EXPECT_EQ(readOnly.GetPatchName(), "NISA7P_P53");
    double value = 0;
    // The position is node 5 itself (row 1, column 1), so the difference comes from quantising and
    // not from interpolation.
    ASSERT_TRUE(readOnly.GetComponentZ()->InterpolBilinear(52.25, 9.25, value));
    EXPECT_NEAR(value, text_pair::Correction(2, 5), 1e-5);

    CXVeskarPatch writable;
    EXPECT_EQ(writable.ReadRasterBin(wxFileName(path), 0), end - 80);
    CXRasterDouble* read[] = {writable.GetComponentX_Native(), writable.GetComponentY_Native(),
                              writable.GetComponentZ_Native()};
    for (int k = 0; k < 3; ++k) {
        ASSERT_EQ(read[k]->GetNNodes(), 12u);
        // One raw step is 1 / scale, so rounding to the nearest step is off by 0.5 / scale at
        // most. The scale is the one read back from the file.
        const double halfStep = 0.5 / read[k]->GetScale();
        for (int i = 0; i < 12; ++i)
            EXPECT_LE(std::fabs(read[k]->GetValue(i) - before[k][i]), halfStep * (1 + 1e-6));
    }
}

TEST_F(WritablePatchFile, Format1WritesTheVersion1HeaderAndTheSameComponents) {
    ASSERT_EQ(Write(Path("v2.bin"), 2), static_cast<long>(kFileSize));
    ASSERT_EQ(Write(Path("v1.bin"), 1), static_cast<long>(kVersion1FileSize));
    const std::string v1 = ReadFile(Path("v1.bin"));
    const std::string v2 = ReadFile(Path("v2.bin"));
    ASSERT_EQ(v1.size(), kVersion1FileSize);
    const ParsedPatchFile parsed = ParsePatchFile(v1);
    EXPECT_EQ(parsed.patch.header.version, 1);
    ExpectSetUpHeader(parsed.patch.header);
    // The 342 component bytes follow the header in either layout. As the same patch is written
    // twice, their equality also shows that the first write does not change the quantisation of
    // the second.
    EXPECT_EQ(v1.substr(1363, 3 * kComponentSize), v2.substr(1659, 3 * kComponentSize));
    ExpectDigestsOf(v1);

    CXVeskarPatchRO readOnly;
    EXPECT_EQ(readOnly.ReadRasterBin(wxFileName(Path("v1.bin")), 0),
              static_cast<long>(kVersion1FileSize - 80));
    EXPECT_EQ(readOnly.GetPatchName(), "NISA7P_P53");
    // The shorter header has no Datum to give, so the field reads as empty although SetUp supplied
    // DHDN.
    EXPECT_EQ(HeaderText(readOnly.GetVeskarPatchStruct()->Datum), "");
    double value = 0;
    ASSERT_TRUE(readOnly.GetComponentX()->InterpolBilinear(52.5, 9.25, value));
    EXPECT_NEAR(value, text_pair::Correction(0, 6), 1e-9);
}

TEST_F(WritablePatchFile, UnknownFormatThrowsBeforeTheFileIsTouched) {
    WriteFile(Path("keep.bin"), "an older file");
    for (int format : {3, -1}) {
        SCOPED_TRACE(format);
        const Thrown thrown =
            Catch([&] { m_patch.WriteRasterBin(wxFileName(Path("keep.bin")), 0, format); });
        EXPECT_EQ(thrown.code, 1222);
        EXPECT_EQ(thrown.message,
                  wxString::Format("Binary Patch Format %d output not available", format));
        EXPECT_EQ(ReadFile(Path("keep.bin")), "an older file");
        // The writer creates missing directories, so the absent directory shows that the format is
        // checked before that step. The exception itself was compared above and is ignored here.
        Catch([&] { m_patch.WriteRasterBin(wxFileName(Path("none/new.bin")), 0, format); });
        EXPECT_FALSE(std::filesystem::exists(Path("none")));
    }
}

TEST_F(WritablePatchFile, OffsetZeroReplacesTheFileAnyOtherAppends) {
    // The old file is longer than the 2081 bytes of a patch, so any remainder left behind would
    // show in the size.
    WriteFile(Path("p.bin"), Repeat('x', 5000));
    EXPECT_EQ(Write(Path("p.bin"), 2), static_cast<long>(kFileSize));
    EXPECT_EQ(ReadFile(Path("p.bin")).size(), kFileSize);

    // A patch after another part of a model file: the digests cover the file
    // from its first byte.
    const std::string before = Repeat('\0', 60) + Repeat('m', 40);
    // These 100 bytes match the offset passed below, so the patch starts right where the file
    // ended.
    WriteFile(Path("model.bin"), before);
    const long end = Write(Path("model.bin"), 2, 100);
    EXPECT_EQ(end, static_cast<long>(100 + kFileSize));
    const std::string bytes = ReadFile(Path("model.bin"));
    EXPECT_EQ(bytes.substr(0, 100), before);
    // The patch bytes do not depend on the offset; only the 80 digest bytes differ, because they
    // also cover the 100 bytes in front.
    EXPECT_EQ(bytes.substr(100, kFileSize - 80), ReadFile(Path("p.bin")).substr(0, kFileSize - 80));
    const std::string content = bytes.substr(0, bytes.size() - 80);
    const std::string digest1 = patch_fixture::Digest1(content);
    EXPECT_EQ(bytes.substr(bytes.size() - 80), digest1 + patch_fixture::Digest2(content, digest1));
    CXVeskarPatchRO readOnly;
    // Positions count from the start of the file and not of the patch: 100 + 2081 - 80 = 2101.
    EXPECT_EQ(readOnly.ReadRasterBin(wxFileName(Path("model.bin")), 100), end - 80);
}

// Both return 0 and leave nothing that passes as a patch.
TEST_F(WritablePatchFile, FailedWritesReturnZeroAndSaySo) {
    WriteFile(Path("plain"), "a regular file");
    // The first path fails because a regular file stands where its directory should be. The second
    // can be opened, but the Linux device /dev/full answers writes with "no space left", so the
    // failure comes only while writing.
    for (const std::string& path : {Path("plain/p.bin"), std::string("/dev/full")}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Write(path, 2), 0);
        EXPECT_EQ(m_stderr, "crc check failed!\n");
        EXPECT_FALSE(PassesDigestCheck(path));
    }
    EXPECT_EQ(ReadFile(Path("plain")), "a regular file");
}

// A header read from a version 1 file keeps its version word 1; written in
// the 1659-byte layout it must not claim the older one.
TEST_F(WritablePatchFile, PatchReadFromVersion1FileWritesAReadableVersion2File) {
    patch_fixture::PatchFileBuilder builder;
    builder.patch.header.version = 1;
    builder.Write(Path("old.bin"));
    CXVeskarPatch old;
    ASSERT_GT(old.ReadRasterBin(wxFileName(Path("old.bin")), 0), 0);
    // SmallPatch: X raw 100 .. 600 at scale 1000, row by row.
    const CXRasterDouble& x = *old.GetComponentX_Native();
    ASSERT_EQ(x.GetNNodes(), 6u);
    // Raw 100 (i + 1) over scale 1000 gives 0.1 for node 0 and 0.6 for node 5.
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(x.GetValue(i), (i + 1) * 0.1);

    testing::internal::CaptureStderr();
    const long end = old.WriteRasterBin(wxFileName(Path("new.bin")), 0, 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    const ParsedPatchFile parsed = ParsePatchFile(ReadFile(Path("new.bin")));
    EXPECT_EQ(parsed.patch.header.version, 2);
    EXPECT_EQ(parsed.patch.header.patchID, "NISA7P");
    CXVeskarPatchRO readOnly;
    EXPECT_EQ(readOnly.ReadRasterBin(wxFileName(Path("new.bin")), 0), end - 80);
    EXPECT_EQ(readOnly.GetPatchName(), "NISA7P_P53");
}

TEST_F(WritablePatchFile, CSourceOfEachComponentUsesThePatchQuantisation) {
    // Here 0 means success and 1 failure, whereas WriteRasterBin returns 0 when it fails.
    EXPECT_EQ(m_patch.WriteCHeader(Path("abc")), 0);
    const char letters[] = "XYZ";
    CXRasterDouble* rasters[] = {m_patch.GetComponentX_Native(), m_patch.GetComponentY_Native(),
                                 m_patch.GetComponentZ_Native()};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const std::string text = ReadFile(Path("abc_mod" + std::to_string(k + 1)));
        char first[128];
        // The scale is read after the call, since the quantisation is set while writing. The
        // expected line is printed with the same 13 decimals, so the comparison covers the exact
        // text.
        std::snprintf(first, sizeof first, "static double mult_%cPatch            = %21.13ef;\n",
                      letters[k], rasters[k]->GetScale());
        EXPECT_EQ(text.substr(0, std::strlen(first)), first);
        EXPECT_NE(text.find(std::string("Rastervektor_") + letters[k] + "Patch[12] = {"),
                  std::string::npos);
        // The span of the binary file's quantisation: 0 .. 65533.
        double top = 0;
        // Repeats the step from value to raw number, (value - trans) * scale; the largest node
        // must land on 65533.
        for (int i = 0; i < 12; ++i)
            top = std::max(
                top, (rasters[k]->GetValue(i) - rasters[k]->GetTrans()) * rasters[k]->GetScale());
        EXPECT_NEAR(top, 65533, 1e-6);
    }
    WriteFile(Path("plain"), "a regular file");
    testing::internal::CaptureStderr();
    EXPECT_EQ(m_patch.WriteCHeader(Path("plain/abc")), 1);
    testing::internal::GetCapturedStderr();
}

TEST_F(WritablePatchFile, OverviewListsTheHeaderThenTheComponents) {
    // The overview goes to standard output, not to standard error like the other messages.
    testing::internal::CaptureStdout();
    m_patch.GiveOverview();
    const std::string text = testing::internal::GetCapturedStdout();
    const std::string header =
        "overview patch\n"
        "version      2\n"
        "Country      DE\n"
        "Comment      Testpatch Hannover\n"
        "PatchID      NISA7P\n"
        "Datum        DHDN\n"
        "Lagestatus   LS 100\n"
        "EPSGCode     EPSG:31467\n"
        "Ellipsoid    BESSEL\n"
        "Project      GK\n"
        "Heightsystem DHHN92\n"
        "PatchVersion 53\n"
        "GPSWeek      0\n"
        "GPSTime      0\n"
        "overview grid\n";
    // The last line of the expected text opens the first grid, so nothing may stand between header
    // and components.
    EXPECT_EQ(text.substr(0, header.size()), header);
    std::size_t grids = 0;
    // Each search starts one character past the last hit, which would otherwise be found again
    // without end.
    for (std::size_t at = text.find("overview grid\n"); at != std::string::npos;
         at = text.find("overview grid\n", at + 1))
        ++grids;
    EXPECT_EQ(grids, 3u);
}

// Each text is cut to its field size less one; the last byte ends the text
// even where the field held a longer one. The other numbers stay.
TEST(WritablePatchSetUp, CutsEveryTextAndKeepsTheGpsFields) {
    CXVeskarPatch patch;
    SVeskarPatch& h = *patch.GetVeskarPatchStruct();
    // Fills the whole field with no closing zero, so the text ends properly only if SetUpPatch
    // writes the last byte itself.
    std::memset(h.Country, 'X', sizeof h.Country);
    std::memset(h.Heightsystem, 'h', sizeof h.Heightsystem);
    h.GPSWeek = 2100;
    h.GPSTime = 345600;
    h.reserved1 = 7;
    h.reserved2 = 8;
    const std::string comment = Repeat('k', 2000);
    const std::string id = Repeat('i', 60);
    const std::string name = Repeat('n', 300);
    const std::string epsg = Repeat('9', 20);
    patch.SetUpPatch("DEU", comment.c_str(), id.c_str(), name.c_str(), 7, 0x1234, "DHDN", nullptr,
                     epsg.c_str(), "BESSEL", "GK", "DHHN92");
    // Unary plus makes a value of each number, so the macro binds its reference to that value and
    // not to the struct member.
    EXPECT_EQ(+h.version, 2);
    EXPECT_EQ(+h.value, 0x1234);
    EXPECT_EQ(+h.PatchVersion, 7u);
    // A field of three bytes keeps two characters and the closing zero, so DEU becomes DE.
    EXPECT_EQ(HeaderText(h.Country), "DE");
    EXPECT_EQ(HeaderText(h.Comment), Repeat('k', 1023));
    EXPECT_EQ(HeaderText(h.PatchID), Repeat('i', 55));
    EXPECT_EQ(HeaderText(h.Name), Repeat('n', 255));
    EXPECT_EQ(HeaderText(h.Datum), "DHDN");
    // A null pointer gives an empty text.
    EXPECT_EQ(HeaderText(h.Lagestatus), "");
    EXPECT_EQ(HeaderText(h.EPSGCode), Repeat('9', 15));
    EXPECT_EQ(HeaderText(h.Heightsystem), "DHHN92");
    // Compares the full field: the bytes behind the six characters must be zero, with none of the
    // earlier h left.
    EXPECT_EQ(std::string(h.Heightsystem, sizeof h.Heightsystem),
              "DHHN92" + Repeat('\0', sizeof h.Heightsystem - 6));
    EXPECT_EQ(+h.GPSWeek, 2100u);
    EXPECT_EQ(+h.GPSTime, 345600u);
    EXPECT_EQ(+h.reserved1, 7u);
    EXPECT_EQ(+h.reserved2, 8u);
    // The name uses the cut ID and pads the patch version to two digits, so 7 gives _P07.
    EXPECT_EQ(patch.GetPatchName(), wxString(Repeat('i', 55)) + "_P07");
}

}  // namespace
