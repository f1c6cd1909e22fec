/*
 * Checks the seven-parameter estimation of comp7p and comp7px, and the decomposition of rotation
 * matrices, against synthetic data with known answers. The fitting tests build set 2, derive set 1
 * from it, add noise or change sigmas where needed, run estimate() and compare parameters,
 * residuals and s0 with the truth or with a second run. worst_misfit() closes the loop by applying
 * the estimated parameters through the library's own conversion. The limit tests call the
 * functions directly, since estimate() takes the count from the set and sizes the residuals
 * itself.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "helmert_data.h"
#include "helmert_transform.h"

using namespace helmert_data;

namespace {

// Maps set 2 to set 1. The scale of 10 ppm alone moves a point 6.37e6 m from the geocentre by
// about 64 m, so a swapped direction or sign cannot pass a tolerance of micrometres.
const Params kTrue{{600.0, -600.0, 600.0}, 10.0, {3.0, -3.0, 3.0}};
const int kAllFree[7] = {1, 1, 1, 1, 1, 1, 1};

void print_parameters(const char* title, const double par[7]) {
    std::printf("%-10s tx %.9f ty %.9f tz %.9f m, scale %.9f ppm, rx %.9f ry %.9f rz %.9f\"\n",
                title, par[0], par[1], par[2], par[3], par[4], par[5], par[6]);
}

// par holds three translations, the scale and three rotations, hence the step from k to 4 + k. One
// tolerance serves all units: 1e-6 means a micrometre, 1e-6 ppm and 1e-6 arc seconds, the last
// about 0.03 mm at the earth's radius.
void expect_near_true(const double par[7], const Params& expected, double tol) {
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(par[k], expected.t[k], tol) << "translation " << k;
        EXPECT_NEAR(par[4 + k], expected.rot[k], tol) << "rotation " << k;
    }
    EXPECT_NEAR(par[3], expected.scale, tol);
}

// Largest distance between set 1 and the estimate applied to set 2 by the
// library's own seven-parameter conversion.
double worst_misfit(const double par[7], const std::vector<DB_koord>& set1,
                    const std::vector<DB_koord>& set2, double* rms = nullptr) {
    // as_datum() turns arc seconds into radians and selects exact rotations, matching the model
    // that made set 1; approximate rotations would leave a misfit of their own.
    const DB_dtm d = as_datum(par);
    double worst = 0.0, sum = 0.0;
    for (size_t k = 0; k < set1.size(); ++k) {
        DB_koord out;
        EXPECT_EQ(tr_ECF7XYZ(&set2[k], &d, &out, nullptr), 0);
        for (double diff : {out.x - set1[k].x, out.y - set1[k].y, out.z - set1[k].z}) {
            worst = std::fmax(worst, std::fabs(diff));
            sum += diff * diff;
        }
    }
    // The mean runs over 3n coordinates, not n points, so set 1 must not be empty when rms is
    // asked for.
    if (rms) *rms = std::sqrt(sum / (3.0 * set1.size()));
    return worst;
}

TEST(HelmertNoiseFree, RecoversTheTransformationFromSet2ToSet1) {
    for (int n : {4, 7, 12}) {
        SCOPED_TRACE(n);
        const auto set2 = region(n);
        const auto set1 = transformed(kTrue, set2);
        const Result r = estimate(set1, set2);
        ASSERT_EQ(r.rc, 0);
        std::printf("n = %d\n", n);
        const double truth[7] = {kTrue.t[0],   kTrue.t[1],   kTrue.t[2],  kTrue.scale,
                                 kTrue.rot[0], kTrue.rot[1], kTrue.rot[2]};
        print_parameters("true", truth);
        print_parameters("recovered", r.par);
        expect_near_true(r.par, kTrue, 1e-6);
        EXPECT_LT(worst_misfit(r.par, set1, set2), 1e-6);
        for (size_t i = 0; i < r.res1.size(); ++i) {
            EXPECT_NEAR(r.res1[i], 0.0, 1e-6);
            EXPECT_NEAR(r.res2[i], 0.0, 1e-6);
        }
    }
}

TEST(HelmertNoiseFree, IdenticalSetsAndTooFewPoints) {
    // Identical sets give exact zeros; below three points there is no
    // redundancy and s0 is 1e-10 (the parameters are still estimated).
    struct Case {
        int n;
        bool identical;
    };
    // Two points give 6 coordinate equations for 7 parameters, so the transformed case has no
    // unique solution and only rc and s0 are checked there. Six points leave 18 - 7 = 11 redundant
    // equations.
    for (const Case c : {Case{6, true}, Case{2, true}, Case{2, false}}) {
        SCOPED_TRACE(c.n);
        const auto set2 = region(c.n);
        const auto set1 = c.identical ? set2 : transformed(kTrue, set2);
        const Result r = estimate(set1, set2);
        ASSERT_EQ(r.rc, 0);
        if (c.n < 3)
            EXPECT_EQ(r.s0, 1e-10);
        else
            EXPECT_TRUE(r.s0 == 0.0 || r.s0 == 1e-10) << r.s0;
        if (!c.identical) continue;
        for (double p : r.par) EXPECT_EQ(p, 0.0);
        for (size_t i = 0; i < r.res1.size(); ++i) {
            EXPECT_EQ(r.res1[i], 0.0);
            EXPECT_EQ(r.res2[i], 0.0);
        }
    }
}

TEST(HelmertNoiseFree, ExportNamesShareTheEstimation) {
    EXPECT_EQ(reinterpret_cast<void*>(&comp7p), reinterpret_cast<void*>(&_cdecl_comp7p));
    const auto set2 = region(5);
    const auto set1 = transformed(kTrue, set2);
    const Result plain = estimate(set1, set2), all_free = estimate(set1, set2, kAllFree);
    Result forwarded;  // filled below
    const int n = 5;
    forwarded.res1.resize(15);
    forwarded.res2.resize(15);
    forwarded.rc = _cdecl_comp7px(&n, set1.data(), set2.data(), kAllFree, forwarded.par,
                                  &forwarded.s0, forwarded.res1.data(), forwarded.res2.data());
    // The cast gives both list elements the type const Result*; with mixed pointer types the
    // loop's list could not be deduced.
    for (const Result* r : {&all_free, static_cast<const Result*>(&forwarded)}) {
        EXPECT_EQ(r->rc, 0);
        for (int k = 0; k < 7; ++k) EXPECT_EQ(r->par[k], plain.par[k]) << k;
        EXPECT_EQ(r->s0, plain.s0);
        EXPECT_EQ(r->res1, plain.res1);
        EXPECT_EQ(r->res2, plain.res2);
    }
}

TEST(HelmertFlags, HeldParametersStayNearZero) {
    // The flags follow the order of par: 1 estimates a parameter, 0 holds it, here the scale and
    // the rotations.
    const int translations_only[7] = {1, 1, 1, 0, 0, 0, 0};
    const Params shift{{612.5, -97.25, 431.0}, 0.0, {0.0, 0.0, 0.0}};
    const auto set2 = region(8, 0.01, 0.0);
    // A pure translation is fitted exactly.
    const Result pure = estimate(transformed(shift, set2), set2, translations_only);
    ASSERT_EQ(pure.rc, 0);
    expect_near_true(pure.par, shift, 1e-6);
    for (int k = 3; k < 7; ++k) EXPECT_LT(std::fabs(pure.par[k]), 1e-6) << k;
    // Data with 10 ppm and 3": the held four keep only the last pass's
    // correction, which their weight keeps small.
    const Result held = estimate(transformed(kTrue, set2), set2, translations_only);
    ASSERT_EQ(held.rc, 0);
    print_parameters("held", held.par);
    for (int k = 3; k < 7; ++k) EXPECT_LT(std::fabs(held.par[k]), 1e-4) << k;
    // The free translations absorb the mean shift, but 10 ppm at 250 km from the centre of the
    // region still leaves 2.5 m against sigmas of 1 cm.
    EXPECT_GT(held.s0, 10.0);  // the misfit of the missing parameters shows
}

// Sigmas of set 1 against the result with explicit 1 cm and correlations 0.01.
TEST(HelmertWeights, PointsWithoutSigmasCountAsOneCentimetre) {
    // One set of sigmas, given to all points of set 1. same_as_default tells whether the result
    // must equal the reference exactly or must differ from it in at least one compared value.
    struct Case {
        const char* what;
        double sx, sy, sz, r;
        bool same_as_default;
    };
    // Only sx is held against the floor: 9.99e-6 with sy and sz of 5 m still gives the 1 cm
    // result, while 1e-5 keeps the given values.
    const Case cases[] = {
        {"zero sigmas", 0.0, 0.0, 0.0, 0.0, true},
        {"sx below the floor decides alone", 9.99e-6, 5.0, 5.0, 0.5, true},
        {"negative sx", -1.0, 0.0, 0.0, 0.0, true},
        {"sx at 1e-5 is taken as given", 1e-5, 0.01, 0.01, 0.01, false},
        {"1 cm without correlations", 0.01, 0.01, 0.01, 0.0, false},
    };
    Noise noise(20250513);
    const auto clean2 = region(10, 0.01, 0.2);
    auto set1 = transformed(kTrue, clean2), set2 = clean2;
    noise.add(set1, 0.01);
    noise.add(set2, 0.01);
    // koord() reads x, y and z through one pointer, which relies on the three lying next to each
    // other in DB_koord. The new record is complete before it replaces p.
    for (auto& p : set1) p = koord(&p.x, 0.01, 0.01);
    const Result reference = estimate(set1, set2);
    ASSERT_EQ(reference.rc, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto variant = set1;
        for (auto& p : variant) {
            p.sx = c.sx;
            p.sy = c.sy;
            p.sz = c.sz;
            p.rxy = p.rxz = p.ryz = c.r;
        }
        const Result r = estimate(variant, set2);
        ASSERT_EQ(r.rc, 0);
        bool same = r.s0 == reference.s0 && r.res1 == reference.res1;
        for (int k = 0; k < 7; ++k) same = same && r.par[k] == reference.par[k];
        EXPECT_EQ(same, c.same_as_default);
    }
}

TEST(HelmertNoisy, ResidualsAndUnitWeightMatchTheNoise) {
    const int n = 12;
    const double sigma = 0.01;
    Noise noise(4711);
    const auto clean2 = region(n, sigma, 0.0);
    auto set1 = transformed(kTrue, clean2), set2 = clean2;
    noise.add(set1, sigma);
    noise.add(set2, sigma);
    const Result r = estimate(set1, set2);
    ASSERT_EQ(r.rc, 0);
    print_parameters("noisy", r.par);
    std::printf("s0 %.4f\n", r.s0);
    // With 72 - 43 = 29 degrees of freedom s0 scatters around 1 by about 1 / sqrt(58) = 0.13, so
    // the bounds lie three standard deviations out.
    EXPECT_GE(r.s0, 0.6);
    EXPECT_LE(r.s0, 1.4);
    // Both sets carry equal weight, so the adjusted point lies midway.
    for (size_t i = 0; i < r.res1.size(); ++i) EXPECT_NEAR(r.res1[i], -r.res2[i], 1e-6) << i;
    double rms = 0.0;
    worst_misfit(r.par, set1, set2, &rms);
    std::printf("rms of set 1 - T(set 2): %.5f m\n", rms);
    // The difference of two coordinates with 1 cm noise each has a standard deviation of sqrt(2)
    // cm, so the rms has to fall between about 8.5 and 19.8 mm.
    EXPECT_GT(rms, 0.6 * std::sqrt(2.0) * sigma);
    EXPECT_LT(rms, 1.4 * std::sqrt(2.0) * sigma);
    // With halved residuals the weighted sum is sum(d^2) / (2 sigma^2) over
    // 6n - (3n + 7) degrees of freedom.
    const double redundancy = 6.0 * n - (3.0 * n + 7.0);
    // For n = 12 the redundancy is 29; an s0 of 1 would then mean an rms of sqrt(2e-4 * 29 / 36) =
    // 12.7 mm.
    EXPECT_NEAR(rms * rms, 2.0 * sigma * sigma * r.s0 * r.s0 * redundancy / (3.0 * n),
                1e-3 * rms * rms);
}

// A one-element set on a page that cannot be read or written.
class SealedPoint {
  public:
    SealedPoint() {
        page_ = static_cast<long>(sysconf(_SC_PAGESIZE));
        base_ = mmap(nullptr, page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        auto* p = static_cast<DB_koord*>(base_);
        *p = DB_koord{1, 2, 3, 0, 0, 0, 0, 0, 0};
        // From here on a read or write of the page ends the test with a signal, so the point has
        // to be in place before.
        mprotect(base_, page_, PROT_NONE);
    }
    ~SealedPoint() { munmap(base_, page_); }
    const DB_koord* get() const { return static_cast<const DB_koord*>(base_); }

  private:
    long page_;
    void* base_;
};

TEST(HelmertLimits, CountsThatCannotBeRightTouchNothing) {
    const SealedPoint set1, set2;
    for (int n : {INT_MAX, 15445, -1, INT_MIN}) {
        SCOPED_TRACE(n);
        for (bool extended : {false, true}) {
            double par[7] = {5, 5, 5, 5, 5, 5, 5}, s0 = 5, res1[3] = {5, 5, 5}, res2[3] = {5, 5, 5};
            const int rc = extended
                               ? comp7px(&n, set1.get(), set2.get(), kAllFree, par, &s0, res1, res2)
                               : comp7p(&n, set1.get(), set2.get(), par, &s0, res1, res2);
            EXPECT_EQ(rc, 1101);
            // comp7px hands back cleared parameters even when it refuses the count; comp7p leaves
            // the caller's values as they were.
            for (double p : par) EXPECT_EQ(p, extended ? 0.0 : 5.0);
            EXPECT_EQ(s0, 5.0);
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(res1[k], 5.0);
                EXPECT_EQ(res2[k], 5.0);
            }
        }
    }
}

TEST(HelmertLimits, NoPointsGiveZeros) {
    const int n = 0;
    DB_koord none{};
    double par[7] = {5, 5, 5, 5, 5, 5, 5}, s0 = 5, res1[1] = {5}, res2[1] = {5};
    EXPECT_EQ(comp7p(&n, &none, &none, par, &s0, res1, res2), 0);
    for (double p : par) EXPECT_EQ(p, 0.0);
    EXPECT_EQ(s0, 1e-10);
    EXPECT_EQ(res1[0], 5.0);
}

TEST(HelmertLimits, NullArgumentsAreRefused) {
    const auto set = region(3);
    const int n = 3;
    double par[7], s0, res1[9], res2[9];
    EXPECT_EQ(comp7p(nullptr, set.data(), set.data(), par, &s0, res1, res2), 1101);
    EXPECT_EQ(comp7p(&n, nullptr, set.data(), par, &s0, res1, res2), 1101);
    EXPECT_EQ(comp7p(&n, set.data(), set.data(), par, &s0, res1, nullptr), 1101);
    EXPECT_EQ(comp7px(&n, set.data(), set.data(), nullptr, par, &s0, res1, res2), 1101);
    // With no array to clear, comp7px has to check par before it sets the zeros seen for refused
    // counts.
    EXPECT_EQ(comp7px(&n, set.data(), set.data(), kAllFree, nullptr, &s0, res1, res2), 1101);
}

// Decomposition of scaled rotations back into rx, ry, rz.
TEST(HelmertRotation, DecompositionInvertsTheExactRotation) {
    // Radians, with ry kept within +-90 degrees (1.5708): rx + pi, pi - ry and rz + pi describe
    // the same rotation, so an ry beyond that would not come back as given.
    const double cases[][3] = {
        {1.5e-5, -1.5e-5, 1.4e-5}, {0.3, -0.2, 0.1}, {1.4, 0.5, -2.5}, {-2.5, -1.2, 3.0}};
    for (const auto& angles : cases) {
        datumcalc::HelmertTransform t;
        t.s = 1e-5;
        for (int k = 0; k < 3; ++k) t.r[k] = angles[k];
        double m[9], back[3];
        datumcalc::scaled_rotation(t, m);
        // The matrix still contains the factor 1 + s, which has to be passed along for its entries
        // to become sines and cosines again.
        datumcalc::decompose_rotation(m, 1.0 + t.s, back);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(back[k], angles[k], 1e-13) << angles[0];
    }
    // ry at exactly +-90 degrees: only rz -+ rx is defined, reported with rx = 0.
    const double c = std::cos(0.7), s = std::sin(0.7);
    // The rotation rx = 0, ry = 90 degrees, rz = 0.7, stored column after column. The first column
    // is (0, 0, 1), so rx and rz cannot be told apart and the whole 0.7 comes back as rz.
    const double at90[9] = {0.0, 0.0, 1.0, s, c, 0.0, -c, s, 0.0};
    double back[3];
    datumcalc::decompose_rotation(at90, 1.0, back);
    EXPECT_EQ(back[0], 0.0);
    EXPECT_DOUBLE_EQ(back[1], 3.141592653589793 / 2.0);
    EXPECT_DOUBLE_EQ(back[2], 0.7);
}

}  // namespace
