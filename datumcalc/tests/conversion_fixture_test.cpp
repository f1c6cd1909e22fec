// The conversions every point passes, held against values stored from an
// earlier build: a faster formula must give the same numbers. Setting
// DATUMCALC_WRITE_FIXTURE to a path writes the current values there instead.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "test_systems.h"

using testing_systems::make_datum;
using testing_systems::make_system;
using testing_systems::with_sigmas;

namespace {

constexpr double kDeg = 0.017453292519943295;

// A conversion's result: its code, the nine values and the Jacobian.
struct Result {
    int rc;
    double values[18];
};

using Conversion = int (*)(const DB_koord*, LUSK_SYS_DTM*, DB_koord*, double*);

LUSK_SYS_DTM bessel_with_datum(int precise, const char* sequence) {
    LUSK_SYS_DTM sys = make_system(testing_systems::kBessel);
    sys.dtm = make_datum(precise, sequence);
    fill_LUSK_SYS_DTM(&sys);
    return sys;
}

LUSK_SYS_DTM projected(const testing_systems::EllipsoidCase& e, int id) {
    LUSK_SYS_DTM sys = make_system(e);
    sys.pjc.pjc_id = id;
    return sys;
}

// Anisotropic and correlated, so that a wrong turn of the covariance shows.
DB_koord sigmas(double x, double y, double z) {
    return with_sigmas(DB_koord{x, y, z, 0, 0, 0, 0, 0, 0}, 0.02, 0.005, 0.03, 0.6, 0.2, -0.3);
}

DB_koord geo(double lat, double lon, double h) {
    return sigmas(lat * kDeg, lon * kDeg, h);
}

// Ten geographic points: poles, the equator, both sides of Greenwich, deep
// and very high points (10 000 km).
const DB_koord kGeographic[] = {
    geo(52.5, 13.4, 45.6),  geo(90, 0, 0),        geo(-90, 45, 100),      geo(0, 0, 0),
    geo(47.3, 5.9, -1000),  geo(54.9, 15.1, 1e7), geo(-33.9, -70.6, 520), geo(89.999, 170, 10),
    geo(51.0, 179.9, 3000), geo(1e-7, -1e-7, 1),
};

// Ten cartesian points: on the axis, near the centre, far out in space.
const DB_koord kCartesian[] = {
    sigmas(3783000.0, 899000.0, 5039000.0),
    sigmas(0, 0, 6356752.3),
    sigmas(0, 0, -6357000.0),
    sigmas(6378137.0, 0, 0),
    sigmas(4000000.0, 400000.0, 4800000.0),
    sigmas(1e-6, 1e-6, 1e-6),
    sigmas(1.2e7, 3.4e6, 1.1e7),
    sigmas(-2e6, -5e6, -3e6),
    sigmas(3e-6, 2e-6, 6356000.0),
    sigmas(4100000.0, -700000.0, 4800000.0),
};

// Ten points in the German plane systems: northing and height, then the
// eastings with the strip or zone number of each system.
const double kNorthingHeight[][2] = {
    {5812345.6789, 45.6}, {5300000, 0}, {6100000, 100}, {5500000, -1000}, {5000000, 1e7},
    {5900000, 20},        {6050000, 5}, {5650000, 0},   {5400000, 300},   {6000000, 1},
};
const double kGaussKruegerEasting[] = {3456789.0123, 2500000, 4600000, 5400000, 3200000,
                                       4380000,      5620000, 3500000, 2650000, 4499999.9999};
const double kUtmEasting[] = {32456789.0123, 32500000, 33400000, 31700000, 32300000,
                              33290000,      32720000, 32166000, 33834000, 32499999.9999};

std::vector<DB_koord> plane(const double (&eastings)[10]) {
    std::vector<DB_koord> points;
    for (int i = 0; i < 10; ++i)
        points.push_back(sigmas(kNorthingHeight[i][0], eastings[i], kNorthingHeight[i][1]));
    return points;
}

const DB_koord kGermany[] = {
    geo(52.5, 13.4, 45.6), geo(47.3, 5.9, -1000),   geo(54.9, 15.1, 1e7), geo(50.0, 9.0, 0),
    geo(51.0, 10.5, 300),  geo(53.6, 7.5, 20),      geo(48.1, 11.6, 520), geo(50.9, 6.0, 60),
    geo(54.5, 12.0, 5),    geo(49.5, 8.4999999, 1),
};

template <class Points>
std::vector<Result> run(Conversion f, LUSK_SYS_DTM sys, const Points& points) {
    std::vector<Result> results;
    for (const DB_koord& p : points) {
        DB_koord out{};
        Result r{};
        r.rc = f(&p, &sys, &out, r.values + 9);
        std::memcpy(r.values, &out, sizeof out);
        results.push_back(r);
    }
    return results;
}

// ETRS89 geographic through seven parameters into Bessel Gauss-Krueger.
std::vector<Result> chain() {
    LUSK_SYS_DTM grs80 = make_system(testing_systems::kGrs80);
    LUSK_SYS_DTM bessel = bessel_with_datum(0, "");
    bessel.pjc.pjc_id = 1;
    std::vector<Result> results;
    for (const DB_koord& p : kGermany) {
        DB_koord xyz, local, blh, gk;
        double jac[9];
        Result r{};
        r.rc = tr_BLh2XYZ(&p, &grs80, &xyz, jac) | tr_ECF2XYZ(&xyz, &bessel, &local, jac) |
               tr_XYZ2BLh(&local, &bessel, &blh, jac) |
               tr_BLh2HRh(&blh, &bessel, &gk, r.values + 9);
        std::memcpy(r.values, &gk, sizeof gk);
        results.push_back(r);
    }
    return results;
}

std::map<std::string, std::vector<Result>> current() {
    return {
        {"BLh2XYZ", run(tr_BLh2XYZ, make_system(testing_systems::kBessel), kGeographic)},
        {"BLh2XYZ_sphere", run(tr_BLh2XYZ, make_system(testing_systems::kSphere), kGeographic)},
        {"XYZ2BLh", run(tr_XYZ2BLh, make_system(testing_systems::kBessel), kCartesian)},
        {"XYZ2BLh_grs80", run(tr_XYZ2BLh, make_system(testing_systems::kGrs80), kCartesian)},
        {"ECF2XYZ_small", run(tr_ECF2XYZ, bessel_with_datum(0, ""), kCartesian)},
        {"ECF2XYZ_exact", run(tr_ECF2XYZ, bessel_with_datum(1, "XYZ"), kCartesian)},
        {"XYZ2ECF_exact", run(tr_XYZ2ECF, bessel_with_datum(1, "ZYX"), kCartesian)},
        {"GK_forward", run(tr_BLh2HRh, projected(testing_systems::kBessel, 1), kGermany)},
        {"GK_inverse",
         run(tr_HRh2BLh, projected(testing_systems::kBessel, 1), plane(kGaussKruegerEasting))},
        {"UTM_forward", run(tr_BLh2HRh, projected(testing_systems::kGrs80, 2), kGermany)},
        {"UTM_inverse", run(tr_HRh2BLh, projected(testing_systems::kGrs80, 2), plane(kUtmEasting))},
        {"chain", chain()},
    };
}

std::string fixture_path() {
    return std::string(DATUMCALC_TEST_DATA) + "/conversion_fixture.txt";
}

void write(const std::map<std::string, std::vector<Result>>& all, const char* path) {
    FILE* f = std::fopen(path, "w");
    ASSERT_NE(f, nullptr);
    for (const auto& [name, results] : all)
        for (size_t i = 0; i < results.size(); ++i) {
            std::fprintf(f, "%s %zu %d", name.c_str(), i, results[i].rc);
            for (double v : results[i].values) std::fprintf(f, " %a", v);
            std::fprintf(f, "\n");
        }
    std::fclose(f);
}

std::map<std::string, std::vector<Result>> read_fixture() {
    std::map<std::string, std::vector<Result>> all;
    std::ifstream in(fixture_path());
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name;
        size_t index;
        Result r{};
        fields >> name >> index >> r.rc;
        for (double& v : r.values) {
            std::string text;
            fields >> text;
            v = std::strtod(text.c_str(), nullptr);
        }
        all[name].push_back(r);
    }
    return all;
}

