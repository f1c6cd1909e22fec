// The binary record of a polynomial, parsed byte by byte, its refusal of
// damaged records, and the coefficients in whole units.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "plane_test_support.h"
#include "polynom_test_support.h"
#include "trafokern/polynom.h"

namespace {

// Polynomials keep a pointer to one of these objects, as the comparison with &chebyshev below
// shows. Both have to outlive the polynomials that use them, which file scope ensures.
CXPolynomArtNorm power;
CXPolynomArtTsch chebyshev;

// Little-endian fields of a byte string, read without the library's helpers.
std::uint64_t Bits(const std::string& bytes, size_t offset, size_t size) {
    std::uint64_t bits = 0;
    for (size_t b = 0; b < size; ++b)
        bits |= std::uint64_t(static_cast<unsigned char>(bytes[offset + b])) << (8 * b);
    return bits;
}
std::int32_t Int32At(const std::string& bytes, size_t offset) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(Bits(bytes, offset, 4)));
}
// memcpy moves the bit pattern unchanged and avoids the undefined behaviour of a pointer cast, so
// results can be compared with == instead of a tolerance.
double DoubleAt(const std::string& bytes, size_t offset) {
    const std::uint64_t bits = Bits(bytes, offset, 8);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
// The shift works on the unsigned value, so negative numbers come out in two's complement: -1
// becomes four FF bytes.
std::string Int32Bytes(std::int32_t value) {
    std::string bytes;
    for (int b = 0; b < 4; ++b)
        bytes += static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * b)) & 0xFF);
    return bytes;
}
std::string DoubleBytes(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    std::string bytes;
    for (int b = 0; b < 8; ++b) bytes += static_cast<char>((bits >> (8 * b)) & 0xFF);
    return bytes;
}
// The header takes 4 + 4 + 8 + 8 = 24 bytes, and 8 more follow per coefficient. The number of
// coefficients is independent of m and n, so a record can claim more than it holds.
std::string Record(std::int32_t m, std::int32_t n, size_t coefficients) {
    std::string bytes = Int32Bytes(m) + Int32Bytes(n) + DoubleBytes(1.5) + DoubleBytes(-2.5);
    for (size_t k = 0; k < coefficients; ++k) bytes += DoubleBytes(0.25 * double(k));
    return bytes;
}

TEST(Polynom, BinaryRecordRoundTripsWithFieldsAtTheirOffsets) {
    std::vector<double> c(36);
    // Magnitudes run from 2^-18 to 6 * 2^17, and the sevenths fill the mantissa, so a detour
    // through float or short decimal text would change the values.
    for (size_t k = 0; k < c.size(); ++k) c[k] = std::ldexp(1.0 + double(k) / 7, int(k) - 18);
    CXPolynom written;
    Fill(written, &power, 6, 6, c, 3550769.71, 5598827.05, 1000);
    written.SetName("written");

    TempDir dir;
    const std::string path = dir.Path("polynom.bin");
    {
        // The block closes the stream, which flushes the file before it is read back.
        std::ofstream out(path, std::ios::binary);
        ASSERT_EQ(written.WriteBin(&out), 0);
    }
    const std::string bytes = ReadFile(path);
    // 24 bytes of header and 36 * 8 = 288 of coefficients.
    ASSERT_EQ(bytes.size(), 312u);
    EXPECT_EQ(Int32At(bytes, 0), 6);
    EXPECT_EQ(Int32At(bytes, 4), 6);
    EXPECT_EQ(DoubleAt(bytes, 8), 3550769.71);
    EXPECT_EQ(DoubleAt(bytes, 16), 5598827.05);
    for (size_t k = 0; k < c.size(); ++k) EXPECT_EQ(DoubleAt(bytes, 24 + 8 * k), c[k]) << k;

    // Name, normalisation and basis kind are not in the record.
    CXPolynom read;
    // Preset to values that differ from the writer's, so a ReadBin that touched them would be
    // noticed.
    read.SetName("reader");
    read.SetNormierung(2);
    read.SetPolynomArt(&chebyshev);
    std::ifstream in(path, std::ios::binary);
    ASSERT_EQ(read.ReadBin(&in), 0);
    EXPECT_EQ(read.GetM(), 6);
    EXPECT_EQ(read.GetN(), 6);
    EXPECT_EQ(read.GetX0(), 3550769.71);
    EXPECT_EQ(read.GetY0(), 5598827.05);
    EXPECT_EQ(std::vector<double>(read.GetParameter(), read.GetParameter() + 36), c);
    EXPECT_EQ(read.GetName(), "reader");
    EXPECT_EQ(read.GetNormierung(), 2);
    EXPECT_EQ(read.GetPolynomArt(), &chebyshev);
}

