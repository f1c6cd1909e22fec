#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

#include "array_routines.h"
#include "helmert.h"
#include "helmert_transform.h"

namespace datumcalc {

namespace {

constexpr int kPar = kHelmertParameters;
// Pseudo-observations on the parameters keep the normal matrix regular.
constexpr double kFreeWeight = 1e-5;
constexpr double kHeldWeight = 1e9;
// Points without sigmas count as 1 cm with correlations 0.01; the floor is
// compared in single precision.
constexpr float kSigmaFloor = 1e-5f;
constexpr double kDefaultSigma = 0.01;
constexpr double kDefaultCorrelation = 0.01;
constexpr int kMaxPasses = 100;

// Largest order whose packed positions pk_index computes in int.
constexpr int64_t kMaxOrder = 46341;
static_assert(kMaxOrder * (kMaxOrder - 1) <= INT_MAX && (kMaxOrder + 1) * kMaxOrder > INT_MAX);

constexpr size_t packed_size(int64_t order) {
    return static_cast<size_t>(order) * static_cast<size_t>(order + 1) / 2;
}

template <typename T>
std::unique_ptr<T[]> allocate(size_t count) {
    return std::unique_ptr<T[]>(new (std::nothrow) T[count]);
}

// Element (i, j), 1-based, of a packed symmetric matrix.
double& pk(double* q, int i, int j) {
    return q[pk_index(i, j) - 1];
}

// pk_invert touches element (1, 1) even for order 0; without points there
// is nothing to invert.
void invert(double* q, int order, double* work, int* pivots) {
    if (order > 0) pk_invert(q, order, work, pivots);
}

// The 3 x 3 diagonal block of a packed matrix at rows first..first+2.
void get_block(double* q, int first, double b[9]) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) b[3 * j + i] = pk(q, first + i, first + j);
}

void point_covariance(const DB_koord& p, double c[9]) {
    double sx = p.sx, sy = p.sy, sz = p.sz, rxy = p.rxy, rxz = p.rxz, ryz = p.ryz;
    if (sx < kSigmaFloor) {
        sx = sy = sz = kDefaultSigma;
        rxy = rxz = ryz = kDefaultCorrelation;
    }
    const double values[9] = {sx * sx,       sx * sy * rxy, sx * sz * rxz, sx * sy * rxy, sy * sy,
                              sy * sz * ryz, sx * sz * rxz, sy * sz * ryz, sz * sz};
    mat_copy(3, 3, values, c);
}

// The block-diagonal covariance of a set, packed, order 3n.
void set_covariance(int n, const DB_koord* set, double* q) {
    std::fill_n(q, packed_size(3 * int64_t{n}), 0.0);
    for (int k = 0; k < n; ++k) {
        double c[9];
        point_covariance(set[k], c);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j <= i; ++j) pk(q, 3 * k + 1 + i, 3 * k + 1 + j) = c[3 * j + i];
    }
}

void coordinates(const DB_koord& p, double x[3]) {
    x[0] = p.x;
    x[1] = p.y;
    x[2] = p.z;
}

// Design block of the parameter corrections for the adjusted point x:
// [I | x 1e-6 | S 1e-6] with S dr = dr x x (3 x 7, column-major).
void parameter_design(const double x[3], double a[3 * kPar]) {
    const double s[9] = {0.0, -x[2], x[1], x[2], 0.0, -x[0], -x[1], x[0], 0.0};
    mat_zero(3, kPar, a);
    for (int i = 0; i < 3; ++i) {
        a[3 * i + i] = 1.0;
        a[9 + i] = x[i] * 1e-6;
    }
    for (int k = 0; k < 9; ++k) a[12 + k] = s[k] * 1e-6;
}

class Estimation {
  public:
    Estimation(int n, const DB_koord* set1, const DB_koord* set2, const int flags[7])
        : n_(n), points_(3 * n), order_(3 * n + kPar), set1_(set1), set2_(set2) {
        for (int p = 0; p < kPar; ++p) free_[p] = flags[p] != 0;
    }

