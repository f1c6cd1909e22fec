// Separable bicubic spline over a grid of integer node values: a cubic
// Hermite pass along each row with integer tangents, then one down the
// column through the row results. Missing nodes (kGcgNoValue) beside the
// cell are extrapolated linearly; at the cell's own two columns they fail
// the row.
#pragma once

#include <cstdint>

#include "bkg_gcg_grid.h"

namespace kvgeoidlib {

template <class Grid, class Real>
class BCSInt {
  public:
    // The grid must outlive the interpolator.
    explicit BCSInt(const Grid& grid) : grid_(grid) {}

    // The spline at fraction fr southwards and fc eastwards of node (row,
    // column), in the grid's units. 0; -10 when the row has no row to the
    // south, -20 when the column has no column to the east; 100 · k when k of
    // the rows used have no value at the cell's columns. *value is set on 0 only.
    int Interpolate(int row, int column, Real fr, Real fc, Real* value) const {
        return Evaluate<false>(row, column, fr, fc, value, nullptr, nullptr);
    }

    // The same with the derivatives of the spline by fr and by fc (grid units
    // per node step).
    int InterpolateWithGradient(int row, int column, Real fr, Real fc, Real* value, Real* by_fr,
                                Real* by_fc) const {
        return Evaluate<true>(row, column, fr, fc, value, by_fr, by_fc);
    }

  private:
    // The Hermite cubic on p0, p1 with tangents m0, m1 at t, and its derivative by t.
    static Real Cubic(Real t, Real p0, Real m0, Real p1, Real m1) {
        const Real t2 = t * t, t3 = t2 * t;
        return (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * m0 + (3 * t2 - 2 * t3) * p1 +
               (t3 - t2) * m1;
    }
    static Real CubicSlope(Real t, Real p0, Real m0, Real p1, Real m1) {
        const Real t2 = t * t;
        return (6 * t2 - 6 * t) * p0 + (3 * t2 - 4 * t + 1) * m0 + (6 * t - 6 * t2) * p1 +
               (3 * t2 - 2 * t) * m1;
    }

    // The row pass of one row: false when a node of the cell itself has no
    // value. 64-bit integers so that extreme values in a foreign file cannot
    // overflow; for the grid's own range this is the int arithmetic of the
    // format, tangents truncated toward zero.
    bool RowPass(int r, int column, Real fc, Real* value, Real* by_fc) const {
        const std::int64_t g0 = grid_.At(r, column), g1 = grid_.At(r, column + 1);
        if (g0 == kGcgNoValue || g1 == kGcgNoValue) return false;
        std::int64_t gm = column == 0 ? kGcgNoValue : grid_.At(r, column - 1);
        if (gm == kGcgNoValue) gm = 2 * g0 - g1;
        std::int64_t g2 = column + 2 >= grid_.Columns() ? kGcgNoValue : grid_.At(r, column + 2);
        if (g2 == kGcgNoValue) g2 = 2 * g1 - g0;
        const Real m0 = static_cast<Real>((g1 - gm) / 2);
        const Real m1 = static_cast<Real>((g2 - g0) / 2);
        *value = Cubic(fc, Real(g0), m0, Real(g1), m1);
        *by_fc = CubicSlope(fc, Real(g0), m0, Real(g1), m1);
        return true;
    }

    // The column pass through four row results, with the rows the grid lacks
    // extrapolated linearly.
    static void Extrapolate(bool first_row, bool last_row, Real v[4]) {
        if (first_row) v[0] = 2 * v[1] - v[2];
        if (last_row) v[3] = 2 * v[2] - v[1];
    }

    template <bool kWithGradient>
    int Evaluate(int row, int column, Real fr, Real fc, Real* value, Real* by_fr,
                 Real* by_fc) const {
        const int rows = grid_.Rows();
        if (row < 0 || row + 1 >= rows) return -10;
        if (column < 0 || column + 1 >= grid_.Columns()) return -20;
        Real v[4] = {0, 0, 0, 0}, d[4] = {0, 0, 0, 0};
        const bool first_row = row == 0, last_row = row + 2 >= rows;
        int failed = 0;
        for (int i = first_row ? 1 : 0; i <= (last_row ? 2 : 3); ++i) {
            if (!RowPass(row - 1 + i, column, fc, &v[i], &d[i])) ++failed;
        }
        if (failed != 0) return 100 * failed;
        Extrapolate(first_row, last_row, v);
        *value = Cubic(fr, v[1], (v[2] - v[0]) * Real(0.5), v[2], (v[3] - v[1]) * Real(0.5));
        if constexpr (kWithGradient) {
            *by_fr =
                CubicSlope(fr, v[1], (v[2] - v[0]) * Real(0.5), v[2], (v[3] - v[1]) * Real(0.5));
            Extrapolate(first_row, last_row, d);
            *by_fc = Cubic(fr, d[1], (d[2] - d[0]) * Real(0.5), d[2], (d[3] - d[1]) * Real(0.5));
        }
        return 0;
    }

    const Grid& grid_;
};

}  // namespace kvgeoidlib
