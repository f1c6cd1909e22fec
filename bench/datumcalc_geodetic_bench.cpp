// Geographic <-> cartesian conversion with covariance, per point.
#include <benchmark/benchmark.h>

#include <cstring>

#include "datumcalc.h"

namespace {

// The memset gives every field that is not set here a defined zero, and fill_LUSK_SYS_DTM runs
// last because it works on the axis and inverse flattening stored before it.
LUSK_SYS_DTM bessel() {
    LUSK_SYS_DTM sys;
    std::memset(&sys, 0, sizeof sys);
    sys.ell.a = 6377397.155;
    sys.ell.finv = 299.1528128;
    fill_LUSK_SYS_DTM(&sys);
    return sys;
}

const DB_koord kBlh{0.9163, 0.1745, 123.4, 0.01, 0.02, 0.03, 0.3, -0.2, 0.1};

void BM_BLh2XYZ(benchmark::State& state) {
    LUSK_SYS_DTM sys = bessel();
    DB_koord in = kBlh, out;
    double jac[9];
    for (auto _ : state) {
        benchmark::DoNotOptimize(tr_BLh2XYZ(&in, &sys, &out, jac));
        benchmark::DoNotOptimize(out);
        // 1e-9 rad is about 6 mm of latitude, so each call gets a new input.
        in.x += 1e-9;
    }
}
BENCHMARK(BM_BLh2XYZ);

void BM_XYZ2BLh(benchmark::State& state) {
    LUSK_SYS_DTM sys = bessel();
    DB_koord in, out;
    // The inverse starts from the forward result; nullptr asks for no Jacobian.
    tr_BLh2XYZ(&kBlh, &sys, &in, nullptr);
    double jac[9];
    for (auto _ : state) {
        benchmark::DoNotOptimize(tr_XYZ2BLh(&in, &sys, &out, jac));
        benchmark::DoNotOptimize(out);
        in.z += 1e-4;
    }
}
BENCHMARK(BM_XYZ2BLh);

}  // namespace

BENCHMARK_MAIN();