    bool allocate_work() {
        const size_t points = static_cast<size_t>(points_), order = static_cast<size_t>(order_);
        normal_ = allocate<double>(packed_size(order_));
        p1_ = allocate<double>(packed_size(points_));
        p2_ = allocate<double>(packed_size(points_));
        rhs_ = allocate<double>(order);
        delta_ = allocate<double>(order);
        work_ = allocate<double>(order);
        adjusted_ = allocate<double>(points);
        l1_ = allocate<double>(points);
        l2_ = allocate<double>(points);
        pivots_ = allocate<int>(order);
        return normal_ && p1_ && p2_ && rhs_ && delta_ && work_ && adjusted_ && l1_ && l2_ &&
               pivots_;
    }

    void run(double par[7], double* s0, double* res1, double* res2) {
        for (int k = 0; k < n_; ++k) coordinates(set1_[k], &adjusted_[3 * k]);
        // The weights of set 1 do not change from pass to pass.
        set_covariance(n_, set1_, p1_.get());
        invert(p1_.get(), points_, work_.get(), pivots_.get());

        double sigma0 = 0.0;
        bool final_pass = false;
        for (int pass = 1;; ++pass) {
            const double omega = build_normals();
            if (final_pass) {
                mat_copy(1, points_, l1_.get(), res1);
                mat_copy(1, points_, l2_.get(), res2);
            }
            pk_invert(normal_.get(), order_, work_.get(), pivots_.get());
            pk_mulvec(normal_.get(), order_, rhs_.get(), delta_.get());
            double omega_solved = 0.0;
            for (int i = 0; i < order_; ++i) omega_solved += delta_[i] * rhs_[i];
            sigma0 = unit_weight_sigma(omega - omega_solved);
            for (int i = 0; i < points_; ++i) adjusted_[i] += delta_[i];
            const double nu = update_transform();
            if (final_pass) break;
            if (nu < 1.0 || std::isnan(nu) || pass > kMaxPasses) final_pass = true;
        }
        for (int k = 0; k < 3; ++k) par[k] = transform_.t[k];
        par[3] = transform_.s * 1000000.0;
        const double rho_seconds = 180.0 / (4.0 * std::atan(1.0)) * 3600.0;
        for (int k = 0; k < 3; ++k) par[4 + k] = transform_.r[k] * rho_seconds;
        *s0 = sigma0;
    }

  private:
    int param(int p) const { return points_ + 1 + p; }

    double& parameter_value(int p) {
        return p < 3 ? transform_.t[p] : p == 3 ? transform_.s : transform_.r[p - 4];
    }

    // Normal equations of one pass; returns the weighted sum of squares of
    // the misclosures.
    double build_normals() {
        std::fill_n(normal_.get(), packed_size(order_), 0.0);
        mat_zero(1, order_, rhs_.get());
        for (int p = 0; p < kPar; ++p) {
            pk(normal_.get(), param(p), param(p)) = free_[p] ? kFreeWeight : kHeldWeight;
            if (!free_[p]) parameter_value(p) = 0.0;
        }
        double omega = 0.0;
        for (int k = 0; k < n_; ++k) {
            double x1[3], p1[9];
            coordinates(set1_[k], x1);
            vsub3(x1, &adjusted_[3 * k], &l1_[3 * k]);
            get_block(p1_.get(), 3 * k + 1, p1);
            omega += add_point_observation(k, p1, &l1_[3 * k]);
        }
        transform_set2();
        invert(p2_.get(), points_, work_.get(), pivots_.get());
        for (int k = 0; k < n_; ++k) {
            double p2[9];
            get_block(p2_.get(), 3 * k + 1, p2);
            omega += add_point_observation(k, p2, &l2_[3 * k]);
            add_parameter_observation(k, p2, &l2_[3 * k]);
        }
        return omega;
    }

