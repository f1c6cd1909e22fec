// Rasters sampled at one position through shared cells give exactly what
// each raster's own interpolation gives: on rasters of one geometry (where
// the cell is shared) and of different geometries (where it is not), at
// positions inside, on cell borders, on the last node lines, just beyond
// them and outside.
#include "trafokern/raster_shared_cells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "trafokern/raster_double.h"
#include "trafokern/raster_int_ro.h"

namespace {

using View = CXRasterIntRo<SRaster_tag>;

struct Geometry {
    double x0, y0;
    unsigned long nX, nY;
    double dx, dy;
    double rowOffset;  // x offset of every odd row
};

// A raster of the geometry whose nodes follow a field chosen by seed.
std::unique_ptr<CXRasterDouble> Grid(const Geometry& g, int seed) {
    auto raster = std::make_unique<CXRasterDouble>();
    const std::vector<unsigned long> counts(g.nY, g.nX);
    std::vector<double> offsets(g.nY, 0.0);
    for (unsigned long i = 1; i < g.nY; i += 2) offsets[i] = g.rowOffset;
    raster->Create(g.x0, g.y0, counts.data(), g.nY, g.dx, g.dy, offsets.data());
    for (unsigned long i = 0; i < raster->GetNNodes(); ++i)
        raster->SetValue(i, std::sin(0.37 * i + seed) * 10 + seed);
    return raster;
}

// Positions in cell units of the first geometry of a case, and beyond.
std::vector<std::pair<double, double>> Positions(const Geometry& g) {
    std::vector<std::pair<double, double>> cells = {
        {0.5, 0.5},
        {0, 0},
        {1, 1},
        {2.25, 0},
        {0, 1.75},
        {g.nX - 1.0, 1},
        {1, g.nY - 1.0},
        {g.nX - 1.0, g.nY - 1.0},
        {g.nX - 1 + 5e-6, 1},
        {1, g.nY - 1 + 5e-5},
        {g.nX - 1 + 2e-4, 1},
        {1, g.nY - 1 + 2e-4},
        {-1e-12, 1},
        {1, -1e-12},
        {-3, 2},
        {g.nX + 3.0, 1},
        {1, g.nY + 3.0},
        {1.999999999, 1},
    };
    std::vector<std::pair<double, double>> positions;
    for (const auto& [cx, cy] : cells) positions.emplace_back(g.x0 + cx * g.dx, g.y0 + cy * g.dy);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    positions.emplace_back(nan, g.y0);
    positions.emplace_back(g.x0, std::numeric_limits<double>::infinity());
    return positions;
}

// Each raster of the list sampled in order through one set of shared cells
// against its own interpolation: the same success and the same bits.
void ExpectSameAsOwn(const std::vector<CXRaster*>& rasters, const Geometry& first) {
    for (const auto& [x, y] : Positions(first)) {
        SCOPED_TRACE(testing::Message() << "at " << x << " " << y);
        CXRasterSharedCells cells;
        // Twice round the list: a raster sampled again meets its own cell.
        for (int round = 0; round < 2; ++round) {
            for (std::size_t k = 0; k < rasters.size(); ++k) {
                SCOPED_TRACE(k);
                double own = -1, shared = -1;
                const bool ownOk = rasters[k]->InterpolBilinear(x, y, own);
                const bool sharedOk = cells.Interpol(CXRasterRef::Of(rasters[k]), x, y, shared);
                EXPECT_EQ(sharedOk, ownOk);
                EXPECT_EQ(std::memcmp(&shared, &own, sizeof own), 0) << shared << " " << own;
            }
        }
    }
}

const Geometry kRegular{47.0, 5.5, 7, 5, 0.02, 0.04, 0};
const Geometry kShifted{47.01, 5.5, 7, 5, 0.02, 0.04, 0};
const Geometry kWider{47.0, 5.5, 7, 5, 0.025, 0.04, 0};
const Geometry kFewerRows{47.0, 5.5, 7, 4, 0.02, 0.04, 0};
const Geometry kOffsetRows{47.0, 5.5, 7, 5, 0.02, 0.04, 0.005};

// Rasters on these geometries, sampled at positions of the first.
struct GeometryCase {
    const char* name;
    std::vector<Geometry> geometries;
};

TEST(RasterSharedCells, DoubleRastersGiveTheirOwnValuesWhetherOrNotTheyShareTheGrid) {
    const GeometryCase cases[] = {
        {"one geometry", {kRegular, kRegular, kRegular}},
        {"origin, width, rows, row offsets differ",
         {kRegular, kShifted, kWider, kFewerRows, kOffsetRows, kRegular}},
        {"offset rows shared", {kOffsetRows, kOffsetRows}},
        {"alternating", {kRegular, kShifted, kRegular, kShifted, kWider, kRegular}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<CXRasterDouble>> owned;
        std::vector<CXRaster*> rasters;
        for (std::size_t k = 0; k < c.geometries.size(); ++k) {
            owned.push_back(Grid(c.geometries[k], static_cast<int>(k)));
            rasters.push_back(owned.back().get());
        }
        // A missing node fails the cells around it in that raster alone.
        owned[1]->SetValue(8, CXRasterDouble::kMissingNode);
        ExpectSameAsOwn(rasters, c.geometries[0]);
    }
}

TEST(RasterSharedCells, ViewsGiveTheirOwnValuesWhetherOrNotTheyShareTheGrid) {
    const GeometryCase cases[] = {
        {"one geometry", {kRegular, kRegular, kRegular}},
        {"geometries differ", {kRegular, kShifted, kWider, kFewerRows, kOffsetRows}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SRaster_tag> records(c.geometries.size());
        std::vector<std::unique_ptr<View>> views;
        std::vector<CXRaster*> rasters;
        for (std::size_t k = 0; k < c.geometries.size(); ++k) {
            auto grid = Grid(c.geometries[k], static_cast<int>(k));
            grid->SetUpBandwidth(65535);
            grid->GetRasterStruct(records[k]);
            views.push_back(std::make_unique<View>(&records[k]));
            rasters.push_back(views.back().get());
        }
        // A view whose record was cleared fails, even on a shared cell.
        records[1].Clear();
        ExpectSameAsOwn(rasters, c.geometries[0]);
    }
}

// A raster of another class interpolates by itself, between shared ones.
class Constant : public CXRaster {
  public:
    using CXRaster::InterpolBilinear;
    bool InterpolBilinear(const double&, const double&, double& value) override {
        value = 7;
        return true;
    }
};

TEST(RasterSharedCells, MixedKindsAndNoRaster) {
    auto a = Grid(kRegular, 1), b = Grid(kRegular, 2);
    SRaster_tag record;
    a->SetUpBandwidth(65535);
    a->GetRasterStruct(record);
    View view(&record);
    Constant constant;
    ExpectSameAsOwn({a.get(), &view, &constant, b.get(), &view}, kRegular);

    CXRasterSharedCells cells;
    double value = -1;
    EXPECT_FALSE(cells.Interpol(CXRasterRef(), 47.01, 5.52, value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(CXRasterRef::Of(&constant).grid, nullptr);
    EXPECT_EQ(CXRasterRef::Of(&constant).view, nullptr);
}

}  // namespace
