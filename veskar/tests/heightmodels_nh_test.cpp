// The approximate-height model the system uses (type 1) and the NH factory:
// the polynomial height at the polynomial origins, found independently with
// GeographicLib, the no-height rules, null pointers and the registry keys.
#include <gtest/gtest.h>

#include <GeographicLib/TransverseMercator.hpp>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "nh_model.h"
#include "states_bran.h"
#include "states_dhdn.h"
#include "states_frames.h"
#include "states_stn.h"
#include "veskar_test_support.h"

namespace {

using veskar_test::Grids;
using veskar_test::Polynomials;
using veskar_test::ThrownCode;

constexpr double kDeg = M_PI / 180;
// Lies below the limit that GivenHeightsAndTheFrames pins down near -999999999, so the models take
// it as no height given.
constexpr double kMissing = -1e9;

// Geographic radians of a Gauss-Krueger strip-3 point (central meridian 9 E,
// easting 3500000 m there, scale 1), by GeographicLib.
CXKvKoord FromGk3(double a, double inverseFlattening, double easting, double northing) {
    // The projection works from the central meridian, so the 3500000 m are taken off the easting
    // first: 3550769.71 becomes 50769.71 m east of 9 E. The constructor takes the flattening
    // itself, hence the reciprocal.
    const GeographicLib::TransverseMercator tm(a, 1 / inverseFlattening, 1);
    double lat = 0, lon = 0;
    tm.Reverse(9, easting - 3500000, northing, lat, lon);
    // The height 123 is a marker: no expected result contains it, so a model that used the point's
    // own height would fail.
    return CXKvKoord(lat * kDeg, lon * kDeg, 123, 0, 0, 0, 0, 0, 0);
}

TEST(HeightmodelsOld, PolynomialHeightAtTheOrigins) {
    veskar::NHModel* model = veskar::CreateNHModel(1, nullptr, 1, 0);
    ASSERT_NE(dynamic_cast<veskar::NHModelOld*>(model), nullptr);
    CTrVeskar_BAWU bawu(Grids(), Polynomials());
    CTrVeskar_SACH sach(Grids(), Polynomials());
    CTrVeskar_MEVO mevo(Grids(), Polynomials());
    CTrVeskar_BRAO brao(Grids(), Polynomials());
    CTrVeskar_BRAN bran(Grids(), Polynomials());
    CTrVeskar_BRA7 bra7(Grids(), Polynomials());
    CTrVeskar_DB_REF dbref(Grids());
    // The origins lie on different ellipsoids, Bessel for the first and Krassowsky for the second,
    // so each needs its own axis and flattening.
    const CXKvKoord dhdnOrigin = FromGk3(6377397.155, 299.1528128, 3550769.71, 5598827.05);
    const CXKvKoord stnOrigin = FromGk3(6378245.0, 298.3, 3719085.03, 5884510.63);
    // States that share a polynomial origin must give the same height there. The last two rows
    // expect a constant 100 with tolerance 0, one at each origin, so the constant does not depend
    // on the point.
    const struct {
        CTrVeskarState* state;
        const CXKvKoord* point;
        double expected, tolerance;
    } cases[] = {
        {&bawu, &dhdnOrigin, 356.036706, 1e-6}, {&sach, &dhdnOrigin, 356.036706, 1e-6},
        {&mevo, &stnOrigin, 106.97634, 1e-6},   {&brao, &stnOrigin, 106.97634, 1e-6},
        {&bran, &dhdnOrigin, 100, 0},           {&bra7, &stnOrigin, 100, 0},
    };
    double worst = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(veskar_test::Utf8(c.state->GetCode()));
        // 9 is neither of the two flag values, so a call that leaves the flag unwritten fails the
        // check.
        char given = 9;
        const double ls = model->GetNH_LS(kMissing, c.point, nullptr, c.state, &given);
        EXPECT_NEAR(ls, c.expected, c.tolerance);
        EXPECT_EQ(given, 0);
        given = 9;
        // With DB_REF as the target the height is still expected to be that of the source state.
        const double db = model->GetNH_DB(kMissing, c.point, nullptr, c.state, &dbref, &given);
        EXPECT_NEAR(db, c.expected, c.tolerance);
        EXPECT_EQ(given, 0);
        // Collected only for the printout below; the tolerances above decide the test.
        worst = std::max({worst, std::fabs(ls - c.expected), std::fabs(db - c.expected)});
    }
    std::printf("worst deviation at the polynomial origins: %.3g m\n", worst);
}