    // Set 2 from the caller's data, moved by the current estimate once a
    // free parameter is nonzero: misclosures l2 and the covariance, packed.
    void transform_set2() {
        bool moved = false;
        for (int p = 0; p < kPar; ++p) moved = moved || (free_[p] && parameter_value(p) != 0.0);
        set_covariance(n_, set2_, p2_.get());
        double m[9];
        scaled_rotation(transform_, m);
        for (int k = 0; k < n_; ++k) {
            double x2[3], y2[3];
            coordinates(set2_[k], x2);
            if (moved) {
                apply_transform(transform_, x2, y2);
                pk_transform_block(p2_.get(), points_, 3 * k + 1, 3, m);
            } else {
                mat_copy(3, 1, x2, y2);
            }
            vsub3(y2, &adjusted_[3 * k], &l2_[3 * k]);
        }
    }

    // Adds the point-by-point block of weight p and misclosure l of point k;
    // returns l' p l.
    double add_point_observation(int k, const double p[9], const double l[3]) {
        double pl[3];
        mat_mul(3, 3, 1, p, l, pl);
        for (int i = 0; i < 3; ++i) {
            rhs_[3 * k + i] += pl[i];
            for (int j = 0; j <= i; ++j)
                pk(normal_.get(), 3 * k + 1 + i, 3 * k + 1 + j) += p[3 * j + i];
        }
        return vdot3(l, pl);
    }

    // The parameter part of the set-2 observation of point k.
    void add_parameter_observation(int k, const double p[9], const double l[3]) {
        double a[3 * kPar], pa[3 * kPar], apa[kPar * kPar], pl[3], apl[kPar];
        parameter_design(&adjusted_[3 * k], a);
        mat_mul(3, 3, kPar, p, a, pa);
        mat_tmul(3, kPar, kPar, a, pa, apa);
        mat_mul(3, 3, 1, p, l, pl);
        mat_tmul(3, kPar, 1, a, pl, apl);
        for (int q = 0; q < kPar; ++q) {
            rhs_[points_ + q] += apl[q];
            for (int i = 0; i < 3; ++i) pk(normal_.get(), param(q), 3 * k + 1 + i) += pa[3 * q + i];
            for (int r = 0; r <= q; ++r) pk(normal_.get(), param(q), param(r)) += apa[kPar * r + q];
        }
    }

    double unit_weight_sigma(double weighted_sum) const {
        const int redundancy = 6 * n_ - order_;
        if (redundancy <= 0) return 1e-10;
        double q = weighted_sum / redundancy;
        if (q < 0.0) q = 1e-20;
        return std::sqrt(q);
    }

    // Applies the parameter corrections of the pass; returns their norm in
    // the mixed units of the unknowns.
    double update_transform() {
        const double* d = &delta_[points_];
        apply_corrections(transform_, d, d[3], d + 4);
        double sum = 0.0;
        for (int p = 0; p < kPar; ++p) sum += d[p] * d[p];
        return std::sqrt(sum);
    }

    const int n_, points_, order_;
    const DB_koord* set1_;
    const DB_koord* set2_;
    bool free_[kPar];
    HelmertTransform transform_;
    std::unique_ptr<double[]> normal_, p1_, p2_, rhs_, delta_, work_, adjusted_, l1_, l2_;
    std::unique_ptr<int[]> pivots_;
};

}  // namespace

bool helmert_size_fits(int n) {
    return n >= 0 && 3 * int64_t{n} + kPar <= kMaxOrder;
}

int dbnorpal(int n, const DB_koord* set1, const DB_koord* set2, const int flags[7], double par[7],
             double* s0, double* res1, double* res2) {
    if (!helmert_size_fits(n)) return kHelmertNoMemory;
    Estimation estimation(n, set1, set2, flags);
    if (!estimation.allocate_work()) return kHelmertNoMemory;
    estimation.run(par, s0, res1, res2);
    return 0;
}

}  // namespace datumcalc
