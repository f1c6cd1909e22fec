// The rasters of a state's correction pass sampled at one position through
// the pipeline's sampler give each raster's own value and count each failed
// sample once: for a Land state whose grids partly share their geometry and
// whose patch components share theirs, and for a patch whose components do
// not.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "point_steps.h"
#include "states_dhdn.h"
#include "states_frames.h"
#include "trafokern/raster_double.h"
#include "trafokern/raster_int_ro.h"
#include "veskar_test_support.h"

namespace {

using veskar_test::Grids;
using veskar_test::Polynomials;
using View = CXRasterIntRo<SRaster_tag>;

// A file patch stand-in whose three components are views of records of the
// given origins (degrees of latitude; the other numbers are shared).
class ViewPatch : public CXVeskarPatchRO {
  public:
    explicit ViewPatch(const double (&lat0)[3]) {
        for (int k = 0; k < 3; ++k) {
            CXRasterDouble grid;
            grid.Create(lat0[k], 9.0, 9, 7, 0.25, 0.25);
            for (unsigned long i = 0; i < grid.GetNNodes(); ++i) grid.SetValue(i, 0.01 * (i + k));
            grid.SetUpBandwidth(65535);
            grid.GetRasterStruct(m_records[k]);
            m_views[k] = std::make_unique<View>(&m_records[k]);
        }
    }
    CXRaster* GetComponentX() override { return m_views[0].get(); }
    CXRaster* GetComponentY() override { return m_views[1].get(); }
    CXRaster* GetComponentZ() override { return m_views[2].get(); }

  private:
    SRaster_tag m_records[3];
    std::unique_ptr<View> m_views[3];
};

// Every raster of the pass through one sampler against its own interpolation.
void ExpectSameAsOwn(CTrVeskarState& S, CTrVeskarState& R) {
    const veskar::LandRasters r(&S, &R, false);
    const CXRasterRef pass[] = {r.N, r.zp, r.pH, r.nn, r.pB, r.pL, r.rB, r.rL, r.xP, r.yP, r.Z};
    constexpr double kDeg = 3.141592653589793 / 180;
    // Inside the patch and the grids, on node lines of both, on the patch's
    // last node line, just beyond it and far outside everything.
    const double positions[][2] = {{52.3, 9.7},  {52.25, 9.75},  {52.0, 9.0},  {53.5, 10.5},
                                   {53.5, 9.5},  {53.5001, 9.5}, {51.9, 9.3},  {47.0, 5.5},
                                   {56.0, 16.0}, {30.0, 0.0},    {52.34, 11.0}};
    for (const auto& p : positions) {
        SCOPED_TRACE(testing::Message() << p[0] << " " << p[1]);
        const double B = p[0] * kDeg, L = p[1] * kDeg;
        int shared = 0, own = 0;
        veskar::RasterSampler sample(shared);
        for (const CXRasterRef& raster : pass) {
            const double value = sample(raster, B, L);
            if (!raster.raster) continue;
            double expected = 0;
            if (!raster.raster->InterpolBilinear(B * veskar::kRadToDeg, L * veskar::kRadToDeg,
                                                 expected))
                ++own;
            EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << value << " " << expected;
        }
        EXPECT_EQ(shared, own);
    }
}

TEST(RasterSharing, APassGivesEachRastersOwnValuesAndFailures) {
    CTrVeskar_DB_REF dbRef(Grids());
    const struct {
        const char* name;
        double lat0[3];
    } patches[] = {
        {"components of one grid", {52.0, 52.0, 52.0}},
        {"components of three grids", {52.0, 52.1, 51.75}},
    };
    for (const auto& c : patches) {
        SCOPED_TRACE(c.name);
        ViewPatch patch(c.lat0);
        CTrVeskar_NISA nisa(Grids(), Polynomials());
        nisa.SetPatch(&patch);
        ASSERT_NE(nisa.GetXPatchRef().view, nullptr);
        ExpectSameAsOwn(nisa, dbRef);
        nisa.SetPatch(nullptr);
    }
}

}  // namespace
