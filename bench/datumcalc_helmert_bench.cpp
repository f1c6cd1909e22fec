// Seven-parameter estimation: the normal matrix has order 3n + 7, so the
// cost grows with n^3.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "datumcalc.h"

namespace {

// n geocentric points over about 500 km, set 1 shifted, scaled and rotated.
void make_sets(int n, std::vector<DB_koord>& set1, std::vector<DB_koord>& set2) {
    const double a = 6378137.0, e2 = 0.00669438, deg = 3.141592653589793 / 180.0;
    // Scale 10 ppm (m = 1.00001) and a rotation of 3 arc seconds about z, in radians.
    const double m = 1.0 + 10e-6, rz = 3.0 * deg / 3600.0, t[3] = {600.0, -600.0, 600.0};
    for (int k = 0; k < n; ++k) {
        // Latitudes sit at the middle of n equal bands: for n = 10 they run from 48.225 to 52.275
        // degrees.
        const double lat = (48.0 + 4.5 * (k + 0.5) / n) * deg;
        // The fractional part of k * 0.618034 scatters the longitudes (k = 1 gives 11.14, k = 2
        // gives 8.58 degrees), so the points do not fall on one line.
        const double lon = (7.0 + 6.7 * std::fmod(k * 0.618034, 1.0)) * deg;
        const double N = a / std::sqrt(1.0 - e2 * std::sin(lat) * std::sin(lat));
        const double x = N * std::cos(lat) * std::cos(lon), y = N * std::cos(lat) * std::sin(lon),
                     z = N * (1.0 - e2) * std::sin(lat);
        set2.push_back(DB_koord{x, y, z, 0.01, 0.01, 0.01, 0, 0, 0});
        // Without added noise, set 1 is the exact image of set 2 up to rounding.
        set1.push_back(DB_koord{t[0] + m * (std::cos(rz) * x + std::sin(rz) * y),
                                t[1] + m * (-std::sin(rz) * x + std::cos(rz) * y), t[2] + m * z,
                                0.01, 0.01, 0.01, 0, 0, 0});
    }
}

void BM_comp7p(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<DB_koord> set1, set2;
    make_sets(n, set1, set2);
    // Three residuals per point and set.
    std::vector<double> res1(3 * n), res2(3 * n);
    double par[7], s0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            comp7p(&n, set1.data(), set2.data(), par, &s0, res1.data(), res2.data()));
        benchmark::ClobberMemory();
    }
}
// The orders 3n + 7 are 37, 157 and 457; from 50 to 150 points the cubic part grows about 25
// times.
BENCHMARK(BM_comp7p)->Arg(10)->Arg(50)->Arg(150)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
