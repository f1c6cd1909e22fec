// The grid initializer: empty before initialize (shift questions refused,
// not crashed on), each raster then loaded by the loader of its name, and
// the height shift of every Land in both mappings.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "trafokern/kv_exception.h"
#include "trafokerndata/grids_de_dhhn92.h"
#include "trafokerndata/grids_de_dhhn92_initializer.h"

namespace {

// Keeps the base mapping of the shifts; only the geoid raster, which holds
// the shifts, is loaded.
class BaseMappingInitializer : public CXGridsDEInitializer {
  public:
    // The int constructor gives this object the DHHN92 shifts, so both mappings draw on the same
    // values and differ only in which of them a Land gets.
    void initialize() override { LoadGrid(kDbrefGeoidPrecise, new CXGridsDEDhhn92(0)); }
};

using Getter = CXGridsDE* (CXGridsDEInitializer::*)() const;
using Loader = int (CXGridsDE::*)();

// One name serves as text, as getter of the initializer and as loader of the raster class, so a
// raster that lacks either member does not compile, and getter and loader cannot be mismatched in
// a row.
const struct {
    const char* name;
    Getter getter;
    // Points to a member of the base class, but is called on a CXGridsDEDhhn92, so a virtual
    // loader runs in its overridden form.
    Loader loader;
} kRasters[] = {
#define RASTER(name) \
    { #name, &CXGridsDEInitializer::name, &CXGridsDE::name }
    RASTER(get_dbref_geoid_precise),
    RASTER(get_restfehler_nnundulation),
    RASTER(get_dhdn_y_posdiff_L1),
    RASTER(get_dhdn_x_posdiff_B1),
    RASTER(get_dhdn_y_restfehler_L1),
    RASTER(get_dhdn_x_restfehler_B1),
    RASTER(get_dhdn_y_posdiff_L2),
    RASTER(get_dhdn_x_posdiff_B2),
    RASTER(get_dhdn_y_restfehler_L2),
    RASTER(get_dhdn_x_restfehler_B2),
    RASTER(get_stn_y_posdiff_L),
    RASTER(get_stn_x_posdiff_B),
    RASTER(get_bran_oldstn_x_posdiff_B),
    RASTER(get_bran_oldstn_y_posdiff_L),
    RASTER(get_bran_oldstn_z_posdiff_h),
    RASTER(GetXPatchsub),
    RASTER(GetYPatchsub),
    RASTER(GetZPatchsub),
    RASTER(GetZPatchDhhn92sub),
#undef RASTER
};

using Shift = double (CXGridsDEInitializer::*)();

// The shift of each Land with the DHHN92 rasters, in both mappings.
const struct {
    // The macro pastes this name onto GetHeightShift_, so the text in a failure message and the
    // method called cannot differ.
    const char* land;
    Shift shift;
    // Each value is one of the four shifts: 0.149336 is HN76, -0.00304904 DHHN85, -0.0158799
    // DHHN12 and 0 DHHN92. The mappings differ only for BREM and HAMB, which go from DHHN85 to
    // DHHN12 in the base mapping, and for SLHO, which goes from DHHN92 to DHHN12.
    double dhhn92Mapping;
    double baseMapping;
} kLands[] = {
#define LAND(land, dhhn92, base) \
    { #land, &CXGridsDEInitializer::GetHeightShift_##land, dhhn92, base }
    LAND(BREM, -0.00304904, -0.0158799),
    LAND(HAMB, -0.00304904, -0.0158799),
    LAND(SLHO, 0, -0.0158799),
    LAND(MEVO, 0.149336, 0.149336),
    LAND(SACH, 0.149336, 0.149336),
    LAND(BRAO, 0.149336, 0.149336),
    LAND(REPF, -0.00304904, -0.00304904),
    LAND(SAAR, -0.00304904, -0.00304904),
    LAND(NISA, -0.0158799, -0.0158799),
    LAND(NOWE, -0.0158799, -0.0158799),
    LAND(HESS, -0.0158799, -0.0158799),
    LAND(BAWU, -0.0158799, -0.0158799),
    LAND(BAYE, -0.0158799, -0.0158799),
    LAND(THUE, 0, 0),
    LAND(BRAN, 0, 0),
    LAND(BERL, 0, 0),
    LAND(SAAN, 0, 0),
#undef LAND
};

// Runs the call and demands code 2001 with its message; a call that returns normally is recorded
// as a failure, but the test goes on to the next one.
template <class Call>
void ExpectNotInitialized(Call call) {
    try {
        call();
        ADD_FAILURE() << "no exception";
    } catch (CXKvException* e) {
        // The exception is thrown as a pointer, so the handler has to free it; the unique_ptr does
        // so when the handler ends.
        std::unique_ptr<CXKvException> owned(e);
        EXPECT_EQ(e->GetCode(), 2001);
        EXPECT_EQ(e->GetMessage(), "grids not initialized");
    }
}

// All tests of this suite share one initializer, loaded once before the first and deleted after
// the last. They may only read from it, as a change would carry over into the next test.
class Initialized : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_grids = new CXGridsDEDhhn92Initializer;
        s_grids->initialize();
    }
    static void TearDownTestSuite() { delete s_grids; }
    static CXGridsDEDhhn92Initializer* s_grids;
};

CXGridsDEDhhn92Initializer* Initialized::s_grids = nullptr;

TEST(GridInitializer, BeforeInitializeRastersAreNullAndShiftsRefused) {
    CXGridsDEDhhn92Initializer grids;
    // The pointers must be null and not refer to empty rasters, since callers can tell an unloaded
    // grid only by that.
    for (const auto& raster : kRasters) EXPECT_EQ((grids.*raster.getter)(), nullptr) << raster.name;
    ExpectNotInitialized([&] { grids.GetDhhn12Shift(); });
    ExpectNotInitialized([&] { grids.GetDhhn85Shift(); });
    ExpectNotInitialized([&] { grids.GetDhhn92Shift(); });
    ExpectNotInitialized([&] { grids.GetHn76Shift(); });
    for (const auto& land : kLands) {
        SCOPED_TRACE(land.land);
        ExpectNotInitialized([&] { (grids.*land.shift)(); });
    }
}

TEST_F(Initialized, EachRasterIsTheOneItsLoaderFills) {
    for (const auto& raster : kRasters) {
        SCOPED_TRACE(raster.name);
        CXGridsDE* held = (s_grids->*raster.getter)();
        ASSERT_NE(held, nullptr);
        // Built with the int constructor of the DHHN92 class.
        ASSERT_NE(dynamic_cast<CXGridsDEDhhn92*>(held), nullptr);
        EXPECT_EQ(held->GetHn76Shift(), 0.149336);
        EXPECT_EQ(held->GetDhhn12Shift(), -0.0158799);
        // A fresh object filled directly by the loader of the same name is the reference, so a
        // getter that returned some other raster would differ in its geometry or nodes.
        CXGridsDEDhhn92 expected(0);
        (expected.*raster.loader)();
        // This has to stop the test on a difference, because the memcmp below reads the node count
        // of held from both arrays.
        ASSERT_EQ(held->GetNNodes(), expected.GetNNodes());
        EXPECT_EQ(held->GetOriginX(), expected.GetOriginX());
        EXPECT_EQ(held->GetOriginY(), expected.GetOriginY());
        EXPECT_EQ(held->GetWidhtX(), expected.GetWidhtX());
        EXPECT_EQ(held->GetWidhtY(), expected.GetWidhtY());
        EXPECT_EQ(held->GetScale(), expected.GetScale());
        EXPECT_EQ(held->GetTrans(), expected.GetTrans());
        // Compares the bytes of the doubles, so even a difference in the last bit counts.
        EXPECT_EQ(
            std::memcmp(held->GetNodes(), expected.GetNodes(), held->GetNNodes() * sizeof(double)),
            0);
    }
}

TEST_F(Initialized, ShiftsComeFromTheDhhn92Rasters) {
    EXPECT_EQ(s_grids->GetHn76Shift(), 0.149336);
    EXPECT_EQ(s_grids->GetDhhn85Shift(), -0.00304904);
    EXPECT_EQ(s_grids->GetDhhn12Shift(), -0.0158799);
    EXPECT_EQ(s_grids->GetDhhn92Shift(), 0);
    // Asked through the base class, the initializer must still use the mapping of its own class:
    // BREM has to give -0.00304904 here, not the -0.0158799 of the base mapping.
    CXGridsDEInitializer& base = *s_grids;
    for (const auto& land : kLands)
        EXPECT_EQ((base.*land.shift)(), land.dhhn92Mapping) << land.land;
}

TEST(GridInitializer, TheBaseMappingGivesDhhn12ForTheNorthernLaender) {
    BaseMappingInitializer grids;
    grids.initialize();
    for (const auto& land : kLands) EXPECT_EQ((grids.*land.shift)(), land.baseMapping) << land.land;
}

}  // namespace
