// Rotation matrices and the forward and backward matrix pairs of
// seven-parameter sets (column-major 3 x 3). Rotations are passive:
// rot_x(t) = [1 0 0; 0 cos t sin t; 0 -sin t cos t].
#pragma once

#include "datumcalc.h"

namespace datumcalc {

// precise 1: exact rotations applied in the order c1, c2, c3 ('X' uses a1,
// 'Y' a2, 'Z' a3, each left-multiplying; other characters are skipped).
// Any other precise: the small-angle matrix [1 a3 -a2; -a3 1 a1; a2 -a1 1].
void build_rotation(double a1, double a2, double a3, double m[9], int precise, char c1, char c2,
                    char c3);

// matrix = (1 + s 1e-6) R, vector = t. Angles radians, t metres, s ppm.
void par7_forward(double rx, double ry, double rz, double tx, double ty, double tz, double s,
                  double matrix[9], double vector[3], int precise, char c1, char c2, char c3);
// The backward pair: R' of the negated angles in reversed order,
// matrix = R' / m, vector = -(R' t) / m.
void par7_inverse(double rx, double ry, double rz, double tx, double ty, double tz, double s,
                  double matrix[9], double vector[3], int precise, char c1, char c2, char c3);

// Matrices of a datum, whatever its type.
int fill_dtm(const DB_dtm& dtm, DB_tr& out);
// Matrices of a local transformation, with per-axis scales.
int fill_loc(const DB_loc& loc, DB_tr& out);

}  // namespace datumcalc