// Positions in metres may differ by 1e-8 m (the rounding of the height that
// the geocentric iteration reaches in any of its exact forms) or 1e-12 of
// themselves; angles
// (the geographic results) by what 1e-9 m is on the earth; sigmas,
// correlations and Jacobian entries by 1e-12 of themselves or 1e-15.
bool agrees(double now, double before, double absolute) {
    if (std::isnan(now) || std::isnan(before)) return std::isnan(now) && std::isnan(before);
    const double d = std::fabs(now - before);
    return d <= absolute || d <= 1e-12 * std::fabs(before);
}

double absolute_tolerance(const std::string& name, int field) {
    const bool geographic = name == "XYZ2BLh" || name == "XYZ2BLh_grs80" || name == "GK_inverse" ||
                            name == "UTM_inverse";
    if (field < 3) return geographic && field < 2 ? 1.6e-16 : 1e-8;
    return 1e-15;
}

TEST(ConversionFixture, EveryValueAndSigmaAsBefore) {
    const auto now = current();
    if (const char* path = std::getenv("DATUMCALC_WRITE_FIXTURE")) {
        write(now, path);
        GTEST_SKIP() << "fixture written to " << path;
    }
    const auto before = read_fixture();
    ASSERT_EQ(before.size(), now.size()) << fixture_path();
    double worst = 0;
    for (const auto& [name, results] : now) {
        const auto& stored = before.at(name);
        ASSERT_EQ(stored.size(), results.size()) << name;
        for (size_t i = 0; i < results.size(); ++i) {
            EXPECT_EQ(results[i].rc, stored[i].rc) << name << " " << i;
            for (int k = 0; k < 18; ++k) {
                const double a = results[i].values[k], b = stored[i].values[k];
                EXPECT_TRUE(agrees(a, b, absolute_tolerance(name, k)))
                    << name << " point " << i << " field " << k << ": " << a << " was " << b;
                const double allowed = std::max(absolute_tolerance(name, k), 1e-12 * std::fabs(b));
                if (std::isfinite(a)) worst = std::max(worst, std::fabs(a - b) / allowed);
            }
        }
    }
    std::printf("worst deviation from the stored values: %.3g of the tolerance\n", worst);
}

}  // namespace