// The default model, the states' systems and the height polynomials are
// shared by every handle: threads asking at once get what one thread gets.
TEST(HeightmodelsOld, ThreadsShareTheDefaultModel) {
    veskar::NHModel* model = veskar::DefaultNHModel();
    CTrVeskar_BAWU bawu(Grids(), Polynomials());
    CTrVeskar_MEVO mevo(Grids(), Polynomials());
    constexpr int kThreads = 4, kPoints = 5000;
    // The points run diagonally from 48 N, 8 E to about 53 N, 13.5 E, so the polynomials are
    // evaluated at a different place each time.
    auto point = [](int i) {
        return CXKvKoord((48 + 0.001 * i) * kDeg, (8 + 0.0011 * i) * kDeg, 0, 0, 0, 0, 0, 0, 0);
    };
    // Filled by this thread alone before the others start; afterwards the threads only read it.
    std::vector<double> expected(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        const CXKvKoord p = point(i);
        // Odd points use one state and even points the other, so consecutive calls switch systems
        // and mixed-up shared data would show. The cast gives the two branches a common pointer
        // type.
        CTrVeskarState* state = i % 2 ? static_cast<CTrVeskarState*>(&bawu) : &mevo;
        expected[i] = model->GetNH_LS(kMissing, &p, nullptr, state, nullptr);
    }
    // Each thread counts in its own element and the vector is not resized, so the counters need no
    // lock.
    std::vector<int> wrong(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPoints; ++i) {
                const CXKvKoord p = point(i);
                CTrVeskarState* state = i % 2 ? static_cast<CTrVeskarState*>(&bawu) : &mevo;
                // Compared exactly: the same inputs must give the same bits, whichever thread
                // asks.
                if (model->GetNH_LS(kMissing, &p, nullptr, state, nullptr) != expected[i])
                    ++wrong[t];
            }
        });
    // All threads must have ended before the counters are read and before the locals they hold by
    // reference go away.
    for (auto& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
}

TEST(HeightmodelsOld, GivenHeightsAndTheFrames) {
    veskar::NHModel* model = veskar::DefaultNHModel();
    CTrVeskar_NISA nisa(Grids(), Polynomials());
    CTrVeskar_BRAN bran(Grids(), Polynomials());
    CTrVeskar_DB_REF dbref(Grids());
    const CXKvKoord point(52.3 * kDeg, 9.7 * kDeg, 0, 0, 0, 0, 0, 0, 0);
    // The flag is 1 only where the given height is returned unchanged. The last two rows enclose
    // the limit: -999999998.9999 still counts as a height, -999999999.0 does not and gives way to
    // Brandenburg's 100.
    const struct {
        const char* what;
        double height;
        CTrVeskarState* state;
        double expected;
        char given;
    } et[] = {
        {"no height, no state", kMissing, nullptr, 0, 0},
        {"no height, Brandenburg", kMissing, &bran, 100, 0},
        {"no height, other state", kMissing, &nisa, 0, 0},
        {"given height", 57.3, &nisa, 57.3, 1},
        {"the limit is a given height", -999999998.9999, nullptr, -999999998.9999, 1},
        {"just below the limit", -999999999.0, &bran, 100, 0},
    };
    for (const auto& c : et) {
        char given = 9;
        EXPECT_EQ(model->GetNH_ET(c.height, &point, c.state, &given), c.expected) << c.what;
        EXPECT_EQ(given, c.given) << c.what;
        // The flag pointer is optional and leaving it out does not change the height.
        EXPECT_EQ(model->GetNH_ET(c.height, &point, c.state, nullptr), c.expected) << c.what;
    }
    char given = 9;
    // Without a state there is no system to take a height from, and the result is 0, not an
    // exception.
    EXPECT_EQ(model->GetNH_DB(kMissing, &point, nullptr, nullptr, &dbref, &given), 0);
    EXPECT_EQ(given, 0);
    EXPECT_EQ(model->GetNH_DB(57.3, &point, nullptr, &nisa, &dbref, &given), 57.3);
    EXPECT_EQ(given, 1);
    // Brandenburg would give 100 for a missing height, so getting the value back shows that
    // GetNH_LS applies the same limit as GetNH_ET.
    EXPECT_EQ(model->GetNH_LS(-999999998.9999, &point, nullptr, &bran, &given), -999999998.9999);
    EXPECT_EQ(given, 1);
}

TEST(HeightmodelsOld, NullPointers) {
    veskar::NHModel* model = veskar::DefaultNHModel();
    CTrVeskar_NISA nisa(Grids(), Polynomials());
    const CXKvKoord point;
    // The height 1 counts as given, yet the pointers are still checked. GetNH_LS needs point and
    // state, GetNH_DB point and target, GetNH_ET only the point; the codes are 2100, 2101 and 2102
    // in that order.
    EXPECT_EQ(ThrownCode([&] { model->GetNH_LS(1, nullptr, nullptr, &nisa, nullptr); }), 2100);
    EXPECT_EQ(ThrownCode([&] { model->GetNH_LS(1, &point, nullptr, nullptr, nullptr); }), 2100);
    EXPECT_EQ(ThrownCode([&] { model->GetNH_DB(1, &point, nullptr, &nisa, nullptr, nullptr); }),
              2101);
    EXPECT_EQ(ThrownCode([&] { model->GetNH_DB(1, nullptr, nullptr, &nisa, &nisa, nullptr); }),
              2101);
    EXPECT_EQ(ThrownCode([&] { model->GetNH_ET(1, nullptr, &nisa, nullptr); }), 2102);
}

