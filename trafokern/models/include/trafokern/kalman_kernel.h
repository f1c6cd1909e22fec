// The sequential least-squares kernel: scalar observation updates of a
// covariance matrix Q and a parameter vector x, gains and dot products over
// sparse observation rows, and insertion, removal and fixing of parameters.
//
// Q is symmetric and stored packed: the lower triangle row by row, element
// (i, j) with 1 <= j <= i <= n at i(i-1)/2 + j - 1; (i, j) with j > i is read
// as (j, i). Parameter i of x is x[i - 1]. Every parameter index is 1-based
// except the row numbers of KfGainBlockRange, KfUpdateRange, KfDowndate*,
// KfGainMulti and KfUpdateMulti*, which are 0-based.
//
// An observation row a is given as blocks: block b starts at parameter
// starts[b] and has lengths[b] coefficients coeffs[b][0 ..]; blocks that
// cover the same parameters add up. The *Rec variants read the 32-bit start
// of block b at byte offset startOffset inside records[b]; the *Idx variants
// read it as the first 32-bit field of record indices[b] of one array of
// records stride bytes apart.
//
// The routines keep no state and allocate nothing, apart from the fixing
// routines for n > 128.
#pragma once

#include <cstdint>

#include "trafokern/export.h"

// *out = a·x.
TRAFOKERN_API void KfDot(const double* x, double* out, int blocks, const std::int32_t* starts,
                         const std::int32_t* lengths, const double* const* coeffs);
TRAFOKERN_API void KfDotRec(const double* x, double* out, int blocks, const void* const* records,
                            int startOffset, const std::int32_t* lengths,
                            const double* const* coeffs);
TRAFOKERN_API void KfDotIdx(const double* x, double* out, int blocks, const void* records,
                            int stride, const std::int32_t* indices, const std::int32_t* lengths,
                            const double* const* coeffs);
// *sum += Σ_k c[k]·g(s + k).
TRAFOKERN_API void KfDotBlock(double* sum, int n, const double* g, int length, const double* c,
                              int s);

// g[i] += Σ_k c[k]·Q(i, s + k) for i = 1 .. n.
TRAFOKERN_API void KfGainBlock(int n, const double* Q, double* g, int length, const double* c,
                               int s);
// The same for the 0-based rows first .. last - 1 only.
TRAFOKERN_API void KfGainBlockRange(int first, int last, const double* Q, double* g, int length,
                                    const double* c, int s);
// g = Q·aᵀ and *out = a·g (aqat); with a null out only g is formed.
TRAFOKERN_API void KfGain(int n, const double* Q, double* g, double* out, int blocks,
                          const std::int32_t* starts, const std::int32_t* lengths,
                          const double* const* coeffs);
TRAFOKERN_API void KfGainRec(int n, const double* Q, double* g, double* out, int blocks,
                             const void* const* records, int startOffset,
                             const std::int32_t* lengths, const double* const* coeffs);
TRAFOKERN_API void KfGainIdx(int n, const double* Q, double* g, double* out, int blocks,
                             const void* records, int stride, const std::int32_t* indices,
                             const std::int32_t* lengths, const double* const* coeffs);
// *out = a·Q·aᵀ without a gain vector.
TRAFOKERN_API void KfAqat(const double* Q, double* out, int blocks, const std::int32_t* starts,
                          const std::int32_t* lengths, const double* const* coeffs);
TRAFOKERN_API void KfAqatRec(const double* Q, double* out, int blocks, const void* const* records,
                             int startOffset, const std::int32_t* lengths,
                             const double* const* coeffs);

// One scalar observation of variance qll (0: a hard constraint), reduced to
// g = Q·aᵀ and aqat by KfGain and to dx = l - a·x by KfDot: with k = 1 /
// (aqat + qll), Q -= k·g·gᵀ, x += k·g·dx, *dvtpv = k·dx², *vtpv += *dvtpv,
// *nobs += 1. When aqat + qll <= 0 the observation carries no information
// the state can take: everything is left unchanged.
TRAFOKERN_API void KfUpdate(int n, double* Q, const double* g, double aqat, double qll,
                            std::int32_t* nobs, double* x, double dx, double* vtpv, double* dvtpv);
