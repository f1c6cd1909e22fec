/*
 * Turns seven-parameter sets into the matrix and vector pairs that carry coordinates forward and
 * back. fill_dtm and fill_loc read a record, call par7_forward and par7_inverse with the same
 * parameters, and store both pairs in one DB_tr. Both par7 functions rely on build_rotation, so
 * the choice between exact and small-angle rotation must be the same for the two directions.
 */
#include "rotation.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "array_routines.h"

namespace datumcalc {

namespace {

// Elementary passive rotation about axis 0 (x), 1 (y) or 2 (z), column-major.
void axis_rotation(int axis, double t, double m[9]) {
    double c = std::cos(t), s = std::sin(t);
    // The other two axes in cyclic order give the sine its sign: for axis 2, i = 0 and j = 1, so
    // +s lands in m[3] and -s in m[1].
    int i = (axis + 1) % 3, j = (axis + 2) % 3;
    mat_zero(3, 3, m);
    m[4 * axis] = 1.0;
    m[3 * i + i] = c;
    m[3 * j + j] = c;
    m[3 * j + i] = s;   // row i, column j
    m[3 * i + j] = -s;  // row j, column i
}

void set_identity(double m[9]) {
    // In a 3 x 3 array the diagonal sits at indices 0, 4 and 8.
    for (int k = 0; k < 9; ++k) m[k] = (k % 4 == 0) ? 1.0 : 0.0;
}

// Members of the packed records may be unaligned, so they are copied element
// by element through the member, never through a pointer to it.
void store_tr(const double rot[9], const double tr[3], const double inv_rot[9],
              const double inv_tr[3], DB_tr& out) {
    for (int k = 0; k < 9; ++k) {
        out.rot[k] = rot[k];
        out.inv_rot[k] = inv_rot[k];
    }
    for (int k = 0; k < 3; ++k) {
        out.tr[k] = tr[k];
        out.inv_tr[k] = inv_tr[k];
    }
}

}  // namespace

void build_rotation(double a1, double a2, double a3, double m[9], int precise, char c1, char c2,
                    char c3) {
    if (precise != 1) {
        // Written column by column, so the first three values are column 0. The sequence
        // characters have no effect here.
        const double small[9] = {1.0, -a3, a2, a3, 1.0, -a1, -a2, a1, 1.0};
        mat_copy(3, 3, small, m);
        return;
    }
    set_identity(m);
    const double angles[3] = {a1, a2, a3};
    for (char c : {c1, c2, c3}) {
        if (c != 'X' && c != 'Y' && c != 'Z') continue;
        int axis = c - 'X';
        double r[9], product[9];
        axis_rotation(axis, angles[axis], r);
        // Each new rotation multiplies from the left, so X, Y, Z yields Rz Ry Rx. The product goes
        // to a separate array because m is still being read.
        mat_mul(3, 3, 3, r, m, product);
        mat_copy(3, 3, product, m);
    }
}

void par7_forward(double rx, double ry, double rz, double tx, double ty, double tz, double s,
                  double matrix[9], double vector[3], int precise, char c1, char c2, char c3) {
    double r[9];
    build_rotation(rx, ry, rz, r, precise, c1, c2, c3);
    // A scale of 8.3 ppm multiplies the matrix by 1.0000083; the translation is not scaled.
    mat_scale(3, 3, 1.0 + s * 1e-6, r, matrix);
    vector[0] = tx;
    vector[1] = ty;
    vector[2] = tz;
}

void par7_inverse(double rx, double ry, double rz, double tx, double ty, double tz, double s,
                  double matrix[9], double vector[3], int precise, char c1, char c2, char c3) {
    double r[9];
    // Undoing Rz Ry Rx means undoing Rz first, hence the negated angles and the reversed sequence.
    // With small-angle matrices the result is an inverse only to first order.
    build_rotation(-rx, -ry, -rz, r, precise, c3, c2, c1);
    double m = 1.0 + s * 1e-6;
    const double t[3] = {tx, ty, tz};
    double rt[3];
    mat_mul(3, 3, 1, r, t, rt);
    // Solving y = m R x + t for x gives R'y / m - R't / m; the second term is this vector. rt
    // therefore has to come from the unscaled r.
    vec_scale(3, -1.0 / m, rt, vector);
    mat_scale(3, 3, 1.0 / m, r, matrix);
}

int fill_dtm(const DB_dtm& dtm, DB_tr& out) {
    const double rot[3] = {dtm.rot[0], dtm.rot[1], dtm.rot[2]};
    const double tra[3] = {dtm.tra[0], dtm.tra[1], dtm.tra[2]};
    const char* seq = dtm.sequence;
    double fwd[9], t[3], inv[9], it[3];
    par7_forward(rot[0], rot[1], rot[2], tra[0], tra[1], tra[2], dtm.scale, fwd, t, dtm.precise,
                 seq[0], seq[1], seq[2]);
    par7_inverse(rot[0], rot[1], rot[2], tra[0], tra[1], tra[2], dtm.scale, inv, it, dtm.precise,
                 seq[0], seq[1], seq[2]);
    store_tr(fwd, t, inv, it, out);
    return 0;
}

int fill_loc(const DB_loc& loc, DB_tr& out) {
    const double rot[3] = {loc.rot[0], loc.rot[1], loc.rot[2]};
    const double tra[3] = {loc.tra[0], loc.tra[1], loc.tra[2]};
    const double scale[3] = {loc.scale[0], loc.scale[1], loc.scale[2]};
    // The sequence may fill its array without a NUL. Missing characters become blanks, which
    // build_rotation skips.
    size_t len = strnlen(loc.sequence, sizeof loc.sequence);
    char c1 = len >= 1 ? loc.sequence[0] : ' ';
    char c2 = len >= 2 ? loc.sequence[1] : ' ';
    char c3 = len >= 3 ? loc.sequence[2] : ' ';
    int precise = loc.precise;
    // Angles above one degree are too large for the small-angle matrix; a
    // negative angle is never taken as large.
    const double one_degree = 0.017453292519943295;
    bool large = rot[0] > one_degree || rot[1] > one_degree || rot[2] > one_degree;
    // Only a record with precise 0 and a blank sequence is switched: a rotation of 0.02 rad then
    // uses exact matrices in the order X, Y, Z.
    if (large && precise == 0 && c1 == ' ' && c2 == ' ' && c3 == ' ') {
        precise = 1;
        c1 = 'X';
        c2 = 'Y';
        c3 = 'Z';
    }
    double r[9], t[3], ri[9], ti[3];
    // Scale 0 keeps these matrices pure rotations, because the axis scales are applied below.
    par7_forward(rot[0], rot[1], rot[2], tra[0], tra[1], tra[2], 0.0, r, t, precise, c1, c2, c3);
    par7_inverse(rot[0], rot[1], rot[2], tra[0], tra[1], tra[2], 0.0, ri, ti, precise, c1, c2, c3);
    // Scales act on the input side forward; backward S' only approximates S^-1.
    double fwd[9], inv[9];
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Column j multiplies input axis j, so scale[0] = 2 multiplies column 0 by 1.000002.
            fwd[3 * j + i] = r[3 * j + i] * (1.0 + scale[j] * 1e-6);
            inv[3 * j + i] = ri[3 * j + i] * (1.0 - scale[j] * 1e-6);
        }
    store_tr(fwd, t, inv, ti, out);
    return 0;
}

}  // namespace datumcalc
