// The conversions every point passes, with covariance, beside the same
// operations of PROJ (which propagate no covariance), in one run. After the
// table the program prints the ratio ours/PROJ of each pair.
#include <benchmark/benchmark.h>
#include <proj.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "datumcalc.h"

namespace {

constexpr double kDeg = 3.141592653589793 / 180.0;
constexpr double kArcsec = kDeg / 3600.0;

// The seven parameters of both sides: metres, arc seconds, ppm.
constexpr double kTx = -582.0, kTy = -105.0, kTz = -414.0, kRx = -1.04, kRy = -0.35, kRz = 3.0,
                 kScale = -8.3;

// Builds a system from its ellipsoid and projection id, with the shared seven parameters. The
// record is zeroed first and fill_LUSK_SYS_DTM called last, when all its inputs are in place.
LUSK_SYS_DTM make(double a, double finv, int pjc_id) {
    LUSK_SYS_DTM sys;
    std::memset(&sys, 0, sizeof sys);
    sys.ell.a = a;
    sys.ell.finv = finv;
    sys.pjc.pjc_id = pjc_id;
    sys.dtm.tra[0] = kTx;
    sys.dtm.tra[1] = kTy;
    sys.dtm.tra[2] = kTz;
    sys.dtm.rot[0] = kRx * kArcsec;
    sys.dtm.rot[1] = kRy * kArcsec;
    sys.dtm.rot[2] = kRz * kArcsec;
    // The scale goes in as ppm (-8.3), while the rotations above are converted from arc seconds to
    // radians.
    sys.dtm.scale = kScale;
    fill_LUSK_SYS_DTM(&sys);
    return sys;
}

LUSK_SYS_DTM Bessel() {
    return make(6377397.155, 299.1528128, 1);
}
LUSK_SYS_DTM Grs80() {
    return make(6378137.0, 298.257222101, 0);
}

// A point in the third Gauss-Krueger strip, with correlated sigmas.
const DB_koord kBlh{52.3 * kDeg, 9.8 * kDeg, 123.4, 0.01, 0.02, 0.03, 0.3, -0.2, 0.1};

// Repeats kTx to kScale as text. The two must change together, or the pairs with a datum shift
// time different transformations. PROJ reads the rotations here in arc seconds and the scale in
// ppm, so no conversion is needed; the convention fixes the sign of the rotations.
const char kHelmert[] =
    "+proj=helmert +x=-582 +y=-105 +z=-414 +rx=-1.04 +ry=-0.35 +rz=3.0 +s=-8.3 "
    "+convention=coordinate_frame";
// Strip 3 has its central meridian at 9 degrees, and x_0 joins the strip number to the usual 500
// 000 m. The test longitude of 9.8 degrees therefore gives an easting near 3 554 600 m.
const char kTmerc[] = "+proj=tmerc +lat_0=0 +lon_0=9 +k=1 +x_0=3500000 +y_0=0 +ellps=bessel";

// One PROJ operation for the life of a benchmark.
class Proj {
  public:
    explicit Proj(const std::string& definition)
        : m_ctx(proj_context_create()), m_p(proj_create(m_ctx, definition.c_str())) {}
    // The operation goes before the context it was created in.
    ~Proj() {
        proj_destroy(m_p);
        proj_context_destroy(m_ctx);
    }
    PJ_COORD Trans(PJ_DIRECTION direction, PJ_COORD c) const {
        return proj_trans(m_p, direction, c);
    }
    // proj_create returns null for a definition it cannot use, so this is asked before the first
    // Trans.
    bool Ok() const { return m_p != nullptr; }