// The same for x and vtpv only; Q and nobs stay.
TRAFOKERN_API void KfUpdateState(int n, const double* g, double aqat, double qll, double* x,
                                 double dx, double* vtpv, double* dvtpv);
// The update of the 0-based rows first .. n - 1 with the caller's k.
TRAFOKERN_API void KfUpdateRange(double* Q, const double* g, double k, double* x, double dx,
                                 int first, int n);
// Q(i, j) -= Σ_l C(i, l)·B(j, l) for j <= i; B and C are n-by-k, column by
// column (element (i, l) at i + n·l). With both work buffers (n·k doubles
// each) the sums run over rows copied into them; the result is the same.
TRAFOKERN_API void KfDowndate(int n, int k, double* Q, const double* B, const double* C,
                              double* work1, double* work2);
// As KfDowndate for the rows first .. min(nmax, last) - 1, with B and C row
// by row (element (i, l) at i·stride + l).
TRAFOKERN_API void KfDowndateRows(int nmax, int k, int stride, double* Q, const double* B,
                                  const double* C, int first, int last);
// outputs[j][offset + c] = Σ_k Q(j, k)·inputs[k][offset + c] for the count
// columns c (m when count is 0); inputs and outputs hold n row pointers.
TRAFOKERN_API void KfGainMulti(int n, const double* Q, int m, const double* const* inputs,
                               double* const* outputs, int offset, int count);
// k observations at once: Q(i, j) -= Σ_l G[l][i]·R[l][j] for j <= i, x[i] +=
// Σ_l w[l]·R[l][i], *nobs += k.
TRAFOKERN_API void KfUpdateMulti(int k, int n, double* Q, const double* const* G,
                                 const double* const* R, std::int32_t* nobs, double* x,
                                 const double* w);
// As KfUpdateMulti for the 0-based rows first .. n - 1, without counting.
TRAFOKERN_API void KfUpdateMultiFrom(int k, double* Q, const double* const* G,
                                     const double* const* R, double* x, const double* w, int first,
                                     int n);

// Fixes parameters first .. first + count - 1 to values (hard constraints).
// A parameter whose variance qpp is already <= dx²/1e12 (zero included,
// even when the value agrees) cannot move: the message "ERROR: cannot fix
// already fix parameter to different value: dx=%lg qll=%lg" goes to the
// standard output and the parameter is left alone. Result: 0 minus the
// number of such failures.
TRAFOKERN_API int KfFixParams(int count, const double* values, int n, double* x, double* Q,
                              int first, double* vtpv);
// The same as observations of the given variances.
TRAFOKERN_API int KfObserveParams(int count, const double* values, const double* variances, int n,
                                  double* x, double* Q, int first, double* vtpv);
// Variances factor·Q(p, p), all taken before the first update.
TRAFOKERN_API int KfObserveParamsScaled(int count, const double* values, double factor, int n,
                                        double* x, double* Q, int first, double* vtpv);
// Variances factor·Q(p, p), each taken just before its own update.
TRAFOKERN_API int KfObserveParamsScaledSeq(int count, const double* values, double factor, int n,
                                           double* x, double* Q, int first, double* vtpv);
// With the values before the call: Q(n, j) += b·Q(a, j) for j = 1 .. count;
// then Q(n, a) = Q(n, a) + b·Q(a, a), Q(n, n) = Q(n, n) + b·Q(n, a) and
// x(n) += b·x(a).
TRAFOKERN_API void KfCombineParams(int count, double* Q, double* x, int a, double b, int n);

// Inserts count parameters before parameter position (a position below 1 or
// above *n appends), uncorrelated with the others: their rows and columns of
// Q are zero but for the variances (when given), their values the initial
// values (0 when not given). Q must have room for (n + count)(n + count +
// 1)/2 elements and x for n + count. Result: the index of the first new
// parameter; 0 and nothing changed when count < 1.
TRAFOKERN_API int KfInsertParams(std::int32_t* n, int count, int position, double* Q, double* x,
                                 const double* variances, const double* initial);
// Removes parameters position .. position + count - 1; the later ones close
// up and the buffers keep their size. Nothing changes when count <= 0 or the
// range does not lie within 1 .. *n.
TRAFOKERN_API void KfRemoveParams(std::int32_t* n, int count, int position, double* Q, double* x);
