// Synthetic identical points for the seven-parameter estimation: geocentric
// points over a region of about 500 km and a known transformation, written
// out independently of the library.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "datumcalc.h"

namespace helmert_data {

inline constexpr double kArcSecond = 3.141592653589793 / (180.0 * 3600.0);

struct Params {
    double t[3];    // metres
    double scale;   // ppm
    double rot[3];  // arc seconds
};

// x1 = t + (1 + s) rot_z rot_y rot_x x2, the coordinate-frame rotation.
inline void transform(const Params& p, const double x[3], double out[3]) {
    const double rx = p.rot[0] * kArcSecond, ry = p.rot[1] * kArcSecond, rz = p.rot[2] * kArcSecond,
                 m = 1.0 + p.scale * 1e-6;
    const double cx = std::cos(rx), sx = std::sin(rx), cy = std::cos(ry), sy = std::sin(ry),
                 cz = std::cos(rz), sz = std::sin(rz);
    const double r[3][3] = {{cz * cy, cx * sz + sx * sy * cz, sx * sz - cx * sy * cz},
                            {-sz * cy, cx * cz - sx * sy * sz, sx * cz + cx * sy * sz},
                            {sy, -sx * cy, cx * cy}};
    for (int i = 0; i < 3; ++i)
        out[i] = p.t[i] + m * (r[i][0] * x[0] + r[i][1] * x[1] + r[i][2] * x[2]);
}

inline DB_koord koord(const double x[3], double sigma, double correlation) {
    return DB_koord{x[0], x[1], x[2], sigma, sigma, sigma, correlation, correlation, correlation};
}

// n points between 48 and 52.5 degrees north and 7 and 13.7 degrees east
// (GRS80), heights 100 to 900 m, spread by a golden-ratio sequence.
inline std::vector<DB_koord> region(int n, double sigma = 0.0, double correlation = 0.0) {
    const double a = 6378137.0, f = 1.0 / 298.257222101, e2 = f * (2.0 - f);
    const double deg = 3.141592653589793 / 180.0;
    std::vector<DB_koord> points;
    for (int k = 0; k < n; ++k) {
        const double u = (k + 0.5) / n, v = std::fmod(k * 0.6180339887498949 + 0.3, 1.0);
        const double lat = (48.0 + 4.5 * u) * deg, lon = (7.0 + 6.7 * v) * deg;
        const double h = 100.0 + std::fmod(k * 317.0, 800.0);
        const double N = a / std::sqrt(1.0 - e2 * std::sin(lat) * std::sin(lat));
        const double x[3] = {(N + h) * std::cos(lat) * std::cos(lon),
                             (N + h) * std::cos(lat) * std::sin(lon),
                             (N * (1.0 - e2) + h) * std::sin(lat)};
        points.push_back(koord(x, sigma, correlation));
    }
    return points;
}

// Set 1 = T(set 2), sigmas carried over.
inline std::vector<DB_koord> transformed(const Params& p, const std::vector<DB_koord>& set2) {
    std::vector<DB_koord> set1 = set2;
    for (size_t k = 0; k < set2.size(); ++k) {
        const double x[3] = {set2[k].x, set2[k].y, set2[k].z};
        double y[3];
        transform(p, x, y);
        set1[k].x = y[0];
        set1[k].y = y[1];
        set1[k].z = y[2];
    }
    return set1;
}

// Deterministic normal noise (Box-Muller on a fixed-seed generator, so the
// values do not depend on the standard library's distributions).
class Noise {
  public:
    explicit Noise(uint32_t seed) : engine_(seed) {}
    double next(double sd) {
        if (has_spare_) {
            has_spare_ = false;
            return spare_ * sd;
        }
        const double u1 = (engine_() + 1.0) / 4294967297.0, u2 = engine_() / 4294967296.0;
        const double r = std::sqrt(-2.0 * std::log(u1)), phi = 2.0 * 3.141592653589793 * u2;
        spare_ = r * std::sin(phi);
        has_spare_ = true;
        return r * std::cos(phi) * sd;
    }
    void add(std::vector<DB_koord>& set, double sd) {
        for (auto& p : set) {
            p.x += next(sd);
            p.y += next(sd);
            p.z += next(sd);
        }
    }

  private:
    std::mt19937 engine_;
    double spare_ = 0.0;
    bool has_spare_ = false;
};

// Outputs of one estimation.
struct Result {
    int rc = -1;
    double par[7] = {};
    double s0 = -1.0;
    std::vector<double> res1, res2;
};

inline Result estimate(const std::vector<DB_koord>& set1, const std::vector<DB_koord>& set2,
                       const int* flags = nullptr) {
    Result r;
    const int n = static_cast<int>(set1.size());
    r.res1.assign(3 * set1.size(), 0.0);
    r.res2.assign(3 * set1.size(), 0.0);
    r.rc = flags ? comp7px(&n, set1.data(), set2.data(), flags, r.par, &r.s0, r.res1.data(),
                           r.res2.data())
                 : comp7p(&n, set1.data(), set2.data(), r.par, &r.s0, r.res1.data(), r.res2.data());
    return r;
}

// The estimate as a datum record: exact rotations in the order "XYZ".
inline DB_dtm as_datum(const double par[7]) {
    DB_dtm d{};
    for (int k = 0; k < 3; ++k) {
        d.tra[k] = par[k];
        d.rot[k] = par[4 + k] * kArcSecond;
    }
    d.scale = par[3];
    d.precise = 1;
    d.sequence[0] = 'X';
    d.sequence[1] = 'Y';
    d.sequence[2] = 'Z';
    return d;
}

}  // namespace helmert_data
