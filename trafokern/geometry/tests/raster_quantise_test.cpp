// The 16-bit quantised form of the double raster and its record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "raster_test_support.h"
#include "trafokern/raster_double.h"

namespace {

// Checks the conversion between double nodes and 16-bit raw values, in both directions.
// SetUpBandwidth picks trans and scale from the node values, GetRasterStruct stores (value -
// trans) * scale rounded to an integer, and ReadRaster or SetGrid restores raw / scale + trans.
// SetUpBandwidth has to run after the nodes are set, since it reads their range. The last test
// fixes the byte order of the record's head.
TEST(RasterQuantise, SetUpBandwidthSpansTheStepsFromTheMinimum) {
    CXRasterDouble raster;
    raster.Create(0, 0, 3, 1, 1.0);
    raster.SetValue(0, -2);
    raster.SetValue(1, 0.5);
    raster.SetValue(2, 8);
    raster.SetUpBandwidth(65535);
    EXPECT_EQ(raster.GetTrans(), -2);
    // The span is 8 - (-2) = 10, and two of the 65535 steps stay unused. Node 0.5 becomes 2.5 *
    // 6553.3 = 16383.25, stored as 16383.
    EXPECT_DOUBLE_EQ(raster.GetScale(), 65533 / 10.0);
    SRaster_tag record;
    raster.GetRasterStruct(record);
    EXPECT_EQ(record.values, (std::vector<std::uint16_t>{0, 16383, 65533}));
}

TEST(RasterQuantise, ConstantRasterGetsScale1e10AndZeros) {
    CXRasterDouble raster;
    raster.Create(0, 0, 2, 2, 1.0);
    for (unsigned i = 0; i < 4; ++i) raster.SetValue(i, 3.25);
    raster.SetUpBandwidth(65535);
    // The span is 0 and cannot be divided by, so a fixed scale is used; every node equals trans
    // and is stored as 0.
    EXPECT_EQ(raster.GetScale(), 1e10);
    EXPECT_EQ(raster.GetTrans(), 3.25);
    SRaster_tag record;
    raster.GetRasterStruct(record);
    EXPECT_EQ(record.values, std::vector<std::uint16_t>(4, 0));
}

TEST(RasterQuantise, RecordTakesGeometryAndLowSixteenBitsWithoutClamping) {
    const unsigned long counts[] = {3, 1};
    const double offsets[] = {0.5, -0.25};
    CXRasterDouble raster;
    raster.Create(1, 2, counts, 2, 0.1, 0.2, offsets);
    const unsigned short raw[] = {65535, 0, 6, 3};
    raster.SetGrid(raw, 2.0, 10.0);
    // The raw value is divided by the scale before trans is added; raw 6 gives 6 / 2 + 10 = 13.
    EXPECT_EQ(raster.GetValue(0), 10 + 65535 / 2.0);
    EXPECT_EQ(raster.GetValue(2), 13);
    // (v - 10) * 2 is 65539, -1, 2.5, -2: rounded and cut to 16 bits 3, 65535, 3, 65534.
    const double nodes[] = {10 + 65539 / 2.0, 9.5, 11.25, 9.0};
    for (unsigned i = 0; i < 4; ++i) raster.SetValue(i, nodes[i]);
    SRaster_tag record;
    // A preset mark: filling the record must leave this field alone.
    record.reserved = 0xBEEF;
    // Seven stale values, more than the raster's four nodes, show that the list is replaced and
    // not appended to or partly overwritten.
    record.values = {1, 2, 3, 4, 5, 6, 7};
    raster.GetRasterStruct(record);
    EXPECT_EQ(record.reserved, 0xBEEF);
    EXPECT_EQ(record.x0, 1);
    EXPECT_EQ(record.y0, 2);
    EXPECT_EQ(record.dx, 0.1);
    EXPECT_EQ(record.dy, 0.2);
    EXPECT_EQ(record.scale, 2);
    EXPECT_EQ(record.offset, 10);
    EXPECT_EQ(record.nY, 2u);
    EXPECT_EQ(record.nX, (std::vector<std::uint32_t>{3, 1}));
    EXPECT_EQ(record.offsetX, (std::vector<double>{0.5, -0.25}));
    // Values wrap modulo 65536 here, whereas the C-source export cuts them to the range: 65539 is
    // stored as 3, not 65535.
    EXPECT_EQ(record.values, (std::vector<std::uint16_t>{3, 65535, 3, 65534}));
}

TEST(RasterQuantise, ReadRasterRebuildsRowsAndValues) {
    SRaster_tag record;
    record.x0 = 5;
    record.y0 = 6;
    record.dx = 0.5;
    record.dy = 0.25;
    record.scale = 4;
    record.offset = -1;
    record.nY = 3;
    // Row 1 is empty, so the first two values belong to row 0 and the third to row 2.
    record.nX = {2, 0, 1};
    record.offsetX = {0, 1, 2};
    record.values = {0, 4, 10};
    CXRasterDouble raster;
    raster.ReadRaster(record);
    EXPECT_EQ(raster.GetNY(), 3u);
    EXPECT_EQ(raster.GetNX(2), 1u);
    EXPECT_EQ(raster.GetOffsetX()[2], 2);
    EXPECT_EQ(raster.GetScale(), 4);
    EXPECT_EQ(raster.GetTrans(), -1);
    EXPECT_EQ(raster.GetValue(0), -1);
    EXPECT_EQ(raster.GetValue(1), 0);
    // 10 / 4 - 1 = 1.5.
    EXPECT_EQ(raster.GetValue(2), 1.5);

    // A scale of 0 counts as 1, as in the read-only view.
    record.scale = 0;
    raster.ReadRaster(record);
    // With the scale taken as 1 the same raw value gives 10 / 1 - 1 = 9.
    EXPECT_EQ(raster.GetValue(2), 9);
}

TEST(RasterQuantise, InconsistentRecordIsRejected) {
    SRaster_tag record;
    record.nY = 2;
    record.nX = {2, 2};
    record.offsetX = {0, 0};
    record.values = {1, 2, 3};
    CXRasterDouble raster;
    raster.Create(0, 0, 1, 1, 1.0);
    // The row counts add up to 4 nodes, but there are 3 values.
    EXPECT_EQ(raster_test::Catch([&] { raster.ReadRaster(record); }).code, 1114);
    record.values.push_back(4);
    // Now the values match the counts, but nY announces a third row that nX and offsetX do not
    // have.
    record.nY = 3;
    EXPECT_EQ(raster_test::Catch([&] { raster.ReadRaster(record); }).code, 1114);
    // The rejected records have not touched the raster, which still has its single node.
    EXPECT_EQ(raster.GetNNodes(), 1u);
}

TEST(RasterTagHead, FieldsInFileOrderLittleEndian) {
    SRaster_tag record;
    record.reserved = 0x0102;
    record.x0 = 1.5;
    record.y0 = -2;
    record.dx = 0.25;
    record.dy = 0.5;
    record.scale = 1000;
    record.offset = -3.75;
    // Four different bytes, so that a swapped order cannot go unnoticed; the lowest, 0x04, comes
    // first in the file.
    record.nY = 0x01020304;
    // The fields follow one another without padding: 2 + 6 * 8 + 4 = 54 bytes.
    const std::string expected = raster_test::Bytes()
                                     .U8(0x02)
                                     .U8(0x01)
                                     .F64(1.5)
                                     .F64(-2)
                                     .F64(0.25)
                                     .F64(0.5)
                                     .F64(1000)
                                     .F64(-3.75)
                                     .I32(0x01020304)
                                     .str();
    unsigned char head[kRasterTagHeadSize];
    WriteRasterTagHead(record, head);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(head), sizeof head), expected);
    SRaster_tag back;
    // Reading the head back must restore the fields exactly, which holds for the doubles too
    // because their bytes are copied and not printed as text.
    ReadRasterTagHead(head, back);
    EXPECT_EQ(back.reserved, record.reserved);
    EXPECT_EQ(back.offset, record.offset);
    EXPECT_EQ(back.nY, record.nY);
}

}  // namespace
