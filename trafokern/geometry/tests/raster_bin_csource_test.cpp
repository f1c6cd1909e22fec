// The binary raster file and the C-source export of the double raster.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "raster_test_support.h"
#include "trafokern/raster_double.h"

namespace {

using raster_test::Bytes;
using raster_test::ReadFile;

// Checks the two file outputs of the double raster, the binary form and the C source with 16-bit
// values, against bytes and text spelled out in the tests. In the fixture's raster a node's value
// equals its index, so a skipped or swapped node shows up in the output. The C export takes a
// scale and a trans; with 0 for both it derives them from the node values and leaves them in the
// raster, where the tests read them back. Files are written below the temporary directory through
// Path.
class RasterFiles : public raster_test::TempDirTest {
  protected:
    // 2 rows of 3 nodes with the values 0 to 5.
    void SetUp() override {
        // This override replaces the base class's SetUp, which therefore has to be called here.
        TempDirTest::SetUp();
        // Origin (1, 2), 3 nodes along x, 2 rows, spacing 0.5 by 0.25.
        m_raster.Create(1, 2, 3, 2, 0.5, 0.25);
        for (unsigned i = 0; i < 6; ++i) m_raster.SetValue(i, i);
    }
    CXRasterDouble m_raster;
};

TEST_F(RasterFiles, BinaryFileIsTextHeadGeometryCountsAndNodes) {
    Bytes expected;
    expected.Text("CXRasterDouble Short Raster Version 3.0 1.000000 2.000000 3 2 0.500000 0.250000",
                  256);
    // After the four doubles come the row count 2 and then one node count for each row, 3 and 3.
    expected.F64(1).F64(2).F64(0.5).F64(0.25).U64(2).U64(3).U64(3);
    for (int i = 0; i < 6; ++i) expected.F64(i);
    // 256 bytes of head, 4 doubles (32), 3 counts (24) and 6 nodes (48) make 360.
    ASSERT_EQ(expected.str().size(), 360u);

    // The missing directory is made (one level).
    wxFileName name(Path("new/r.bin"));
    // The result is the position behind the written block, so it can serve as the start of the
    // next write: 0 gives 360, and 360 gives 720.
    EXPECT_EQ(m_raster.WriteRasterBin(name, 0), 360);
    EXPECT_EQ(ReadFile(Path("new/r.bin")), expected.str());
    // A write at the end appends; one at 0 starts the file anew.
    EXPECT_EQ(m_raster.WriteRasterBin(name, 360), 720);
    EXPECT_EQ(ReadFile(Path("new/r.bin")), expected.str() + expected.str());
    // The file held 720 bytes; 360 afterwards shows that the second block is gone and not just
    // overwritten in part.
    EXPECT_EQ(m_raster.WriteRasterBin(name, 0), 360);
    EXPECT_EQ(ReadFile(Path("new/r.bin")).size(), 360u);

    // Both a and a/b are missing here. Only one level is made, so the write fails and returns 0.
    wxFileName deep(Path("a/b/r.bin"));
    EXPECT_EQ(m_raster.WriteRasterBin(deep, 0), 0);
    EXPECT_EQ(m_raster.ReadRasterBin(name, 0), 0);
}

TEST_F(RasterFiles, CSourceOfTwoRowsChoosesScaleAndTransAndCompiles) {
    const std::string file = Path("x_patch.c");
    // The last argument picks the name suffix: 1 gives XPatch, 2 YPatch, 3 ZPatch, and 0 the plain
    // names without a suffix.
    EXPECT_EQ(m_raster.WriteRasterAsCHeader(file, 0, 0, 1), 0);
    EXPECT_EQ(m_raster.GetTrans(), 0);
    // The span of 5 is stretched over the full 16-bit range: 65535 / 5 = 13107, so node 3 is
    // written as 3 * 13107 = 39321.
    EXPECT_EQ(m_raster.GetScale(), 13107);
    EXPECT_EQ(ReadFile(file),
              "static double mult_XPatch            =   1.3107000000000e+04f;\n"
              "static double addi_XPatch            =   0.0000000000000e+00f;\n"
              "static double vonX_XPatch            =   1.0000000000000e+00f;\n"
              "static double vonY_XPatch            =   2.0000000000000e+00f;\n"
              "static KV_ULONG m_nX_XPatch       =                     3;\n"
              "static KV_ULONG m_nY_XPatch       =                     2;\n"
              "static double rasterweite_inX_XPatch =   5.0000000000000e-01f;\n"
              "static double rasterweite_inY_XPatch =   2.5000000000000e-01f;\n"
              "// maximum value=  5.0000000000000e+00f\n"
              "// minumum value=  0.0000000000000e+00f\n"
              "static unsigned short int Rastervektor_XPatch[6] = "
              "{0,13107,26214,39321,52428,65535};\n");

    const std::string compiler = TEST_C_COMPILER;
    // The text comparison above has already run at this point; a skip leaves out just the compile
    // step.
    if (compiler.empty() || !std::filesystem::exists(compiler)) GTEST_SKIP() << "no C compiler";
    // The exported text uses KV_ULONG without defining it, so the command line has to supply the
    // type. The quotes keep paths with spaces in one piece.
    const std::string command = "'" + compiler + "' -c -x c \"-DKV_ULONG=unsigned long\" '" + file +
                                "' -o '" + Path("x_patch.o") + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

TEST_F(RasterFiles, CSourceOfOtherTypeWrites35ValuesALine) {
    CXRasterDouble row;
    // 71 nodes are two full lines of 35 and one value left over, which tests the break after a
    // full line and the short last line. The single spacing counts for both axes.
    row.Create(0, 0, 71, 1, 1.0);
    for (unsigned i = 0; i < 71; ++i) row.SetValue(i, i);
    const std::string file = Path("row.c");
    EXPECT_EQ(row.WriteRasterAsCHeader(file, 1, 0, 0), 0);
    EXPECT_EQ(ReadFile(file),
              "mult =   1.0000000000000e+00f;\n"
              "addi =   0.0000000000000e+00f;\n"
              "create(0.000000,0.000000,71,1,1.000000,1.000000);\n"
              "// maximum value=  7.0000000000000e+01f\n"
              "// minumum value=  0.0000000000000e+00f\n"
              "static unsigned short int Rastervektor[71] = {"
              "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,"
              "31,32,33,34,\n"
              "35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50,51,52,53,54,55,56,57,58,59,60,61,62,"
              "63,64,65,66,67,68,69,\n"
              "70};\n");
}

// Covers the cases where scaling is not a plain stretch from 0: a negative minimum, a span of
// zero, and nodes that a given scale puts outside 16 bits.
TEST_F(RasterFiles, CSourceScalingOfNegativeConstantAndOutOfRangeNodes) {
    CXRasterDouble raster;
    raster.Create(0, 0, 5, 1, 1.0);
    for (unsigned i = 0; i < 5; ++i) raster.SetValue(i, -5.0 + i);
    EXPECT_EQ(raster.WriteRasterAsCHeader(Path("neg.c"), 0, 0, 2), 0);
    EXPECT_EQ(raster.GetTrans(), -5);
    EXPECT_EQ(raster.GetScale(), 65535 / 4.0);
    // The nodes -5 to -1 less trans -5 are 0 to 4. Times 16383.75 they give 0, 16383.75, 32767.5,
    // 49151.25 and 65535, rounded to the nearest integer with the half going up.
    EXPECT_NE(ReadFile(Path("neg.c")).find("Rastervektor_YPatch[5] = {0,16384,32768,49151,65535};"),
              std::string::npos);

    // A constant raster would divide by zero: scale 1e10, every value 0.
    for (unsigned i = 0; i < 5; ++i) raster.SetValue(i, 2.5);
    EXPECT_EQ(raster.WriteRasterAsCHeader(Path("const.c"), 0, 0, 3), 0);
    EXPECT_EQ(raster.GetScale(), 1e10);
    EXPECT_EQ(raster.GetTrans(), 2.5);
    const std::string constant = ReadFile(Path("const.c"));
    EXPECT_NE(constant.find("mult_ZPatch            =   1.0000000000000e+10f;"), std::string::npos);
    EXPECT_NE(constant.find("[5] = {0,0,0,0,0};"), std::string::npos);
    EXPECT_EQ(constant.find("inf"), std::string::npos);
    EXPECT_EQ(constant.find("nan"), std::string::npos);

    // Given scale and trans: values are cut to 0 .. 65535, NaN gives 0.
    const double nodes[] = {-3, 70000, NAN, 1.49, 1.5};
    for (unsigned i = 0; i < 5; ++i) raster.SetValue(i, nodes[i]);
    // The scale 1 and trans 0 passed here take precedence over the 1e10 and 2.5 that the previous
    // export left in the raster. 1.49 therefore becomes 1 and 1.5 becomes 2.
    EXPECT_EQ(raster.WriteRasterAsCHeader(Path("cut.c"), 1, 0, 0), 0);
    EXPECT_NE(ReadFile(Path("cut.c")).find("[5] = {0,65535,0,1,2};"), std::string::npos);
}

TEST_F(RasterFiles, CSourceToUnopenableFileGivesOne) {
    // Unlike the binary writer, the C export does not make the missing directory.
    const std::string file = Path("missing/x.c");
    testing::internal::CaptureStderr();
    EXPECT_EQ(m_raster.WriteRasterAsCHeader(file, 0, 0, 1), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: Could not open file " + file + "\n");
    // The scale is chosen before the file is opened.
    EXPECT_EQ(m_raster.GetScale(), 13107);
}

}  // namespace
