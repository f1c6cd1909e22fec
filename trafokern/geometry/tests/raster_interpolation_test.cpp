// Bilinear interpolation of the double raster and of the read-only 16-bit
// view: exactness on bilinear functions and the boundary rules of each.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "trafokern/raster_double.h"
#include "trafokern/raster_int_ro.h"

namespace {

using View = CXRasterIntRo<SRaster_tag>;

// f(x, y) = a + b x + c y + d x y, which bilinear interpolation reproduces.
double F(double x, double y) {
    return 1.5 + 0.25 * x - 0.5 * y + 0.125 * x * y;
}

void Fill(CXRasterDouble& raster) {
    for (unsigned long i = 0; i < raster.GetNNodes(); ++i) {
        double x = 0;
        double y = 0;
        ASSERT_TRUE(raster.GetXY(i, x, y));
        raster.SetValue(i, F(x, y));
    }
}

TEST(RasterInterpolation, ReproducesBilinearFunctionsWithAndWithoutOffsets) {
    for (double offset : {0.0, 0.125}) {
        SCOPED_TRACE(offset);
        const unsigned long counts[] = {9, 9, 9, 9, 9, 9, 9};
        const std::vector<double> offsets(7, offset);
        CXRasterDouble raster;
        raster.Create(3.0, -2.0, counts, 7, 0.25, 0.5, offsets.data());
        Fill(raster);
        raster.SetUpBandwidth(65535);
        SRaster_tag record;
        raster.GetRasterStruct(record);
        View view(&record);

        std::mt19937 random(7);
        std::uniform_real_distribution<double> ux(3.0 + offset, 3.0 + offset + 2.0);
        std::uniform_real_distribution<double> uy(-2.0, 1.0);
        const double quantum = 0.5 / raster.GetScale() + 1e-12;
        for (int i = 0; i < 1000; ++i) {
            const double x = ux(random);
            const double y = uy(random);
            double value = 0;
            ASSERT_TRUE(raster.InterpolBilinear(x, y, value)) << x << " " << y;
            EXPECT_NEAR(value, F(x, y), 1e-12);
            ASSERT_TRUE(view.InterpolBilinear(x, y, value)) << x << " " << y;
            EXPECT_NEAR(value, F(x, y), quantum);
        }
    }
}

// 4 nodes along x by 3 rows, unit cells at the origin.
class Boundary : public ::testing::Test {
  protected:
    void SetUp() override {
        m_raster.Create(0, 0, 4, 3, 1.0);
        Fill(m_raster);
        m_raster.SetUpBandwidth(65535);
        m_raster.GetRasterStruct(m_record);
    }
    CXRasterDouble m_raster;
    SRaster_tag m_record;
};

struct BoundaryCase {
    const char* name;
    double x;
    double y;
    bool doubleOk;
    bool viewOk;
};

TEST_F(Boundary, EachKindHasItsOwnRule) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The double raster fails up to 1e-5 of a cell beyond the last line (the
    // last line itself has no cell); the view accepts up to 1e-4.
    const BoundaryCase cases[] = {
        {"inside", 1.5, 0.5, true, true},
        {"on the last x line", 3, 0.5, true, true},
        {"on the last y line", 1.5, 2, true, true},
        {"on the last corner", 3, 2, true, true},
        {"x 5e-6 beyond", 3 + 5e-6, 0.5, false, true},
        {"x 2e-5 beyond", 3 + 2e-5, 0.5, false, true},
        {"x 5e-5 beyond", 3 + 5e-5, 0.5, false, true},
        {"x 2e-4 beyond", 3 + 2e-4, 0.5, false, false},
        {"y 5e-6 beyond", 1.5, 2 + 5e-6, false, true},
        {"y 5e-5 beyond", 1.5, 2 + 5e-5, false, true},
        {"y 2e-4 beyond", 1.5, 2 + 2e-4, false, false},
        {"x just below the origin", -1e-9, 0.5, false, false},
        {"y just below the origin", 0.5, -1e-9, false, false},
        {"NaN x", nan, 0.5, false, false},
        {"NaN y", 0.5, nan, false, false},
        {"infinite y", 0.5, inf, false, false},
        {"huge x", 1e300, 0.5, false, false},
        {"huge negative y", 0.5, -1e300, false, false},
    };
    View view(&m_record);
    const double quantum = 0.5 / m_raster.GetScale() + 1e-12;
    for (const BoundaryCase& c : cases) {
        SCOPED_TRACE(c.name);
        double value = 99;
        EXPECT_EQ(m_raster.InterpolBilinear(c.x, c.y, value), c.doubleOk);
        if (c.doubleOk) {
            EXPECT_NEAR(value, F(c.x, c.y), 1e-12);
        } else {
            EXPECT_EQ(value, 0);
        }
        value = 99;
        EXPECT_EQ(view.InterpolBilinear(c.x, c.y, value), c.viewOk);
        // Beyond the last line the view extrapolates the last cell.
        EXPECT_NEAR(value, c.viewOk ? F(c.x, c.y) : 0, c.viewOk ? quantum : 0);
    }
}

TEST_F(Boundary, RecordOutsideGivesOneAndZeroHeight) {
    View view(&m_record);
    for (CXRaster* raster : {static_cast<CXRaster*>(&m_raster), static_cast<CXRaster*>(&view)}) {
        DB_koord outside{5, 0.5, 7, 1, 1, 1, 0, 0, 0};
        EXPECT_EQ(raster->InterpolBilinear(&outside), 1);
        EXPECT_EQ(outside.z, 0);
        DB_koord inside{1.5, 0.5, 7, 1, 1, 1, 0, 0, 0};
        EXPECT_EQ(raster->InterpolBilinear(&inside), 0);
        EXPECT_NEAR(inside.z, F(1.5, 0.5), 1e-4);
        EXPECT_EQ(raster->InterpolBilinear(static_cast<DB_koord*>(nullptr)), 1);
    }
}

TEST_F(Boundary, MissingNodeFailsEveryCellTouchingIt) {
    m_raster.SetValue(m_raster.GetIndex(1, 1), CXRasterDouble::kMissingNode);
    double value = 99;
    for (double x : {0.5, 1.5}) {
        for (double y : {0.5, 1.5}) {
            EXPECT_FALSE(m_raster.InterpolBilinear(x, y, value)) << x << " " << y;
            EXPECT_EQ(value, 0);
        }
    }
    EXPECT_TRUE(m_raster.InterpolBilinear(2.5, 0.5, value));
    m_raster.SetValue(m_raster.GetIndex(1, 1), -9999.998);
    EXPECT_TRUE(m_raster.InterpolBilinear(0.5, 0.5, value));
}

TEST_F(Boundary, ViewKnowsNoMissingValue) {
    // A raw 0 with this offset is the double raster's missing value.
    m_record.scale = 1;
    m_record.offset = CXRasterDouble::kMissingNode;
    std::fill(m_record.values.begin(), m_record.values.end(), 0);
    View view(&m_record);
    double value = 0;
    EXPECT_TRUE(view.InterpolBilinear(0.5, 0.5, value));
    EXPECT_EQ(value, CXRasterDouble::kMissingNode);
}

TEST_F(Boundary, ViewTakesScaleZeroAsOne) {
    m_record.scale = 0;
    m_record.offset = 2;
    std::fill(m_record.values.begin(), m_record.values.end(), 10);
    View view(&m_record);
    double value = 0;
    EXPECT_TRUE(view.InterpolBilinear(0.5, 0.5, value));
    EXPECT_EQ(value, 12);
}

TEST_F(Boundary, ViewOfClearedOrInconsistentRecordFails) {
    double value = 99;
    {
        View view(&m_record);
        SRaster_tag cleared = m_record;
        View clearedView(&cleared);
        CXRasterDouble::ClearRasterStructure(cleared);
        EXPECT_FALSE(clearedView.InterpolBilinear(1.5, 0.5, value));
        EXPECT_EQ(value, 0);
        EXPECT_TRUE(view.InterpolBilinear(1.5, 0.5, value));
    }
    SRaster_tag broken = m_record;
    broken.values.pop_back();
    View brokenView(&broken);
    value = 99;
    EXPECT_FALSE(brokenView.InterpolBilinear(1.5, 0.5, value));
    EXPECT_EQ(value, 0);
}

// A row of 2 nodes after one of 4: the upper row is read at the lower row's
// column, so the cells beyond the upper row's end have no upper nodes. The
// view must not read them from the next row or past its values.
TEST(RasterInterpolation, ShortUpperRowFailsWithoutReadingBeyondIt) {
    for (unsigned long rows : {2ul, 3ul}) {
        SCOPED_TRACE(rows);
        const unsigned long counts[] = {4, 2, 4};
        const double offsets[] = {0, 0, 0};
        CXRasterDouble raster;
        raster.Create(0, 0, counts, rows, 1.0, 1.0, offsets);
        for (unsigned long i = 0; i < raster.GetNNodes(); ++i) raster.SetValue(i, i + 1.0);
        SRaster_tag record;
        raster.GetRasterStruct(record);
        View view(&record);
        for (CXRaster* r : {static_cast<CXRaster*>(&raster), static_cast<CXRaster*>(&view)}) {
            double value = 99;
            EXPECT_TRUE(r->InterpolBilinear(0.5, 0.5, value));
            EXPECT_NEAR(value, (1 + 2 + 5 + 6) / 4.0, 1e-9);
            EXPECT_FALSE(r->InterpolBilinear(1.5, 0.5, value));
            EXPECT_FALSE(r->InterpolBilinear(2.5, 0.5, value));
            EXPECT_EQ(value, 0);
        }
    }
}

TEST(RasterInterpolation, ViewOfOneRowOrOneColumnHasNoCell) {
    for (auto [nX, nY] : {std::pair{1ul, 3ul}, std::pair{3ul, 1ul}}) {
        CXRasterDouble raster;
        raster.Create(0, 0, nX, nY, 1.0);
        SRaster_tag record;
        raster.GetRasterStruct(record);
        View view(&record);
        double value = 99;
        EXPECT_FALSE(view.InterpolBilinear(0, 0, value)) << nX << "x" << nY;
        EXPECT_FALSE(raster.InterpolBilinear(0, 0, value)) << nX << "x" << nY;
    }
}

// Rows with their own x offsets: fx is measured from the lower row's offset
// and the upper row is read at the same column index.
TEST(RasterInterpolation, UpperRowIsReadAtTheLowerRowsColumn) {
    const unsigned long counts[] = {3, 3};
    const double offsets[] = {0, 0.5};
    CXRasterDouble raster;
    raster.Create(0, 0, counts, 2, 1.0, 1.0, offsets);
    const double nodes[] = {0, 10, 20, 100, 110, 120};
    for (unsigned i = 0; i < 6; ++i) raster.SetValue(i, nodes[i]);
    double value = 0;
    ASSERT_TRUE(raster.InterpolBilinear(1.25, 0.5, value));
    // col 1, fx 0.25, fy 0.5: rows blended at columns 1 and 2 of each row.
    EXPECT_DOUBLE_EQ(value, (0.5 * 10 + 0.5 * 110) * 0.75 + (0.5 * 20 + 0.5 * 120) * 0.25);
}

TEST(RasterInterpolation, CornerRecordsBlendBetweenEdgeMidpoints) {
    DB_koord p1{0, 0, 1, 0, 0, 0, 0, 0, 0};
    DB_koord p2{2, 0, 3, 0, 0, 0, 0, 0, 0};
    DB_koord p3{0, 4, 5, 0, 0, 0, 0, 0, 0};
    DB_koord p4{2, 4, 7, 0, 0, 0, 0, 0, 0};
    DB_koord t{0.5, 3, 0, 9, 9, 9, 9, 9, 9};
    CXRaster::InterpolBilinear(&p1, &p2, &p3, &p4, &t, 0, 0);
    // u = 0.25, r = 0.75.
    EXPECT_DOUBLE_EQ(t.x, 0.5);
    EXPECT_DOUBLE_EQ(t.y, 3);
    EXPECT_DOUBLE_EQ(t.z, 0.75 * (0.25 * 1 + 0.75 * 5) + 0.25 * (0.25 * 3 + 0.75 * 7));
    EXPECT_EQ(t.sx, 9);
    EXPECT_EQ(t.ryz, 9);
}

}  // namespace
