// The Gauss-Krüger and UTM series against GeographicLib's transverse Mercator
// (Krüger's series to n^6, accurate to nanometres here) on the same ellipsoid,
// over a lattice that covers Germany.
#include "gauss_mapping.h"

#include <gtest/gtest.h>

#include <GeographicLib/TransverseMercator.hpp>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kBesselA = 6377397.15508;
constexpr double kBesselF = 0.0033427731818487984;  // (a - b)/a for b = 6356078.9629
constexpr double kMetres = 1e-5;
constexpr double kDegrees = 1e-10;
// The convergence series stops at l^4 (forward) and v^5 (inverse).
constexpr double kConvergenceDegrees = 5e-8;

struct Worst {
    double metres = 0.0, degrees = 0.0, gamma = 0.0;
    void Print(const char* what) const {
        std::printf("%s: worst %.3g m, %.3g deg, convergence %.3g deg\n", what, metres, degrees,
                    gamma);
    }
};

// The zone of a longitude in 3° strips, and its neighbour on the point's side.
int OwnZone(double lon) {
    return static_cast<int>(std::floor((lon + 1.5) / 3.0));
}
int NeighbourZone(double lon) {
    return lon > 3.0 * OwnZone(lon) ? OwnZone(lon) + 1 : OwnZone(lon) - 1;
}

// One value against its reference: within the tolerance, and kept as the worst.
void Compare(double got, double want, double tolerance, double& worst, double lat, double lon) {
    EXPECT_NEAR(got, want, tolerance) << "at " << lat << ", " << lon;
    worst = std::max(worst, std::fabs(got - want));
}

// Forward (mode 7) and inverse (mode 3) in one strip, with the convergence of
// both directions.
void CheckGaussKrueger(double lat, double lon, int zone, Worst& worst) {
    static const GeographicLib::TransverseMercator tm(kBesselA, kBesselF, 1.0);
    double x = 0.0, y = 0.0, gamma = 0.0, k = 0.0;
    tm.Forward(3.0 * zone, lat, lon, x, y, gamma, k);
    const double e = zone * 1e6 + 500000.0 + x;

    double ge = 0.0, gn = 0.0, gg = 0.0;
    int status = -1;
    ConvertGauss(lat, lon, &ge, &gn, 7, zone, 1, 1, &gg, &status);
    ASSERT_EQ(status, 0) << "zone " << zone;
    Compare(ge, e, kMetres, worst.metres, lat, lon);
    Compare(gn, y, kMetres, worst.metres, lat, lon);
    Compare(gg, gamma, kConvergenceDegrees, worst.gamma, lat, lon);

    ConvertGauss(e, y, &ge, &gn, 3, 999, 1, 1, &gg, &status);
    ASSERT_EQ(status, 0) << "zone " << zone;
    Compare(ge, lat, kDegrees, worst.degrees, lat, lon);
    Compare(gn, lon, kDegrees, worst.degrees, lat, lon);
    Compare(gg, gamma, kConvergenceDegrees, worst.gamma, lat, lon);
}

TEST(GaussKrueger, OwnAndNeighbouringZoneAgreeWithGeographicLib) {
    Worst own, neighbour;
    for (double lat = 47.0; lat <= 55.5; lat += 0.25) {
        for (double lon = 5.5; lon <= 15.5; lon += 0.25) {
            CheckGaussKrueger(lat, lon, OwnZone(lon), own);
            CheckGaussKrueger(lat, lon, NeighbourZone(lon), neighbour);
        }
    }
    own.Print("Gauss-Krueger 3, own zone");
    neighbour.Print("Gauss-Krueger 3, neighbouring zone");
}

TEST(Utm, ForwardAndInverseAgreeWithGeographicLib) {
    const GeographicLib::TransverseMercator tm(kBesselA, kBesselF, 0.9996);
    Worst worst;
    for (double lat = 47.0; lat <= 55.5; lat += 0.25) {
        for (double lon = 5.5; lon <= 15.5; lon += 0.25) {
            const int zone = static_cast<int>(std::floor(lon / 6.0)) + 31;
            double x = 0.0, y = 0.0;
            tm.Forward(6.0 * zone - 183.0, lat, lon, x, y);
            double e = 0.0, n = 0.0;
            int status = -1;
            ConvertGauss(lat, lon, &e, &n, 9, 999, 1, 0, nullptr, &status);
            ASSERT_EQ(status, 0);
            Compare(e, 500000.0 + x, kMetres, worst.metres, lat, lon);
            Compare(n, y, kMetres, worst.metres, lat, lon);

            ConvertGauss(500000.0 + x, y, &e, &n, 10, zone, 1, 0, nullptr, &status);
            ASSERT_EQ(status, 0);
            Compare(e, lat, kDegrees, worst.degrees, lat, lon);
            Compare(n, lon, kDegrees, worst.degrees, lat, lon);
        }
    }
    worst.Print("UTM");
}

}  // namespace
