// Plain linear algebra on arrays of doubles. Dense matrices are column-major
// (element (i, j) of an m x n matrix at m*(j-1) + (i-1)); packed symmetric
// matrices hold the lower triangle row by row.
#pragma once

namespace datumcalc {

void vadd3(const double a[3], const double b[3], double c[3]);
void vsub3(const double a[3], const double b[3], double c[3]);
double vdot3(const double a[3], const double b[3]);
double vnorm3(const double a[3]);
// Divides a in place by its length; a zero vector stays unchanged.
void vunit3(double a[3]);
void vec_scale(int n, double f, const double* x, double* y);

void mat_zero(int m, int n, double* a);
void mat_copy(int m, int n, const double* a, double* b);
// b (n x m) = transpose of a (m x n).
void mat_transpose(int m, int n, const double* a, double* b);
void mat_add(int m, int n, const double* a, const double* b, double* c);
void mat_scale(int m, int n, double f, const double* a, double* b);
// c (p x r) = a (p x q) * b (q x r); c must not overlap a or b.
void mat_mul(int p, int q, int r, const double* a, const double* b, double* c);
// c (m x q) = transpose(a) * b for a (p x m) and b (p x q).
void mat_tmul(int p, int m, int q, const double* a, const double* b, double* c);
// c += f * j * s * transpose(j), all 3 x 3.
void cov_propagate(double f, const double j[9], const double s[9], double c[9]);

// 1-based position of (i, j) in packed storage, symmetric in i and j.
constexpr int pk_index(int i, int j) {
    return i >= j ? j + i * (i - 1) / 2 : i + j * (j - 1) / 2;
}
// Index (1-based) of the largest diagonal element among 1..k; ties go to the later.
int pk_pivot(const double* q, int k);
// Interchanges rows and columns a and b of the packed matrix of order k.
void pk_swap(double* q, int k, int a, int b);
// Inverts the packed symmetric matrix of order n in place. work: n doubles,
// pivots: n ints. Zero pivots become 1e99, so a singular matrix gives no inverse.
void pk_invert(double* q, int n, double* work, int* pivots);
// y = q * x for the packed symmetric q of order n.
void pk_mulvec(const double* q, int n, const double* x, double* y);
// q <- t q t' where t is the identity but for the r x r block a (column-major)
// on rows first..first+r-1 (1-based).
void pk_transform_block(double* q, int n, int first, int r, const double* a);

}  // namespace datumcalc