  private:
    // Must stay declared before m_p: members are initialised in this order, and proj_create needs
    // the context.
    PJ_CONTEXT* m_ctx;
    PJ* m_p;
};

// The fourth component is the time, which these operations do not use.
PJ_COORD Coord(double a, double b, double c) {
    return proj_coord(a, b, c, 0);
}

// ours(in, out, jac) per iteration, the input nudged so nothing is hoisted.
template <class Step>
void Ours(benchmark::State& state, DB_koord in, Step step) {
    DB_koord out;
    double jac[9];
    for (auto _ : state) {
        benchmark::DoNotOptimize(step(in, out, jac));
        benchmark::DoNotOptimize(out);
        in.x += 1e-12;
    }
}

void Theirs(benchmark::State& state, const std::string& definition, PJ_DIRECTION direction,
            PJ_COORD c) {
    Proj p(definition);
    // Leaves before the timed loop, so a bad definition shows up as an error of this benchmark and
    // not as a time.
    if (!p.Ok()) {
        state.SkipWithError("PROJ refused the operation");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(p.Trans(direction, c));
        c.xyz.x += 1e-12;
    }
}

// Both sides of a pair start from this one result, so they convert the same point. It is computed
// before the timed loop.
DB_koord Cartesian() {
    LUSK_SYS_DTM sys = Bessel();
    DB_koord xyz;
    tr_BLh2XYZ(&kBlh, &sys, &xyz, nullptr);
    return xyz;
}

// Holds the northing in x and the easting in y, the reverse of PROJ's order.
DB_koord GaussKrueger() {
    LUSK_SYS_DTM sys = Bessel();
    DB_koord gk;
    tr_BLh2HRh(&kBlh, &sys, &gk, nullptr);
    return gk;
}

void BM_Ours_BLh2XYZ(benchmark::State& state) {
    LUSK_SYS_DTM sys = Bessel();
    Ours(state, kBlh, [&](DB_koord& in, DB_koord& out, double* jac) {
        return tr_BLh2XYZ(&in, &sys, &out, jac);
    });
}
void BM_Proj_BLh2XYZ(benchmark::State& state) {
    // PROJ takes longitude before latitude, both in radians, hence y before x.
    Theirs(state, "+proj=cart +ellps=bessel", PJ_FWD, Coord(kBlh.y, kBlh.x, kBlh.z));
}

void BM_Ours_XYZ2BLh(benchmark::State& state) {
    LUSK_SYS_DTM sys = Bessel();
    Ours(state, Cartesian(), [&](DB_koord& in, DB_koord& out, double* jac) {
        return tr_XYZ2BLh(&in, &sys, &out, jac);
    });
}
void BM_Proj_XYZ2BLh(benchmark::State& state) {
    const DB_koord c = Cartesian();
    // Geocentric axes have the same order on both sides, so nothing is swapped here.
    Theirs(state, "+proj=cart +ellps=bessel", PJ_INV, Coord(c.x, c.y, c.z));
}

void BM_Ours_ECF2XYZ(benchmark::State& state) {
    LUSK_SYS_DTM sys = Bessel();
    Ours(state, Cartesian(), [&](DB_koord& in, DB_koord& out, double* jac) {
        return tr_ECF2XYZ(&in, &sys, &out, jac);
    });
}
void BM_Proj_ECF2XYZ(benchmark::State& state) {
    const DB_koord c = Cartesian();
    Theirs(state, kHelmert, PJ_FWD, Coord(c.x, c.y, c.z));
}

void BM_Ours_GK_forward(benchmark::State& state) {
    LUSK_SYS_DTM sys = Bessel();
    Ours(state, kBlh, [&](DB_koord& in, DB_koord& out, double* jac) {
        return tr_BLh2HRh(&in, &sys, &out, jac);
    });
}
void BM_Proj_GK_forward(benchmark::State& state) {
    Theirs(state, kTmerc, PJ_FWD, Coord(kBlh.y, kBlh.x, kBlh.z));
}

void BM_Ours_GK_inverse(benchmark::State& state) {
    LUSK_SYS_DTM sys = Bessel();
    Ours(state, GaussKrueger(), [&](DB_koord& in, DB_koord& out, double* jac) {
        return tr_HRh2BLh(&in, &sys, &out, jac);
    });
}
void BM_Proj_GK_inverse(benchmark::State& state) {
    const DB_koord gk = GaussKrueger();
    // Easting first for PROJ, so y and x change places as for the geographic input.
    Theirs(state, kTmerc, PJ_INV, Coord(gk.y, gk.x, gk.z));
}

// ETRS89 geographic, seven parameters, Bessel Gauss-Krueger.
void BM_Ours_chain(benchmark::State& state) {
    // The GRS80 system serves only the first step. The other three take the Bessel one, which
    // supplies the seven parameters, the target ellipsoid and the projection.
    LUSK_SYS_DTM grs80 = Grs80(), bessel = Bessel();
    Ours(state, kBlh, [&](DB_koord& in, DB_koord& out, double* jac) {
        DB_koord xyz, local, blh;
        return tr_BLh2XYZ(&in, &grs80, &xyz, jac) | tr_ECF2XYZ(&xyz, &bessel, &local, jac) |
               tr_XYZ2BLh(&local, &bessel, &blh, jac) | tr_BLh2HRh(&blh, &bessel, &out, jac);
    });
}
void BM_Proj_chain(benchmark::State& state) {
    // The same four steps as one PROJ operation. The inverse cart step turns the shifted cartesian
    // coordinates back into geographic ones on the Bessel ellipsoid before tmerc projects them.
    Theirs(state,
           std::string("+proj=pipeline +step +proj=cart +ellps=GRS80 +step ") + kHelmert +
               " +step +inv +proj=cart +ellps=bessel +step " + kTmerc,
           PJ_FWD, Coord(kBlh.y, kBlh.x, kBlh.z));
}

// Registers both halves next to each other. The prefixes BM_Ours_ and BM_Proj_ with an equal rest
// of the name are what PrintRatios matches, so a new pair must keep this pattern.
#define PAIR(name)             \
    BENCHMARK(BM_Ours_##name); \
    BENCHMARK(BM_Proj_##name);
PAIR(BLh2XYZ)
PAIR(XYZ2BLh)
PAIR(ECF2XYZ)
PAIR(GK_forward)
PAIR(GK_inverse)
PAIR(chain)

// Keeps the time per iteration of every run for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // The base class still prints the normal table; the override only adds the bookkeeping.
        ConsoleReporter::ReportRuns(runs);
        // Keyed by the full benchmark name, so a later run of the same name replaces the earlier
        // time.
        for (const Run& run : runs) m_times[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }
    void PrintRatios() const {
        std::printf("\nours/PROJ (CPU time per point)\n");
        for (const auto& [name, ours] : m_times) {
            // rfind with position 0 can match only at the start, which makes it a prefix test.
            if (name.rfind("BM_Ours_", 0) != 0) continue;
            // The prefix has eight characters, so "BM_Ours_chain" leaves "chain" and looks up
            // "BM_Proj_chain".
            const auto theirs = m_times.find("BM_Proj_" + name.substr(8));
            // A benchmark filter may have left out the partner; then no ratio is printed. Below 1
            // ours is faster: 0.50 means half of PROJ's time.
            if (theirs != m_times.end())
                std::printf("  %-12s %6.2f\n", name.substr(8).c_str(), ours / theirs->second);
        }
    }

  private:
    std::map<std::string, double> m_times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Only after all runs have been reported does the map hold both times of each pair.
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