TEST(Polynom, DamagedRecordsFailWithoutChangingThePolynomial) {
    // The header cut leaves 10 of 24 bytes, the other one 31 of 32 coefficient bytes. INT32_MAX
    // squared is about 4.6e18 and still fits 64 bits, but multiplied by 8 bytes per coefficient it
    // no longer does, so a size computed without a check would wrap.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"cut in the header", Record(2, 2, 0).substr(0, 10)},
        {"cut in the coefficients", Record(2, 2, 4).substr(0, 24 + 31)},
        {"m = -1", Record(-1, 2, 4)},
        {"n = 0", Record(2, 0, 4)},
        // Far more coefficients claimed than the stream holds, or any memory.
        {"m * n of 2.5e9", Record(50000, 50000, 3)},
        {"m * n beyond any array", Record(INT32_MAX, INT32_MAX, 3)},
    };
    for (const auto& c : cases) {
        CXPolynom p;
        // A known 1 x 2 polynomial, to show that a failed read leaves degrees, origin and
        // coefficients as they were.
        Fill(p, &power, 1, 2, {7, 8}, 3, 4, 5);
        std::istringstream in(c.bytes);
        testing::internal::CaptureStderr();
        EXPECT_EQ(p.ReadBin(&in), 1) << c.what;
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  " CXPolynom::read_bin: Error while reading file\n")
            << c.what;
        EXPECT_EQ(p.GetM(), 1) << c.what;
        EXPECT_EQ(p.GetN(), 2) << c.what;
        EXPECT_EQ(p.GetX0(), 3) << c.what;
        EXPECT_EQ(p.GetParameter()[1], 8) << c.what;
    }
}

TEST(Polynom, WriteToAFailedStreamReportsIt) {
    CXPolynom p;
    // Never opened, so the first write sets the stream's error state.
    std::ofstream closed;
    testing::internal::CaptureStderr();
    EXPECT_EQ(p.WriteBin(&closed), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              " CXPolynom::write_bin: Error while writing file\n");
}

// The quotient 12.5 goes up to 13 and -12.5 goes up to -12; std::round would give -13 for the
// latter.
TEST(Polynom, PolyStructDividesAndRoundsHalvesUp) {
    const struct {
        double c, unit;
        std::int32_t expected;
    } cases[] = {
        {0.0125, 0.001, 13},
        {-0.0125, 0.001, -12},
        // 1.0005 * 1000 would give 1001.
        {1.0005, 0.001, 1000},
        {-3.2, 0.001, -3200},
        {2147483647.0, 1, INT32_MAX},
        {-2147483648.0, 1, INT32_MIN},
    };
    for (const auto& k : cases) {
        CXPolynom p;
        Fill(p, &power, 1, 1, {k.c}, 0, 0, 1);
        // GetPolyStruct allocates the array and the caller releases it with delete[].
        std::int32_t* values = nullptr;
        p.GetPolyStruct(&values, k.unit);
        ASSERT_TRUE(values);
        EXPECT_EQ(values[0], k.expected) << k.c;
        delete[] values;
    }
}

TEST(Polynom, PolyStructRefusesQuotientsBeyond32Bits) {
    // The first two lie just outside the range: 2147483647.5 would round up to one more than
    // INT32_MAX. NAN compares false with both limits, so a check for "too small or too large"
    // alone would let it through.
    const double out_of_range[] = {2147483647.5, -2147483649.0, 1e300, NAN, INFINITY};
    for (double c : out_of_range) {
        CXPolynom p;
        // The bad coefficient comes second, after one that converts. The pointer must still be
        // null afterwards, so no half-filled array is handed out and there is nothing to delete.
        Fill(p, &power, 1, 2, {1, c}, 0, 0, 1);
        std::int32_t* values = nullptr;
        auto e = Thrown([&] { p.GetPolyStruct(&values, 1); });
        ASSERT_TRUE(e) << c;
        EXPECT_EQ(e->GetCode(), 1);
        EXPECT_EQ(e->GetMessage(), "coefficient out of range for integer scaling");
        EXPECT_EQ(values, nullptr);
    }
}

}  // namespace
