// Projection per point with covariance, through the dispatch, for an
// analytic id (1 Gauss-Krueger, 4 Lambert) and the numeric ones (3 Soldner,
// 8 oblique Mercator, 10 oblique stereographic). The Formula benchmarks time
// one set-up and one evaluation of the numeric ids' routines (argument 0
// forward, 1 inverse): a conversion adds three evaluations for its Jacobian.
#include <benchmark/benchmark.h>

#include <cstring>

#include "datumcalc.h"
#include "ellipsoid.h"
#include "oblique_mercator.h"
#include "stereographic.h"
#include "tm_family.h"

namespace {

constexpr double kDeg = 3.141592653589793 / 180.0;

struct Setting {
    LUSK_SYS_DTM sys;
    DB_koord blh;
};

// Builds the system and a test point for one projection id. An id without a case, such as 1, keeps
// the zeroed projection fields, the Bessel ellipsoid and the point below.
Setting setting(int id) {
    Setting s;
    std::memset(&s.sys, 0, sizeof s.sys);
    s.sys.ell.a = 6377397.155;  // Bessel
    s.sys.ell.finv = 299.1528128;
    DB_pjc& p = s.sys.pjc;
    p.pjc_id = id;
    double lat = 52.3, lon = 13.2;
    switch (id) {
        case 3:
            // The origins written straight into the record are in degrees; the oblique Mercator
            // call below takes radians instead.
            p.lat0 = 52.418648;
            p.lon0 = 13.627204;
            break;
        case 4: {
            p.force_strip = 2;
            p.lat0 = 48.0 + 40.0 / 60.0;
            p.lon0 = 10.5;
            p.pjc_scale = 1.0;
            const double lat1 = p.lat0, lat2 = 53.0 + 40.0 / 60.0;
            int variant, code;
            // The two parallels, 48°40' and 53°40', are turned into one integer code, and the
            // record carries that code in pjc_strip.
            _cdecl_lamb_d2l(&lat1, &lat2, &variant, &code);
            p.pjc_strip = code;
            break;
        }
        case 8:
            s.sys.ell.a = 6377298.556;
            s.sys.ell.finv = 300.8017;
            // The ellipsoid is replaced before this call, which receives the whole system.
            _fill_dtmsys_prj_with_om_parameters(&s.sys, 4.0 * kDeg, 115.0 * kDeg, 53.3158 * kDeg,
                                                53.1301 * kDeg, 0.99984, 590476.87, 442857.65, 1);
            // The default point is far from this projection's centre at 4 N, 115 E, so one about
            // 1.4 degrees north and 0.8 degrees east of it is used.
            lat = 5.39;
            lon = 115.8;
            break;
        case 10:
            p.lat0 = 52.156160556;
            p.lon0 = 5.387638889;
            p.pjc_scale = 0.9999079;
            p.false_easting = 155000.0;
            p.false_northing = 463000.0;
            lat = 53.0;
            lon = 6.0;
            break;
    }
    // Runs after the switch, when the ellipsoid and projection of the chosen id are final.
    fill_LUSK_SYS_DTM(&s.sys);
    s.blh = DB_koord{lat * kDeg, lon * kDeg, 100.0, 0.01, 0.02, 0.03, 0.3, -0.2, 0.1};
    return s;
}

void BM_BLh2HRh(benchmark::State& state) {
    Setting s = setting(static_cast<int>(state.range(0)));
    DB_koord in = s.blh, out;
    double jac[9];
    for (auto _ : state) {
        benchmark::DoNotOptimize(tr_BLh2HRh(&in, &s.sys, &out, jac));
        benchmark::DoNotOptimize(out);
        in.x += 1e-12;
    }
    // Checked once outside the timing, on the unchanged start point, because the loop does not
    // look at the return codes and in has moved on by then.
    if (tr_BLh2HRh(&s.blh, &s.sys, &out, jac) != 0) state.SkipWithError("conversion failed");
}
BENCHMARK(BM_BLh2HRh)->Arg(1)->Arg(3)->Arg(4)->Arg(8)->Arg(10);

void BM_HRh2BLh(benchmark::State& state) {
    Setting s = setting(static_cast<int>(state.range(0)));
    DB_koord in, out;
    double jac[9];
    // Gives the inverse a valid projected point. After SkipWithError the loop below runs no
    // iterations.
    if (tr_BLh2HRh(&s.blh, &s.sys, &in, nullptr) != 0) state.SkipWithError("conversion failed");
    for (auto _ : state) {
        benchmark::DoNotOptimize(tr_HRh2BLh(&in, &s.sys, &out, jac));
        benchmark::DoNotOptimize(out);
        in.x += 1e-6;
    }
}
// The arguments are projection ids, handed to setting through state.range(0).
BENCHMARK(BM_HRh2BLh)->Arg(1)->Arg(3)->Arg(4)->Arg(8)->Arg(10);

// One set-up and one evaluation, forward (argument 0) or inverse (1).
template <class Setup, class Forward, class Inverse>
void time_formula(benchmark::State& state, int id, Setup setup, Forward fwd, Inverse inv) {
    // Here the id comes from the caller, since the benchmark argument already selects the
    // direction.
    Setting s = setting(id);
    // Loaded once before the loop, so its cost is not part of the measured time.
    const datumcalc::Ellg g = datumcalc::load_ellg(s.sys);
    DB_koord p = s.blh;
    const bool inverse = state.range(0) == 1;
    // The inverse needs projected coordinates; they come from the dispatch, not from the formula
    // being timed.
    if (inverse) tr_BLh2HRh(&s.blh, &s.sys, &p, nullptr);
    for (auto _ : state) {
        // Stays inside the loop on purpose: the figure is to include the set-up, so the parameters
        // are computed anew in each iteration.
        const auto par = setup(s.sys.pjc, g.data());
        if (inverse)
            benchmark::DoNotOptimize(inv(p, par, g.data()));
        else
            benchmark::DoNotOptimize(fwd(p, par, g.data()));
        // Projected input moves by 1e-6 m, geographic input by 1e-12 rad, which is about 6e-6 m on
        // the ground.
        p.x += inverse ? 1e-6 : 1e-12;
    }
}

void BM_Formula_Soldner(benchmark::State& state) {
    using namespace datumcalc;
    // soldner_init returns its parameters and can be passed as it is. Its formulas need the
    // ellipsoid values again at each evaluation, so both lambdas hand g on.
    time_formula(
        state, 3, soldner_init,
        [](const DB_koord& p, const SoldnerPar& par, const double* g) {
            return soldner_BLh2HRh(p.x, p.y, p.z, par, g);
        },
        [](const DB_koord& p, const SoldnerPar& par, const double* g) {
            return soldner_HRh2BLh(p.x, p.y, p.z, par, g);
        });
}
BENCHMARK(BM_Formula_Soldner)->Arg(0)->Arg(1);

// Joins the two outputs of om_init_from_record, because time_formula carries the set-up as a
// single value.
struct OmSetup {
    datumcalc::OmPar par;
    int variant;
};

void BM_Formula_ObliqueMercator(benchmark::State& state) {
    using namespace datumcalc;
    // The evaluation lambdas accept the ellipsoid pointer only to fit the common call; the
    // formulas work from par and variant.
    time_formula(
        state, 8,
        [](const DB_pjc& pjc, const double* g) {
            OmSetup o;
            om_init_from_record(pjc, g, o.par, o.variant);
            return o;
        },
        [](const DB_koord& p, const OmSetup& o, const double*) {
            return om_BLh2HRh(p.x, p.y, p.z, o.par, o.variant);
        },
        [](const DB_koord& p, const OmSetup& o, const double*) {
            return om_HRh2BLh(p.x, p.y, p.z, o.par, o.variant);
        });
}
BENCHMARK(BM_Formula_ObliqueMercator)->Arg(0)->Arg(1);

void BM_Formula_ObliqueStereographic(benchmark::State& state) {
    using namespace datumcalc;
    // ostereo_init_from_record fills a reference, so the lambda wraps it to return the parameters
    // by value as time_formula expects.
    time_formula(
        state, 10,
        [](const DB_pjc& pjc, const double* g) {
            OstereoPar par;
            ostereo_init_from_record(pjc, g, par);
            return par;
        },
        [](const DB_koord& p, const OstereoPar& par, const double*) {
            return ostereo_BLh2HRh(p.x, p.y, p.z, par);
        },
        [](const DB_koord& p, const OstereoPar& par, const double*) {
            return ostereo_HRh2BLh(p.x, p.y, p.z, par);
        });
}
BENCHMARK(BM_Formula_ObliqueStereographic)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
