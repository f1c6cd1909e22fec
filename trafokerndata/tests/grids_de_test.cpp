// The raster classes themselves: the shifts each constructor gives, and
// bilinear interpolation in a loaded raster, asked with latitude first.
#include <gtest/gtest.h>

#include "datumcalc.h"
#include "trafokerndata/grids_de_dhhn92.h"

namespace {

// The base class with its abstract loaders stubbed, to see its own shifts.
class BaseGrids : public CXGridsDE {
  public:
    using CXGridsDE::CXGridsDE;
    int get_dbref_geoid_precise() override { return 0; }
    int get_restfehler_nnundulation() override { return 0; }
    int GetZPatchDhhn92sub() override { return 0; }
};

struct Shifts {
    double hn76, dhhn85, dhhn12, dhhn92;
};

// The getters are listed in the field order of Shifts, because the aggregate is filled by
// position; swapping two of them would compare the wrong heights.
Shifts ShiftsOf(CXGridsDE& grid) {
    return {grid.GetHn76Shift(), grid.GetDhhn85Shift(), grid.GetDhhn12Shift(),
            grid.GetDhhn92Shift()};
}

void ExpectShifts(CXGridsDE& grid, const Shifts& expected) {
    const Shifts got = ShiftsOf(grid);
    // Exact comparison is intended: the shifts must be the very constants below, not values within
    // a tolerance.
    EXPECT_EQ(got.hn76, expected.hn76);
    EXPECT_EQ(got.dhhn85, expected.dhhn85);
    EXPECT_EQ(got.dhhn12, expected.dhhn12);
    EXPECT_EQ(got.dhhn92, expected.dhhn92);
}

constexpr Shifts kBaseShifts{0.14909, 0.00327, -0.00935, 0};
constexpr Shifts kDhhn92Shifts{0.149336, -0.00304904, -0.0158799, 0};

TEST(GridsDE, IntConstructorsGiveTheShiftsOfTheirClass) {
    BaseGrids base(0);
    ExpectShifts(base, kBaseShifts);
    CXGridsDEDhhn92 dhhn92(0);
    ExpectShifts(dhhn92, kDhhn92Shifts);
    // Loading leaves the shifts alone.
    dhhn92.get_stn_x_posdiff_B();
    ExpectShifts(dhhn92, kDhhn92Shifts);
}

TEST(GridsDE, DefaultConstructorsStartAtZeroUntilInitShifts) {
    BaseGrids base;
    ExpectShifts(base, {0, 0, 0, 0});
    base.InitShifts();
    ExpectShifts(base, kBaseShifts);
    CXGridsDEDhhn92 dhhn92;
    ExpectShifts(dhhn92, {0, 0, 0, 0});
    // Called through the base class, InitShifts must still set the DHHN92 values, so it has to
    // dispatch on the class of the object; otherwise kBaseShifts would appear here.
    CXGridsDE& asBase = dhhn92;
    asBase.InitShifts();
    ExpectShifts(dhhn92, kDhhn92Shifts);
}

TEST(GridsDE, InterpolatesBetweenNodesWithLatitudeFirst) {
    CXGridsDEDhhn92 geoid(0);
    geoid.get_dbref_geoid_precise();
    // Node (c 400, r 600) at B 49.5, L 9.5 and its neighbours in B and L.
    const double node = geoid.GetValue(600 * 1200 + 400);
    const double nextB = geoid.GetValue(600 * 1200 + 401);
    const double nextL = geoid.GetValue(601 * 1200 + 400);
    // The three nodes must differ, or the cases below could pass with latitude and longitude
    // exchanged.
    ASSERT_NE(node, nextB);
    ASSERT_NE(node, nextL);
    ASSERT_NE(nextB, nextL);
    // A step of 0.00375 is half the node spacing, so two neighbours weigh one half each and the
    // mean is expected. The last case is the corner where node 0 lies.
    const struct {
        double b, l, expected;
    } cases[] = {
        {49.5, 9.5, node},
        {49.5 + 0.00375, 9.5, (node + nextB) / 2},
        {49.5, 9.5 + 0.00375, (node + nextL) / 2},
        {46.5, 5.0, geoid.GetValue(0)},
    };
    for (const auto& c : cases) {
        double value = 0;
        EXPECT_TRUE(geoid.InterpolBilinear(c.b, c.l, value)) << c.b << " " << c.l;
        EXPECT_NEAR(value, c.expected, 1e-9) << c.b << " " << c.l;
    }
}

TEST(GridsDE, InterpolationOutsideTheRasterFails) {
    CXGridsDEDhhn92 grid(0);
    grid.get_dhdn_x_posdiff_B1();
    // One point for each side of the raster, then a latitude and longitude in exchanged order,
    // which must be refused and not silently turned round.
    const struct {
        double b, l;
    } outside[] = {{46.99, 10.0}, {55.21, 10.0}, {50.0, 5.49}, {50.0, 15.23}, {10.0, 50.0}};
    for (const auto& p : outside) {
        double value = 1;
        EXPECT_FALSE(grid.InterpolBilinear(p.b, p.l, value)) << p.b << " " << p.l;
        // The overload for a coordinate takes latitude in x and longitude in y, and reports the
        // failure as 1 where the other returns false.
        DB_koord koord{};
        koord.x = p.b;
        koord.y = p.l;
        EXPECT_EQ(grid.InterpolBilinear(&koord), 1);
    }
}

}  // namespace
