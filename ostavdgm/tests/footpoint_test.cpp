// The footpoint latitude against the iteration written out as the mapping
// defines it: every step with its own sine and cosine, the meridian arc over
// all twenty coefficients, at most twenty steps. The library's shortcuts
// (sine and cosine kept, a two-step cycle ended at once) must give the same
// bits, whether the iteration settles, cycles or runs to its last step.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "gauss_common.h"

namespace {

double LiteralArc(double phi, const TEllipsoidParams& p) {
    const double c = std::cos(phi);
    double sum = 0.0;
    for (int j = 19; j >= 0; --j) sum = sum * c * c + p.arcCoef[j];
    return p.arcLinear * phi + std::sin(phi) * c * sum;
}

// Also counts the steps and whether the last two returned to a latitude.
double LiteralFootpoint(const TEllipsoidParams& p, double x, double k0, bool& cycled) {
    const double n2 = p.n * p.n;
    double phi = x / (k0 * (1.0 + n2 / 4.0 + n2 * n2 / 64.0)) * (1.0 + p.n) / p.a;
    double before = NAN;
    cycled = false;
    for (int i = 0; i < 20; ++i) {
        const double delta = (x / k0 - LiteralArc(phi, p)) / p.a;
        const double next = phi + delta;
        if (next == before) cycled = true;
        before = phi;
        phi = next;
        if (std::fabs(delta) <= 1e-21) break;
    }
    return phi;
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(FootpointLatitude, GivesTheBitsOfTheLiteralIteration) {
    std::mt19937_64 random(11);
    int cycles = 0, settled = 0;
    for (int id = 1; id <= 6; ++id) {
        const TEllipsoidParams p = FillEllipsoidParams(id);
        for (double k0 : {1.0, 0.9996}) {
            // Northings of both hemispheres, the equator and near the poles.
            std::uniform_real_distribution<double> northing(-1.0e7, 1.0e7);
            std::vector<double> xs = {0.0, 1e-9, -1e-9, 5763676.2837, 9.99e6, -9.99e6};
            for (int i = 0; i < 4000; ++i) xs.push_back(northing(random));
            for (double x : xs) {
                bool cycled = false;
                const double want = LiteralFootpoint(p, x, k0, cycled);
                const LatitudeAngle got = FootpointLatitude(p, x, k0);
                ASSERT_TRUE(SameBits(got.phi, want)) << id << " " << k0 << " " << x;
                ASSERT_TRUE(SameBits(got.s, std::sin(want))) << x;
                ASSERT_TRUE(SameBits(got.c, std::cos(want))) << x;
                (cycled ? cycles : settled)++;
            }
        }
    }
    // Both endings were met.
    EXPECT_GT(cycles, 0);
    EXPECT_GT(settled, 0);
}

TEST(FootpointLatitude, MeridianArcOverTheBuiltCoefficientsGivesTheBitsOfAllTwenty) {
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> latitude(-1.6, 1.6);
    for (int id : {1, 2, 3, 4, 5, 6, 7}) {
        const TEllipsoidParams p = FillEllipsoidParams(id);
        for (int i = 0; i < 2000; ++i) {
            const double phi = i == 0 ? 0.0 : latitude(random);
            ASSERT_TRUE(SameBits(MeridianArcRad(phi, p), LiteralArc(phi, p))) << id << " " << phi;
        }
    }
}

}  // namespace