TEST(HeightmodelsFactory, TypeOneRequests) {
    veskar::NHModel* defaultModel = veskar::DefaultNHModel();
    ASSERT_NE(defaultModel, nullptr);
    EXPECT_EQ(veskar::CreateNHModel(1, nullptr, 0, 0), defaultModel);
    // A null text and "-1" make the same key, so both requests reach the default model.
    EXPECT_EQ(veskar::CreateNHModel(1, "-1", 0, 0), defaultModel);
    // The system's request never finds its key: a new model each time, while
    // the registered one keeps status 0.
    veskar::NHModel* first = veskar::CreateNHModel(1, nullptr, 1, 0);
    veskar::NHModel* second = veskar::CreateNHModel(1, nullptr, 1, 0);
    EXPECT_NE(first, second);
    EXPECT_NE(first, defaultModel);
    // The request had id 1, but the model carries id 0 and the text "-1", which is the default
    // model's key. Nothing is therefore stored under id 1 for the next request to find.
    EXPECT_EQ(first->GetParams().id, 0);
    EXPECT_EQ(first->GetParams().param, "-1");
    veskar::NHModel* found = nullptr;
    int status = 99;
    ASSERT_TRUE(
        veskar::GetNHRegistry().Lookup(veskar::NHModelParams(1, 0, 0, nullptr), &found, &status));
    EXPECT_EQ(found, defaultModel);
    EXPECT_EQ(status, 0);
}

TEST(HeightmodelsFactory, UnknownTypeIsReportedAndRefused) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(veskar::CreateNHModel(2, nullptr, 0, 0), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR, BUG: NHModel typ not implemented\n");
}

// Counts destructor calls in an int owned by the test, which has to outlive the registry and every
// model.
struct DummyModel {
    explicit DummyModel(int* deleted) : m_deleted(deleted) {}
    ~DummyModel() { ++*m_deleted; }
    int* m_deleted;
};

TEST(HeightmodelsRegistry, KeysCapacityAndOwnership) {
    int deleted = 0;
    {
        veskar::ModelRegistry<DummyModel, veskar::NHModelParams> registry;
        // 128 entries fill the registry. Each model that is accepted passes to the registry, which
        // deletes it at the end.
        for (int k = 0; k < 128; ++k)
            EXPECT_EQ(registry.Register(veskar::NHModelParams(4, k, 0, nullptr),
                                        new DummyModel(&deleted)),
                      0);
        // These two are refused, and a refused model stays with the caller. As locals they would
        // be destroyed twice if the registry took them.
        DummyModel extra(&deleted), same(&deleted);
        EXPECT_EQ(registry.Register(veskar::NHModelParams(4, 200, 0, nullptr), &extra), -2);
        // The registry is already full, yet the answer is -1 for a taken key and not -2 for no
        // room: the key is checked first. A null text and "-1" match here too.
        EXPECT_EQ(registry.Register(veskar::NHModelParams(4, 5, 0, "-1"), &same), -1);

        DummyModel* model = nullptr;
        int status = 0;
        // The refused model left no entry behind.
        EXPECT_FALSE(registry.Lookup(veskar::NHModelParams(4, 200, 0, nullptr), &model, &status));
        // The key compares the value exactly and the text byte for byte.
        EXPECT_FALSE(
            registry.Lookup(veskar::NHModelParams(4, 5, 1e-300, nullptr), &model, &status));
        EXPECT_FALSE(registry.Lookup(veskar::NHModelParams(4, 5, 0, "-1 "), &model, &status));
        EXPECT_FALSE(registry.Lookup(veskar::NHModelParams(1, 5, 0, nullptr), &model, &status));
        registry.SetStatus(veskar::NHModelParams(4, 5, 0, nullptr), -2);
        ASSERT_TRUE(registry.Lookup(veskar::NHModelParams(4, 5, 0, "-1"), &model, &status));
        EXPECT_EQ(status, -2);
        ASSERT_TRUE(registry.Lookup(veskar::NHModelParams(4, 6, 0, nullptr), &model, &status));
        // Entry 6 still has the status of a fresh registration, -1, so SetStatus changed entry 5
        // alone.
        EXPECT_EQ(status, -1);
        // Keep takes ownership without a key, and does so even though the 128 entries are used up.
        registry.Keep(new DummyModel(&deleted));
        // Only destructions at the end of this block are to count. The two locals go first, being
        // declared after the registry, then the registry deletes its models: 2 + 128 + 1 = 131.
        deleted = 0;
    }
    EXPECT_EQ(deleted, 128 + 1 + 2);  // entries, the kept one, and the two locals
}

}  // namespace
